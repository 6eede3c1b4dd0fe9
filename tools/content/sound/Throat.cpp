#include "content/sound/Throat.h"

#include "content/sound/Speech.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <utility>

namespace content {
namespace {

/// A phone as it is to be delivered. Pitches are in semitones from the speaker's own.
struct Gesture {
    Phone phone;
    double seconds = 0;
    double pitch = 0;
    double endPitch = 0;

    /// A held vowel arches, and turns late.
    double pitchAt(double progress) const
    {
        const double arch = phone.isHeld ? 1.2 * std::sin(progress * Tau / 2) : 0;
        return std::lerp(pitch, endPitch, progress * progress * progress) + arch;
    }

    /// A held vowel is said as read from its onset and again from late in it into what follows, so that the
    /// consonants round it keep the turns that tell them apart; the time it is held for is spent on its steady middle,
    /// gone through slowly.
    double readingTimeAt(double progress) const
    {
        constexpr double SteadyFrom = 0.3;
        constexpr double SteadyTo = 0.6;
        if (!phone.isHeld || seconds <= phone.seconds)
            return phone.start + phone.seconds * progress;
        const double said = progress * seconds;
        const double onset = SteadyFrom * phone.seconds;
        const double close = (1 - SteadyTo) * phone.seconds;
        if (said < onset)
            return phone.start + said;
        if (said > seconds - close)
            return phone.start + phone.seconds - (seconds - said);
        return phone.start + onset +
               (said - onset) / (seconds - onset - close) * (SteadyTo - SteadyFrom) * phone.seconds;
    }
};

/// The voice peaks on the phrase's last accent, and turns from there to its end.
void intone(std::span<Gesture> phrase, double turn, Dice& dice)
{
    constexpr double HeldLift = 3;
    constexpr double StressLift = 1.3;
    const auto weightOf = [](const Gesture& gesture) { return gesture.phone.isHeld + gesture.phone.isStressed; };
    std::size_t accent = 0;
    std::size_t lastVowel = 0;
    for (std::size_t index = 0; index < phrase.size(); ++index) {
        accent = weightOf(phrase[index]) >= weightOf(phrase[accent]) ? index : accent;
        lastVowel = phrase[index].phone.isVowel ? index : lastVowel;
    }

    double pitch = -2;
    for (std::size_t index = 0; index < phrase.size(); ++index) {
        Gesture& gesture = phrase[index];
        if (gesture.phone.isVowel && index <= accent) {
            const double lift = gesture.phone.isHeld ? HeldLift : gesture.phone.isStressed ? StressLift : -1;
            pitch = lift + dice.between(-0.8, 0.8);
        } else if (gesture.phone.isVowel) {
            pitch += index == lastVowel ? turn * 0.5 : turn * 0.15;
        }
        gesture.pitch = pitch;
        if (index == lastVowel)
            pitch += index == accent ? turn : turn * 0.4;
        gesture.endPitch = pitch;
    }
}

std::vector<Gesture> plan(const Speech& speech, const Throat& throat, Dice& dice)
{
    constexpr double PauseSeconds = 0.13;
    std::vector<Gesture> gestures;
    std::size_t phraseStart = 0;
    for (const Phone& phone : speech.phones) {
        double seconds = phone.isPause      ? std::min(phone.seconds, PauseSeconds)
                         : phone.isShaped() ? phone.seconds / throat.pace
                                            : phone.seconds;
        if (phone.isHeld)
            seconds = std::max(phone.seconds, throat.hold * dice.aboutOne(0.15));
        gestures.push_back({phone, seconds});

        const bool isLast = &phone == &speech.phones.back();
        if (phone.isPause || isLast) {
            intone(std::span(gestures).subspan(phraseStart), isLast && speech.isQuestion ? 3 : -throat.fall, dice);
            phraseStart = gestures.size();
        }
    }
    return gestures;
}

/// Where in the reading each moment of the delivery is taken from, and at what pitch, in hertz, it is said.
class Timeline {
public:
    Timeline(std::vector<Gesture> gestures, double hertz) : gestures_(std::move(gestures)), hertz_(hertz) {}

    bool isOver() const { return current_ >= gestures_.size(); }
    const Gesture& gesture() const { return gestures_[current_]; }

    /// Moves on to that many samples from the start, and gives the place in the reading, in samples.
    double readingAt(double sample)
    {
        while (!isOver() && sample >= (start_ + gesture().seconds) * SpeechRate)
            start_ += gestures_[current_++].seconds;
        if (isOver())
            return 0;
        progress_ = std::clamp((sample / SpeechRate - start_) / gesture().seconds, 0.0, 1.0);
        return gesture().readingTimeAt(progress_) * SpeechRate;
    }
    double hertz(double wander) const { return hertz_ * std::exp2((gesture().pitchAt(progress_) + wander) / 12); }

private:
    std::vector<Gesture> gestures_;
    double hertz_;
    std::size_t current_ = 0;
    double start_ = 0;
    double progress_ = 0;
};

/// How strong the voice is at each beat of the reading.
std::vector<float> levelsOf(const Speech& speech)
{
    std::vector<float> levels(speech.beats.size());
    for (std::size_t beat = 1; beat + 1 < speech.beats.size(); ++beat) {
        const std::size_t from = speech.beats[beat - 1].at;
        const std::size_t to = speech.beats[beat + 1].at;
        const auto begin = speech.reading.begin() + static_cast<std::ptrdiff_t>(from);
        const auto end = speech.reading.begin() + static_cast<std::ptrdiff_t>(to);
        levels[beat] = std::sqrt(std::transform_reduce(begin, end, begin, 0.0F) / static_cast<float>(to - from));
    }
    return levels;
}

/// A reader trails off, where a shout keeps every vowel at full strength.
double liftOf(double level, double loudest, double effort)
{
    constexpr double MostLift = 6;
    return std::pow(std::min(loudest / std::max(level, 1e-9), MostLift), 0.5 * effort);
}

/// The beat about that place, faded in from the beat before and out to the one after, but over no more than `reach`
/// either side, added at `at` in the sound.
void addBeat(Signal& sound, const Speech& speech, std::size_t beat, double at, float gain, std::size_t reach)
{
    const std::size_t middle = speech.beats[beat].at;
    const std::size_t from = std::max(speech.beats[beat - 1].at, middle - std::min(middle, reach));
    const std::size_t to = std::min(speech.beats[beat + 1].at, middle + reach);
    const auto place = static_cast<std::ptrdiff_t>(std::lround(at));
    sound.resize(std::max(sound.size(), static_cast<std::size_t>(place) + (to - middle)));
    for (std::size_t index = from; index < to; ++index) {
        const double side = index < middle ? static_cast<double>(middle - index) / static_cast<double>(middle - from)
                                           : static_cast<double>(index - middle) / static_cast<double>(to - middle);
        const auto fade = static_cast<float>(0.5 + 0.5 * std::cos(side * Tau / 2));
        const std::ptrdiff_t out = place + static_cast<std::ptrdiff_t>(index) - static_cast<std::ptrdiff_t>(middle);
        if (out >= 0)
            sound[static_cast<std::size_t>(out)] += speech.reading[index] * fade * gain;
    }
}

/// The reading, a beat at a time. A vowel or a sonorant is raised toward the loudest, and drawn out or hurried by
/// repeating or leaving out beats; a caller says it in his tune, by setting its beats closer together or further
/// apart, each faded over no more than the new beat either side so that it does not ring into the second beat after
/// it. Every other phone, with its bursts, hisses and the hush of a stop before its burst, is put back beat for beat as
/// it was read. A strained voice is uneven from beat to beat, and every other beat is weaker. At the speech rate.
Signal deliver(const Speech& speech, const Throat& throat, Dice& dice)
{
    const std::vector<float> levels = levelsOf(speech);
    const double loudest = std::ranges::max(levels);
    Timeline timeline(plan(speech, throat, dice), throat.pitch * throat.size);
    Signal sound;
    double wander = 0;
    bool isWeakBeat = false;
    for (double at = 0;;) {
        const double reading = timeline.readingAt(at);
        if (timeline.isOver())
            break;
        const auto later = std::ranges::lower_bound(speech.beats, static_cast<std::size_t>(reading), {}, &Beat::at);
        auto beat = static_cast<std::size_t>(later - speech.beats.begin());
        if (beat > 0 &&
            (beat == speech.beats.size() || reading - speech.beats[beat - 1].at < speech.beats[beat].at - reading))
            --beat;
        beat = std::clamp<std::size_t>(beat, 1, speech.beats.size() - 2);

        const Phone& phone = timeline.gesture().phone;
        const double ownLength = static_cast<double>(speech.beats[beat + 1].at - speech.beats[beat].at);
        double length = ownLength;
        double gain = 1;
        std::size_t reach = speech.reading.size();
        if (phone.isShaped() && speech.beats[beat].isVoiced) {
            gain = liftOf(levels[beat], loudest, throat.effort);
            wander = 0.97 * wander + 0.12 * dice.noise();
            length = (throat.calls ? SpeechRate / timeline.hertz(wander) : ownLength) *
                     dice.aboutOne(0.008 + 0.04 * throat.rasp);
            isWeakBeat = !isWeakBeat;
            // Beats faded over their own length add up to the reading's strength at any pitch; the beats of a voice
            // lowered are longer than what they are faded over, and made up for.
            reach = static_cast<std::size_t>(std::lround(length));
            gain *= std::max(length / ownLength, 1.0) * dice.aboutOne(0.06 + 0.3 * throat.rasp) *
                    (isWeakBeat ? 1 - 0.45 * throat.rasp : 1);
        }
        addBeat(sound, speech, beat, at, static_cast<float>(gain), reach);
        at += length;
    }
    return sound;
}

} // namespace

void Throat::adjust(const Toml& table)
{
    reader = table.textOr("reader", reader);
    pitch = table.numberOr("pitch", pitch);
    size = table.numberOr("size", size);
    pace = table.numberOr("pace", pace);
    effort = table.numberOr("effort", effort);
    rasp = table.numberOr("rasp", rasp);
    hold = table.numberOr("hold", hold);
    fall = table.numberOr("fall", fall);
    burst = table.numberOr("burst", burst);
    calls = table.booleanOr("calls", calls);
    table.expect(pitch > 0 && size > 0 && pace > 0, "a pitch, a size and a pace above 0");
}

Signal Throat::say(const std::string& line, Dice& dice) const
{
    // A voice that a reader is asked to raise keeps its words better than one raised a beat at a time, but a caller's
    // calls are heard best in the tune we give them.
    Signal sound = deliver(speechOf(reader, line, calls ? 0 : pitch * size, burst), *this, dice);

    // The harder a voice is pressed, the more of its treble and the less of its bass comes through.
    const auto treble = static_cast<float>(effort);
    for (std::size_t index = sound.size() - 1; index > 0; --index)
        sound[index] += treble * (sound[index] - sound[index - 1]);
    sound = resampled(sound, SpeechRate / size / Rate);
    highPass(sound, 90 + 150 * effort);

    trimTail(sound);
    setLoudness(sound, 0);
    return sound;
}

} // namespace content

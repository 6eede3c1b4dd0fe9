#include "content/sound/Throat.h"

#include "content/sound/Speech.h"

#include <algorithm>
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

    /// A held vowel lingers a little before its middle, where a diphthong has not yet begun to close.
    double readingTimeAt(double progress) const
    {
        constexpr double Linger = 0.42;
        const double away = progress < 0.5 ? Linger : 1 - Linger;
        const double swing = 2 * progress - 1;
        const double held = Linger + away * (0.25 * swing + 0.75 * std::pow(swing, 5));
        return phone.start + phone.seconds * (phone.isHeld ? held : progress);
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
        const double stretch = phone.isVowel ? 1 + 0.2 * throat.effort : 1;
        double seconds = phone.isPause ? PauseSeconds : phone.seconds * stretch / throat.pace;
        if (phone.isHeld)
            seconds = throat.hold * dice.aboutOne(0.15);
        gestures.push_back({phone, seconds});

        const bool isLast = &phone == &speech.phones.back();
        if (phone.isPause || isLast) {
            intone(std::span(gestures).subspan(phraseStart), isLast && speech.isQuestion ? 3 : -throat.fall, dice);
            phraseStart = gestures.size();
        }
    }
    return gestures;
}

MouthShape shapeAt(const Speech& speech, double time)
{
    const double place = std::clamp(time / MouthShape::Seconds, 0.0, static_cast<double>(speech.shapes.size()) - 1.001);
    const auto index = static_cast<std::size_t>(place);
    const auto between = static_cast<float>(place - std::floor(place));
    MouthShape shape = speech.shapes[index];
    const MouthShape& next = speech.shapes[index + 1];
    for (int section = 0; section < MouthShape::Order; ++section)
        shape.reflections[section] += (next.reflections[section] - shape.reflections[section]) * between;
    shape.drive += (next.drive - shape.drive) * between;
    shape.level += (next.level - shape.level) * between;
    return shape;
}

/// The vocal cords and the breath. A strained voice is uneven from beat to beat, and every other beat is weaker.
class Larynx {
public:
    Larynx(double rasp, Dice& dice) : rasp_(rasp), dice_(dice) {}

    /// `step` is the part of a beat that a sample takes. The result has about unit power.
    float next(double step, double voicing)
    {
        double pulse = std::exchange(carried_, 0);
        phase_ += step * haste_;
        if (phase_ >= 1) {
            phase_ -= 1;
            const double late = std::min(phase_ / step, 1.0);
            const double strength = beat() / std::sqrt(step);
            pulse += strength * late;
            carried_ = strength * (1 - late);
        }
        const double breath = (0.1 + 0.45 * rasp_) * (1.4 - phase_);
        return static_cast<float>(voicing * (pulse - std::sqrt(step)) +
                                  dice_.noise() * (voicing * breath + 1 - voicing));
    }

private:
    double beat()
    {
        isWeakBeat_ = !isWeakBeat_;
        haste_ = dice_.aboutOne(0.008 + 0.04 * rasp_);
        return dice_.aboutOne(0.06 + 0.3 * rasp_) * (isWeakBeat_ ? 1 - 0.45 * rasp_ : 1);
    }

    double rasp_;
    Dice& dice_;
    double phase_ = 0;
    double haste_ = 1;
    double carried_ = 0;
    bool isWeakBeat_ = false;
};

class Mouth {
public:
    float pass(float sample, const MouthShape& shape)
    {
        for (int section = MouthShape::Order - 1; section >= 0; --section) {
            sample -= shape.reflections[section] * returning_[section];
            returning_[section + 1] = returning_[section] + shape.reflections[section] * sample;
        }
        return returning_[0] = sample;
    }

private:
    std::array<float, MouthShape::Order + 1> returning_{};
};

/// A reader trails off, where a shout keeps every vowel at full strength and spits out the faintest consonants.
double strengthOf(const Phone& phone, const MouthShape& shape, double loudest, double effort)
{
    constexpr double MostLift = 6;
    if (phone.isPause)
        return 0;
    const double lift = std::min(loudest / shape.level, MostLift);
    return std::pow(lift, (phone.isVowel ? 0.7 : 0.45) * effort) * (phone.voicing < 1 ? 0.75 : 1);
}

/// A stop or a hiss, which is heard by its bursts and its noise: those are the reader's own, since the cords of a
/// throat make neither.
bool isObstruent(const Phone& phone)
{
    return !phone.isPause && phone.voicing < 1;
}

/// At the reader's rate and with the reader's emphasis of the treble.
Signal deliver(const Speech& speech, const Throat& throat, Dice& dice)
{
    constexpr int BlockSize = 32;
    constexpr double PitchAgility = 0.06;
    constexpr double Agility = 0.3;
    const double rate = SpeechRate / throat.size;
    const double loudest = std::ranges::max(speech.shapes, {}, &MouthShape::level).level;

    Larynx larynx(throat.rasp, dice);
    Mouth mouth;
    Signal sound;
    double pitch = -3;
    double wander = 0;
    double voicing = 0;
    double strength = 0;
    double own = 0;
    for (const Gesture& gesture : plan(speech, throat, dice)) {
        const int blocks = std::max(static_cast<int>(gesture.seconds * rate / BlockSize), 1);
        for (int block = 0; block < blocks; ++block) {
            const double progress = (block + 0.5) / blocks;
            const MouthShape shape = shapeAt(speech, gesture.readingTimeAt(progress));
            wander = 0.97 * wander + 0.12 * dice.noise();
            pitch = std::lerp(pitch, gesture.pitchAt(progress) + wander, PitchAgility);
            voicing = std::lerp(voicing, gesture.phone.voicing, Agility);
            strength = std::lerp(strength, strengthOf(gesture.phone, shape, loudest, throat.effort), Agility);

            own = std::lerp(own, isObstruent(gesture.phone) ? 1.0 : 0.0, Agility);

            const double step = throat.pitch * std::exp2(pitch / 12) / rate;
            const auto drive = static_cast<float>(shape.drive * strength * (1 - own));
            const auto reader = static_cast<float>(strength * own);
            const double from = gesture.readingTimeAt(static_cast<double>(block) / blocks) * SpeechRate;
            const double to = gesture.readingTimeAt(static_cast<double>(block + 1) / blocks) * SpeechRate;
            for (int sample = 0; sample < BlockSize; ++sample) {
                const float cords = larynx.next(step, voicing) * drive;
                const auto at = static_cast<std::size_t>(std::lerp(from, to, (sample + 0.5) / BlockSize));
                const float read = at < speech.excitation.size() ? speech.excitation[at] * reader : 0;
                sound.push_back(mouth.pass(cords + read + 1e-20F, shape));
            }
        }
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
    table.expect(pitch > 0 && size > 0 && pace > 0, "a pitch, a size and a pace above 0");
}

Signal Throat::say(const std::string& line, Dice& dice) const
{
    Signal sound = deliver(speechOf(reader, line), *this, dice);

    // The harder a voice is pressed, the less of its bass comes back.
    const auto bass = static_cast<float>(0.95 - 0.17 * effort);
    for (std::size_t index = 1; index < sound.size(); ++index)
        sound[index] += bass * sound[index - 1];
    sound = resampled(sound, SpeechRate / size / Rate);
    highPass(sound, 90 + 150 * effort);

    // Strain roughens it, and whatever is above the vowels does not carry far.
    setLoudness(sound, -18 + 9 * effort);
    limit(sound, 0);
    lowPass(sound, 5500);
    trimTail(sound);
    setLoudness(sound, 0);
    return sound;
}

} // namespace content

/*
 * Synthesises effects and organ tunes and mixes them into one track of fixed length. The
 * constructor sets that length, add makes the sound of a cue and passes it to mixIn once for each
 * echo, and samples shapes the sum into the finished level. Every sound comes from synthesised,
 * which calls a function for one moment after another, so the functions may carry state such as a
 * filter or a decaying clap. The noise has fixed seeds, so the same cues give the same noise.
 */
#include "content/screens/Soundtrack.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <random>
#include <sstream>

namespace content {
namespace {

using Sound = std::vector<float>;

constexpr double Turn = 2 * std::numbers::pi;
constexpr int Rate = Soundtrack::Rate;

/// `level` is asked for each moment in turn.
template <class Level>
Sound synthesised(double seconds, Level level)
{
    Sound sound(static_cast<std::size_t>(seconds * Rate));
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] = static_cast<float>(level(static_cast<double>(i) / Rate));
    return sound;
}

/// Noise round a pitch, which may move.
class Hiss {
public:
    explicit Hiss(unsigned seed) : random_(seed) {}

    double next(double hertz, double width)
    {
        // The remainder runs from 0 to 2000, which gives noise from -1 to 1.
        const double noise = static_cast<double>(random_() % 2001) / 1000 - 1;
        const double step = 2 * std::sin(Turn * hertz / Rate / 2);
        // A state variable filter: low_ and band_ carry over from sample to sample, so next must
        // be called once for each, in order. A larger width damps band_ more and lets through a
        // broader range of pitches.
        low_ += step * band_;
        band_ += step * (noise - low_ - width * band_);
        // The factor evens out the loudness, which would otherwise change as the pitch or the
        // width moves.
        return band_ * std::sqrt(width / step);
    }

private:
    std::minstd_rand random_;
    double low_ = 0;
    double band_ = 0;
};

double swell(double time, double seconds, double rise, double fall)
{
    return std::clamp(std::min(time / rise, (seconds - time) / fall), 0.0, 1.0);
}

/// Ash rings at a few pitches, and only for a moment.
Sound crackOfTheBat(double seconds)
{
    Hiss snap(1);
    return synthesised(seconds, [&](double time) {
        // The snap fades to about a third in 7 milliseconds. The tones added below last longer,
        // the low ones longest, as their rate of decay grows with the pitch: 48.5 for 540 hertz
        // and 103.5 for 2740.
        double level = snap.next(2600, 1) * std::exp(-time * 140);
        for (const double hertz : {540.0, 1130.0, 1870.0, 2740.0})
            level += 0.3 * std::sin(Turn * hertz * time) * std::exp(-time * (35 + hertz / 40));
        return level;
    });
}

Sound whoosh(double seconds)
{
    Hiss air(2);
    return synthesised(seconds, [&](double time) {
        // The peak comes four fifths of the way through. Nearness drives loudness and pitch
        // together, and the pitch climbs from 300 to 1800 hertz.
        const double nearness = std::pow(swell(time, seconds, seconds * 0.8, seconds * 0.2), 2);
        return 0.6 * nearness * air.next(300 + 1500 * nearness, 0.5);
    });
}

Sound firework(double seconds)
{
    Hiss boom(3);
    Hiss sparks(4);
    return synthesised(seconds, [&](double time) {
        // The high power leaves almost nothing except where both sines are near their extremes,
        // which makes separate pops. An even power also keeps the result from going negative.
        const double crackle = std::pow(std::sin(time * 173) * std::sin(time * 97), 16);
        return boom.next(75, 0.8) * std::exp(-time * 6) +
               0.3 * sparks.next(3000, 1) * crackle * swell(time, seconds, 0.3, seconds / 2);
    });
}

/// Thousands shout an open vowel, each out of step with the rest, and some of them clap.
Sound crowd(double seconds)
{
    Hiss chest(5);
    Hiss mouth(6);
    Hiss hands(7);
    std::minstd_rand random(8);
    double clap = 0;
    return synthesised(seconds, [&](double time) {
        const double surge = std::sin(time * 2.3) + 0.5 * std::sin(time * 5.9);
        // One chance in 300 for each sample makes about 73 claps a second. Each fades by half in
        // some 86 samples, or 4 milliseconds, and a new one restarts the level at 1.
        clap = random() % 300 == 0 ? 1 : clap * 0.992;
        const double voices = 0.3 * chest.next(640 + 35 * surge, 0.35);
        const double vowel = 0.17 * mouth.next(1220 + 60 * surge, 0.25);
        return (voices + vowel + 0.14 * clap * hands.next(2300, 0.9)) * (1 + 0.1 * surge) *
               swell(time, seconds, 0.4, 0.8);
    });
}

/// A drawbar organ through a turning speaker.
Sound organNote(double hertz, double seconds)
{
    constexpr struct {
        double harmonic, strength;
    } Drawbars[] = {{0.5, 0.6}, {1, 1}, {1.5, 0.35}, {2, 0.7}, {3, 0.4}, {4, 0.35}, {6, 0.15}, {8, 0.12}};
    return synthesised(seconds, [&](double time) {
        const double wobble = std::sin(Turn * 6.6 * time);
        double level = 0;
        for (const auto& [harmonic, strength] : Drawbars) {
            // Harmonics at or above half the sample rate would fold back as false lower pitches.
            // At 1500 hertz the sixth, 9000, is kept and the eighth, 12000, is dropped.
            if (hertz * harmonic < Rate / 2.0)
                level += strength * std::sin(Turn * hertz * harmonic * (time + 0.00012 * wobble));
        }
        // The brief rise and fall keep the ends of the note from clicking, and the small factor
        // leaves room for chords.
        return 0.09 * level * (1 + 0.12 * wobble) * swell(time, seconds, 0.006, 0.03);
    });
}

/// Such as "F#4".
double pitchOf(const std::string& note, const Toml& source)
{
    // The spaces stand for the black keys, so the position of a letter is its distance from C in
    // semitones: E is 4, F is 5 and A is 9.
    constexpr std::string_view Scale = "C D EF G A B";
    const bool isSharp = note.size() == 3 && note[1] == '#';
    // An empty name gives npos too, and the test below then stops before it reads the last
    // character.
    const std::size_t step = note.empty() ? std::string_view::npos : Scale.find(note[0]);
    source.expect(step != std::string_view::npos && (note.size() == 2 || isSharp) && std::isdigit(note.back()),
                  "notes such as C4, F#3 or C4+E4, \"-\" to hold and \".\" to rest");
    // A4 gives 9 - 9 + 0 = 0 and so 440 hertz. F#4 gives 5 + 1 - 9 = -3, about 370 hertz, and C5
    // gives 0 - 9 + 12 = 3, about 523.
    const int aboveA4 = static_cast<int>(step) + isSharp - 9 + 12 * (note.back() - '4');
    return 440 * std::exp2(aboveA4 / 12.0);
}

/// Each word of the tune takes the same time.
Sound organ(const Toml& tune, double seconds)
{
    std::istringstream text(tune.text());
    const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
    const double beat = seconds / static_cast<double>(words.size());
    Sound sound(static_cast<std::size_t>(seconds * Rate) + 1);
    for (auto word = words.begin(); word != words.end();) {
        // Each "-" after a word lengthens it, so "C4 - E4" holds C4 for two beats. The search
        // begins one word on, so the loop always advances.
        const auto next = std::find_if(word + 1, words.end(), [](const std::string& later) { return later != "-"; });
        const auto start = sound.begin() + static_cast<int>(static_cast<double>(word - words.begin()) * beat * Rate);
        // A rest becomes an empty chord, which plays no note but still takes up its time.
        std::istringstream chord(*word == "." ? "" : *word);
        for (std::string name; std::getline(chord, name, '+');) {
            // The note stops 0.12 of a beat early, which separates repeated notes. Held for two
            // beats of 0.25 seconds, it lasts 0.47.
            const Sound note = organNote(pitchOf(name, tune), (static_cast<double>(next - word) - 0.12) * beat);
            std::transform(note.begin(), note.end(), start, start, std::plus());
        }
        word = next;
    }
    return sound;
}

} // namespace

Soundtrack::Soundtrack(double seconds, bool loops) : samples_(static_cast<std::size_t>(seconds * Rate)), loops_(loops)
{
}

void Soundtrack::add(const Toml& cue, double shotStart)
{
    // The order must match the names given to choice below, whose result is the index here.
    constexpr Sound (*Effects[])(double seconds) = {crackOfTheBat, whoosh, firework, crowd};
    cue.allowOnly({"time", "seconds", "volume", "effect", "organ"});
    const double seconds = cue["seconds"].number();
    const Sound sound = cue.has("organ")
                            ? organ(cue["organ"], seconds)
                            : Effects[cue["effect"].choice({"crack", "whoosh", "firework", "crowd"})](seconds);

    // The first entry is the sound itself, without delay and at full volume; the others are its
    // echoes.
    constexpr struct {
        double delay, volume;
    } Echoes[] = {{0, 1}, {0.047, 0.22}, {0.113, 0.2}, {0.197, 0.14}, {0.31, 0.09}, {0.463, 0.05}};
    for (const auto& [delay, volume] : Echoes)
        mixIn(sound, shotStart + cue.numberOr("time", 0) + delay, volume * cue.numberOr("volume", 1));
}

void Soundtrack::mixIn(const Sound& sound, double start, double volume)
{
    auto at = static_cast<std::size_t>(start * Rate);
    for (const float level : sound) {
        // Past the end, a looping track wraps round to its beginning. Any other drops the rest, as
        // the position then no longer moves.
        if (loops_ || at < samples_.size())
            samples_[at++ % samples_.size()] += level * static_cast<float>(volume);
    }
}

std::vector<float> Soundtrack::samples() const
{
    constexpr double Loudest = 0.7;
    const double seconds = static_cast<double>(samples_.size()) / Rate;
    // Steps along with synthesised, which asks for each sample once and in order.
    auto level = samples_.begin();
    return synthesised(seconds, [&](double time) {
        // The curve of tanh bends loud overlaps smoothly instead of cutting them off, and the
        // result stays within 0.7. A loop fades for only 5 milliseconds at its end, so the join is
        // short; other tracks fade for 0.4 seconds.
        return Loudest * std::tanh(*level++) * swell(time, seconds, 0.005, loops_ ? 0.005 : 0.4);
    });
}

} // namespace content

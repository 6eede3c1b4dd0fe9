/*
 * Builds crowd noise in two stages: a stock of short takes, each of one person, and then layers
 * that mix many of them. The constructor fills `choruses_`, choosing voices, whistles or strokes
 * by the keys that a chorus has. `gather` draws takes from that stock, varies their speed, spreads
 * them over time and distance, and shapes each layer as a whole. The first stage seeds its dice
 * with the chorus's name and the second uses the caller's, so adding or moving a draw changes what
 * follows it.
 */
#include "content/sound/Crowd.h"

#include "content/common/Build.h"
#include "content/sound/Impact.h"
#include "content/sound/Throat.h"

namespace content {
namespace {

Signal voiceTake(const Toml& chorus, const Toml& person, Dice& dice)
{
    Throat throat;
    throat.adjust(chorus);
    throat.adjust(person);
    // These factors come after both `adjust` calls, so they vary whatever the chorus and the
    // person left in the throat.
    throat.pitch *= chorus["raised"].number() * dice.aboutOne(0.2);
    throat.size *= dice.aboutOne(0.08);
    throat.pace *= dice.aboutOne(0.15);
    throat.hold *= dice.aboutOne(chorus.numberOr("ragged", 0.2));
    throat.fall *= dice.aboutOne(0.4);
    throat.rasp *= dice.between(0, 2);

    const std::vector<std::string> lines = chorus["lines"].texts();
    Signal take = throat.say(lines[dice.below(lines.size())], dice);
    if (chorus.booleanOr("tires", false)) {
        // A quarter of a cosine: full level at the first sample, nearly nothing at the last.
        for (std::size_t index = 0; index < take.size(); ++index)
            take[index] *= static_cast<float>(std::cos(Tau / 4 * static_cast<double>(index) / std::size(take)));
    }
    return take;
}

/// One stroke, or a run of them that loses heart toward its end.
Signal strokesTake(const Toml& chorus, Dice& dice)
{
    const int most = chorus.integerOr("strokes", 1);
    // With `strokes` at 8, 0 to 5 are taken off and 3 to 8 remain. The `max` keeps a single stroke
    // at exactly one.
    const int count = most - static_cast<int>(dice.below(std::max(most * 3 / 4, 1)));
    const double period = dice.between(0.19, 0.3);
    const double hands = dice.aboutOne(0.3);
    Signal take;
    for (int stroke = 0; stroke < count; ++stroke) {
        const Signal sound = impact(chorus, dice);
        const double start = period * (stroke + dice.between(0, 0.15));
        // Of 4 strokes, the levels before the random factor are about 1, 0.87, 0.71 and 0.5.
        const double heart = std::sqrt(1 - static_cast<double>(stroke) / count);
        mixInto(take, resampled(sound, hands), start, heart * dice.aboutOne(0.3));
    }
    return take;
}

/// Through the fingers: it swoops up, wavers, and either climbs or drops away.
Signal whistleTake(double hertz, Dice& dice)
{
    Signal take(samplesIn(dice.between(0.4, 1.2)));
    hertz *= dice.aboutOne(0.2);
    const double ending = dice.between(-0.3, 0.15);
    double phase = 0;
    double waver = 0;
    for (std::size_t index = 0; index < take.size(); ++index) {
        const double progress = static_cast<double>(index) / static_cast<double>(take.size());
        waver = 0.998 * waver + 0.0006 * dice.noise();
        // Adding up the phase lets the pitch move without a jump in the wave. It starts at 65% of
        // `hertz`, and the fourth power saves the climb or drop for the end.
        phase += Tau * hertz * (1 - 0.35 * std::exp(-9 * progress) + ending * std::pow(progress, 4) + waver) / Rate;
        take[index] =
            static_cast<float>((std::sin(phase) + 0.06 * dice.noise()) * std::sqrt(std::sin(progress * Tau / 2)));
    }
    return take;
}

std::vector<Signal> takesOf(const Toml& chorus, const std::vector<Toml>& people, Dice dice)
{
    chorus.allowOnly({"takes", "lines", "raised", "ragged", "tires", "pace", "effort", "rasp", "hold", "fall", "rings",
                      "bursts", "drive", "strokes", "whistle"});
    std::vector<Signal> takes(chorus["takes"].integer(1, 500));
    for (std::size_t take = 0; take < takes.size(); ++take) {
        takes[take] = chorus.has("lines")     ? voiceTake(chorus, people[take % people.size()], dice)
                      : chorus.has("whistle") ? whistleTake(chorus["whistle"].number(), dice)
                                              : strokesTake(chorus, dice);
    }
    return takes;
}

/// For each ring of seats farther off there are more of them, and each is fainter.
double gainOfASeat(Dice& dice)
{
    constexpr double NearestShare = 0.04;
    // The share stands for area, so its root is the distance. The nearest share limits the gain to
    // 5, against 1 for the farthest seat.
    return 1 / std::sqrt(dice.between(NearestShare, 1));
}

} // namespace

Crowd::Crowd(const Toml& source)
{
    const Toml choruses = source["choruses"];
    const std::vector<std::string> names = choruses.keys();
    // Every key goes in before the threads start, so that they only look up entries and never
    // change the map's structure.
    for (const std::string& name : names)
        choruses_[name] = {};
    parallelFor(names.size(), [&](std::size_t index) {
        choruses_.at(names[index]) = takesOf(choruses[names[index]], source["people"].items(), Dice(names[index]));
    });
}

Signal Crowd::gather(const Toml& layers, const std::function<double(double)>& secondsAt, Dice& dice) const
{
    Signal mix;
    for (const Toml& layer : layers.items()) {
        layer.allowOnly({"of", "count", "at", "within", "eagerness", "level", "brightness"});
        layer.expect(choruses_.contains(layer["of"].text()), "a chorus of choruses.toml");
        const std::vector<Signal>& takes = choruses_.at(layer["of"].text());
        const int count = layer["count"].integer(1, 10'000);
        const double within = layer["within"].number();
        const double eagerness = layer.numberOr("eagerness", 1);

        Signal people;
        for (const double at : layer.has("at") ? layer["at"].numbers() : std::vector{0.0}) {
            for (int person = 0; person < count; ++person) {
                // Each person has a slot of his own, with a random place in it. An `eagerness` of
                // 2 brings the middle person in after a quarter of `within`, and 0.5 after about
                // 0.71 of it.
                const double delay = within * std::pow((person + dice.between(0, 1)) / count, eagerness);
                const Signal& take = takes[dice.below(takes.size())];
                const double speed = dice.aboutOne(0.06);
                mixInto(people, resampled(take, speed), secondsAt(at) + delay, gainOfASeat(dice));
            }
        }
        lowPass(people, layer.numberOr("brightness", 4000));
        // The level is set on the whole layer, so `count` changes how dense it is and not how
        // loud.
        setLoudness(people, layer["level"].number());
        mixInto(mix, people);
    }
    return mix;
}

} // namespace content

/*
 * Makes a strike out of decaying sines and bursts of filtered noise. `impact` builds one part for
 * each row of the recipe, sets its peak, and adds it to the mix at its delay. Both kinds of part
 * take their length and their decay from the same lifetime. Bursts draw on the dice and rings do
 * not, so it is the bursts that vary between calls.
 */
#include "content/sound/Impact.h"

namespace content {
namespace {

/// Makes it die away, to about a third in `milliseconds`.
void damp(Signal& signal, double milliseconds)
{
    const double kept = std::exp(-1000 / (milliseconds * Rate));
    double level = 1;
    for (float& sample : signal) {
        sample *= static_cast<float>(level);
        level *= kept;
    }
}

Signal roomFor(double milliseconds)
{
    // After nine lifetimes the level is e^-9, about 0.0001, so the cut at the end is not heard.
    constexpr double Lifetimes = 9;
    return Signal(samplesIn(Lifetimes * milliseconds / 1000));
}

Signal ring(double hertz, double milliseconds)
{
    Signal sound = roomFor(milliseconds);
    for (std::size_t index = 0; index < sound.size(); ++index)
        sound[index] = static_cast<float>(std::sin(Tau * hertz * static_cast<double>(index) / Rate));
    damp(sound, milliseconds);
    return sound;
}

Signal burst(double hertz, double milliseconds, Dice& dice)
{
    constexpr double Sharpness = 1.1;
    Signal sound = roomFor(milliseconds);
    for (float& sample : sound)
        sample = static_cast<float>(dice.noise());
    damp(sound, milliseconds);
    bandPass(sound, hertz, Sharpness);
    return sound;
}

} // namespace

Signal impact(const Toml& recipe, Dice& dice)
{
    Signal mix;
    for (const std::string_view kind : {"rings", "bursts"}) {
        for (const Toml& part : recipe[kind].items()) {
            const std::vector<double> row = part.numbers();
            // This must precede the indexing below, which reads three or four columns.
            part.expect(row.size() == 3 || row.size() == 4, "hertz, milliseconds, decibels and perhaps a delay");
            Signal sound = kind == "rings" ? ring(row[0], row[1]) : burst(row[0], row[1], dice);
            setPeak(sound, row[2]);
            mixInto(mix, sound, row.size() == 4 ? row[3] / 1000 : 0);
        }
    }
    // This fixes the peak of the sum, so only the differences between the parts' decibels matter.
    // A `drive` of 12 lifts the peak 12 decibels over the limit, and the last step restores full
    // scale.
    setPeak(mix, recipe.numberOr("drive", 0));
    limit(mix, 0);
    setPeak(mix, 0);
    return mix;
}

} // namespace content

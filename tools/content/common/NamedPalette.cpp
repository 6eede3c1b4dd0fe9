/*
 * Fills a 256-entry colour table from named ramps and maps true-colour pictures onto chosen ramps.
 * Ramps from TOML tables pass through setRamp(), which records the range and blends its colours; a
 * later ramp overwrites the entries it shares with an earlier one. For each pixel, paint() adds
 * the error owed to it, takes the nearest entry and hands the new error on.
 */
#include "content/common/NamedPalette.h"

#include "content/common/Build.h"
#include "content/common/Toml.h"

#include <cmath>
#include <limits>

namespace content {
namespace {

constexpr int Entries = 256;
constexpr int HalfClear = 128;

/// What one pixel's red, green and blue still owe to the picture.
using Debt = std::array<double, 3>;

/// The eye weighs green most and blue least.
int difference(Colour a, Colour b)
{
    const int red = a.red - b.red;
    const int green = a.green - b.green;
    const int blue = a.blue - b.blue;
    return 3 * red * red + 4 * green * green + 2 * blue * blue;
}

Colour withDebt(Colour colour, const Debt& debt)
{
    // Adding 0.5 makes the cast round to the nearest. Debts can push a component out of range;
    // what the clamp cuts off is lost, since paint() measures the next error from the clamped
    // colour.
    const auto component = [](double value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0)); };
    return {component(colour.red + debt[0]), component(colour.green + debt[1]), component(colour.blue + debt[2])};
}

/// Floyd and Steinberg's error diffusion.
void passOn(Grid<Debt>& debts, int x, int y, Colour wanted, Colour got, double dither)
{
    // The shares add up to 1 and go only to pixels that paint() has yet to visit, so its order,
    // left to right and top to bottom, must stay. If red came out 16 too low, at full dither the
    // right neighbour gets 7.
    constexpr struct {
        int dx, dy;
        double share;
    } Neighbours[] = {{1, 0, 7 / 16.0}, {-1, 1, 3 / 16.0}, {0, 1, 5 / 16.0}, {1, 1, 1 / 16.0}};
    for (const auto& [dx, dy, share] : Neighbours) {
        if (!debts.contains(x + dx, y + dy))
            continue;
        Debt& debt = debts.at(x + dx, y + dy);
        debt[0] += (wanted.red - got.red) * share * dither;
        debt[1] += (wanted.green - got.green) * share * dither;
        debt[2] += (wanted.blue - got.blue) * share * dither;
    }
}

} // namespace

std::uint8_t Ramp::at(double darkness) const
{
    // With first 10 and count 5, a darkness of 0.5 gives 10 + 2 = 12.
    return static_cast<std::uint8_t>(first + std::lround(std::clamp(darkness, 0.0, 1.0) * (count - 1)));
}

NamedPalette NamedPalette::game(Build& build)
{
    NamedPalette palette;
    palette.setRamps(Toml::load(build, "palette/game.toml"));
    return palette;
}

NamedPalette NamedPalette::game(Build& build, std::string_view surface)
{
    NamedPalette palette = game(build);
    // This comes second so that the surface's ramps replace those of the same name.
    palette.setRamps(Toml::load(build, "palette/fields.toml")[surface]);
    return palette;
}

void NamedPalette::setRamps(const Toml& table)
{
    for (const std::string& name : table.keys()) {
        const Toml source = table[name];
        source.allowOnly({"first", "count", "colours"});
        std::vector<Colour> stops;
        for (const Toml& colour : source["colours"].items())
            stops.push_back(colourOf(colour));
        // Without a count, each colour gets one entry of its own.
        const Ramp ramp{source["first"].integer(0, Entries - 1),
                        source.integerOr("count", static_cast<int>(stops.size()))};
        source.expect(!stops.empty() && ramp.count > 0 && ramp.last() < Entries, "colours for entries of 0..255");
        setRamp(name, ramp, stops);
    }
}

void NamedPalette::setRamp(const std::string& name, Ramp ramp, const std::vector<Colour>& stops)
{
    require(!stops.empty() && ramp.first >= 0 && ramp.last() < Entries, name + ": colours for entries of 0..255");
    ramps_[name] = ramp;
    const int lastStop = static_cast<int>(stops.size()) - 1;
    for (int i = 0; i < ramp.count; ++i) {
        // Three stops over five entries fall at 0, 0.5, 1, 1.5 and 2, so the second and fourth
        // entries are blends. The max() keeps a ramp of one entry from dividing by zero; it takes
        // the first stop.
        const double place = static_cast<double>(i * lastStop) / std::max(ramp.count - 1, 1);
        const int stop = static_cast<int>(place);
        colours_[ramp.first + i] = mix(stops[stop], stops[std::min(stop + 1, lastStop)], place - stop);
    }
}

Ramp NamedPalette::ramp(const std::string& name) const
{
    const auto found = ramps_.find(name);
    if (found == ramps_.end())
        throw Error("expected a ramp named " + name + " in the palette");
    return found->second;
}

std::uint8_t NamedPalette::nearest(Colour colour, const std::vector<Ramp>& ramps) const
{
    int best = 0;
    int leastDifference = std::numeric_limits<int>::max();
    for (const Ramp& ramp : ramps) {
        for (int index = ramp.first; index <= ramp.last(); ++index) {
            // Ties go to the entry met first, so the order of the ramps can matter. With no ramps
            // the result is 0.
            if (const int found = difference(colour, colours_[index]); found < leastDifference) {
                leastDifference = found;
                best = index;
            }
        }
    }
    return static_cast<std::uint8_t>(best);
}

IndexedImage NamedPalette::paint(const Image& image, const std::vector<Ramp>& ramps, double dither) const
{
    IndexedImage indexes(image.width(), image.height());
    Grid<Debt> debts(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The index stays 0, and the debt that reached this pixel is dropped.
            if (image.at(x, y).alpha < HalfClear)
                continue;
            const Colour wanted = withDebt(image.at(x, y), debts.at(x, y));
            indexes.at(x, y) = nearest(wanted, ramps);
            passOn(debts, x, y, wanted, colours_[indexes.at(x, y)], dither);
        }
    }
    return indexes;
}

} // namespace content

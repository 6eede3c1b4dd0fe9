/*
 * Chooses a small set of colours for some pictures by repeatedly splitting their shades in two.
 * shadesOf merges similar pixels into weighted shades, and bestColours keeps splitting the Group
 * that varies most until there are enough groups. The mean of each group becomes a colour.
 * withBestColours puts the result into a palette under the name "best".
 */
#include "content/screens/scenes/BestColours.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace content {
namespace {

using Components = std::array<double, 3>;

/// Pixels that are nearly alike.
struct Shade {
    // While shadesOf adds up, this is a sum and the weight a number of pixels. In the shades it
    // returns, this is a mean and the weight is damped.
    Components colour{};
    double weight = 0;
};

std::vector<Shade> shadesOf(std::span<const Image> pictures)
{
    constexpr int Likeness = 4;
    std::map<int, Shade> sums;
    for (const Image& picture : pictures) {
        for (const auto [red, green, blue, alpha] : picture.pixels()) {
            if (alpha == 0)
                continue;
            // Dividing by 4 puts reds from 200 to 203 under the same key, and likewise for the
            // other channels.
            Shade& sum = sums[(red / Likeness) << 16 | (green / Likeness) << 8 | blue / Likeness];
            sum = {{sum.colour[0] + red, sum.colour[1] + green, sum.colour[2] + blue}, sum.weight + 1};
        }
    }
    // A face is small beside the sky and matters more, so a shade counts for less than its pixels.
    std::vector<Shade> shades;
    // By this power, 10000 pixels weigh about 631 and 100 pixels about 25, so the ratio shrinks
    // from 100 to 25.
    for (const auto& [key, sum] : sums) {
        shades.push_back({{sum.colour[0] / sum.weight, sum.colour[1] / sum.weight, sum.colour[2] / sum.weight},
                          std::pow(sum.weight, 0.7)});
    }
    return shades;
}

/// The shades that one colour stands for.
struct Group {
    explicit Group(std::span<Shade> members) : shades(members)
    {
        double weight = 0;
        Components squares{};
        for (const Shade& shade : shades) {
            weight += shade.weight;
            for (std::size_t axis = 0; axis < mean.size(); ++axis) {
                mean[axis] += shade.colour[axis] * shade.weight;
                squares[axis] += shade.colour[axis] * shade.colour[axis] * shade.weight;
            }
        }
        for (std::size_t axis = 0; axis < mean.size() && weight > 0; ++axis) {
            mean[axis] /= weight;
            // The weighted sum of squared distances from the mean. Levels 10 and 20 of weight 1
            // give 500 - 15 * 15 * 2 = 50.
            const double spread = squares[axis] - mean[axis] * mean[axis] * weight;
            // A single shade keeps a spread of 0, whatever rounding leaves, so it is never picked
            // for splitting.
            if (spread > widestSpread && shades.size() > 1) {
                widestSpread = spread;
                widestAxis = axis;
            }
        }
    }

    std::span<Shade> shades;
    Components mean{};
    double widestSpread = 0;
    std::size_t widestAxis = 0;
};

std::vector<Colour> bestColours(std::span<const Image> pictures, int count)
{
    // The groups are views into this list, and splitting only reorders it, so it must not grow or
    // shrink from here on.
    std::vector<Shade> shades = shadesOf(pictures);
    std::vector<Group> groups = {Group(shades)};
    while (std::ssize(groups) < count) {
        Group& worst = *std::ranges::max_element(groups, {}, &Group::widestSpread);
        // Nothing is left to split when the pictures have fewer shades than count. The remaining
        // colours keep their default value.
        if (worst.widestSpread == 0)
            break;
        const auto upper = std::ranges::stable_partition(worst.shades, [&](const Shade& shade) {
            return shade.colour[worst.widestAxis] < worst.mean[worst.widestAxis];
        });
        // The lower part replaces the group before the upper one is appended, because appending
        // may reallocate the list and leave worst dangling.
        worst = Group({worst.shades.begin(), upper.begin()});
        groups.emplace_back(upper);
    }

    const auto level = [](double value) { return static_cast<std::uint8_t>(std::lround(value)); };
    std::vector<Colour> colours(count);
    std::ranges::transform(groups, colours.begin(), [&](const Group& group) {
        return Colour{level(group.mean[0]), level(group.mean[1]), level(group.mean[2])};
    });
    return colours;
}

} // namespace

// The palette is taken by value, so the caller's own stays as it was.
NamedPalette withBestColours(NamedPalette palette, std::span<const Image> pictures, Ramp entries)
{
    palette.setRamp("best", entries, bestColours(pictures, entries.count));
    return palette;
}

} // namespace content

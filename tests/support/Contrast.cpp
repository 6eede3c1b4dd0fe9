/*
 * Weighs two colours by their luminance, the brighter over the darker, and searches an area of a
 * picture for the ink that stands out most from the commonest colour there.
 */
#include "support/Contrast.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace support {

using namespace platform;

namespace {

double linear(std::uint8_t component)
{
    const double value = component / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(Color color)
{
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

double contrast(Color one, Color other)
{
    const double first = relativeLuminance(one);
    const double second = relativeLuminance(other);
    // The 0.05 keeps the divisor above zero for black, and gives black on white 1.05 / 0.05 = 21
    // in either order.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

std::optional<double> textContrast(const Image& picture, Rect area)
{
    area = area.intersected(Rect::of(picture.size()));
    std::map<std::uint32_t, int> counts;
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x)
            ++counts[picture.colorAt({x, y}).toHex()];
    if (counts.empty())
        return std::nullopt;
    // The map is ordered by colour, so a tie for the commonest goes to the lowest value.
    const Color face =
        Color::hex(std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first);

    std::optional<double> best;
    // The first row and column have no neighbour up and to the left inside the area, so they
    // cannot supply ink.
    for (int y = area.y + 1; y < area.bottom(); ++y)
        for (int x = area.x + 1; x < area.right(); ++x) {
            const Color color = picture.colorAt({x, y});
            if (color != face && picture.colorAt({x - 1, y - 1}) == face)
                best = std::max(best.value_or(0.0), contrast(color, face));
        }
    return best;
}

} // namespace support

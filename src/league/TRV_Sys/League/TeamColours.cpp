#include "league/TRV_Sys/League/TeamColours.h"

#include <algorithm>

namespace league {
namespace {

struct Group {
    /// A dye is kept below this, so that its lightest shade still differs from the next.
    int brightest;
    std::array<int, 8> percents; ///< Up to the first 0.
};

constexpr int Darkest = 5;
constexpr int FullScale = 63;

constexpr Group Groups[] = {
    {52, {120, 110, 100, 90, 80, 70}},          // cap
    {48, {130, 120, 110, 100, 90, 80, 70, 60}}, // jersey
    {48, {130, 120, 110, 100, 90, 80, 70, 60}}, // trousers
    {52, {120, 110, 100, 90, 80, 70}},          // sleeves
    {48, {130, 100, 80, 60}},                   // trim
};

} // namespace

UniformRamps TeamColours::ramp(const ColourBlock& colours, ColourBlock::Set set)
{
    UniformRamps ramps{};
    auto shade = ramps.begin();
    auto dye = colours.sets[set].begin();
    for (const Group& group : Groups) {
        for (const int percent : group.percents) {
            if (percent == 0)
                break;
            std::ranges::transform(*dye, (shade++)->begin(), [&](int component) {
                const int lit = std::clamp(component, Darkest, group.brightest) * percent / 100;
                return static_cast<std::uint8_t>(std::min(lit, FullScale) * 4);
            });
        }
        ++dye;
    }
    return ramps;
}

} // namespace league

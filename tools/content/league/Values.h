#pragma once

/// Small things that all of the league's builders need.

#include "content/common/Build.h"
#include "content/common/Toml.h"
#include "league/Records/Terms.h"

#include <limits>

namespace content {

/// As the sources name them, in the scorer's order.
inline const std::vector<std::string_view> PositionNames = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

/// Reads a number that must fit its field, or a list of exactly as many as an array has.
template <class Field>
void read(const Toml& source, Field& field)
{
    if constexpr (std::is_integral_v<Field>) {
        field =
            static_cast<Field>(source.integer(std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max()));
    } else {
        auto element = field.begin();
        for (const Toml& item : source.items(field.size()))
            read(item, *element++);
    }
}

/// Declares a file that the game's classes are about to write, and gives the name by which they know it.
inline std::string product(Build& build, std::string name)
{
    std::string portable = name;
    std::ranges::replace(portable, '\\', '/');
    build.dataPath(portable);
    return name;
}

/// From 0 up to, but not including, 1.
double uniformDraw();
/// Around 0, with a deviation of 1.
double bellDraw();

} // namespace content

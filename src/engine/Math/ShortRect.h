// A box on the screen given by its four sides, all of which lie inside it.
#pragma once

#include "engine/Math/Integer.h"

namespace engine {

struct ShortRect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;

    constexpr ShortRect() = default;
    constexpr ShortRect(int x0, int y0, int x1, int y1)
        : left(wrap16(x0)), top(wrap16(y0)), right(wrap16(x1)), bottom(wrap16(y1))
    {
    }

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool empty() const { return right < left || bottom < top; }

    /// Keeps what lies within the bounds. False, leaving the box empty, when nothing does.
    constexpr bool clip(ShortRect bounds)
    {
        *this = {MaxInt(left, bounds.left), MaxInt(top, bounds.top), MinInt(right, bounds.right),
                 MinInt(bottom, bounds.bottom)};
        return !empty();
    }

    bool operator==(const ShortRect&) const = default;
};

} // namespace engine

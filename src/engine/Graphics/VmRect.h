#pragma once

/// A rectangle of the virtual screen. Its right and bottom edges lie just outside it.

#include "engine/Math/Vec.h"

namespace engine {

struct VmRect {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;

    constexpr VmRect() = default;
    constexpr VmRect(int left, int top, int w, int h)
        : x(wrap16(left)), y(wrap16(top)), width(wrap16(w)), height(wrap16(h))
    {
    }
    /// Both corners lie inside.
    constexpr VmRect(Vec2 a, Vec2 b)
        : VmRect(MinInt(a.x, b.x), MinInt(a.y, b.y), AbsInt(a.x - b.x) + 1, AbsInt(a.y - b.y) + 1)
    {
    }

    bool operator==(const VmRect&) const = default;

    constexpr void setPos(int left, int top) { *this = {left, top, width, height}; }
    constexpr void setSize(int w, int h) { *this = {x, y, w, h}; }
    constexpr void inflate(int dx, int dy) { *this = {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    constexpr Vec2 center() const { return {x + (width >> 1), y + (height >> 1)}; }
    constexpr bool contains(Vec2 point) const { return containsWithin(point, 0); }
    constexpr bool containsWithin(Vec2 point, int margin) const
    {
        return point.x >= x - margin && point.x < x + width + margin && point.y >= y - margin &&
               point.y < y + height + margin;
    }
    constexpr bool intersects(VmRect other) const
    {
        const bool before = (other.x < x && other.x + other.width <= x) || (other.y < y && other.y + other.height <= y);
        return !before && other.x < x + width && other.y < y + height;
    }

    /// Makes it the clip rectangle, and turns clipping on.
    void setClip() const;
    /// These two leave the virtual screen's colours and fill switch as they set them.
    void frame(int colour) const;
    void fill(int colour) const;
    /// Copies it from the background page to the draw page.
    void restoreBackground() const;
};

} // namespace engine

#pragma once

/// Points, sizes and rectangles in pixels; y grows downward.

namespace platform {

struct Point {
    int x = 0;
    int y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// The right and bottom edges lie just outside the rectangle.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static constexpr Rect at(Point origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
    static constexpr Rect of(Size size) { return at({}, size); }
    static constexpr Rect fromEdges(int left, int top, int right, int bottom)
    {
        return {left, top, right - left, bottom - top};
    }

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool contains(Rect r) const
    {
        return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }
    constexpr bool overlaps(Rect other) const { return !intersected(other).empty(); }

    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    /// Smaller by `dx` at the left and the right and by `dy` at the top and the bottom; larger for negative amounts.
    constexpr Rect inset(int dx, int dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    constexpr Rect inset(int amount) const { return inset(amount, amount); }
    /// A rectangle of that size in the middle of this one.
    constexpr Rect centered(Size inner) const
    {
        return {x + (width - inner.width) / 2, y + (height - inner.height) / 2, inner.width, inner.height};
    }

    constexpr Rect intersected(Rect other) const
    {
        const Rect common = fromEdges(greater(x, other.x), greater(y, other.y), lesser(right(), other.right()),
                                      lesser(bottom(), other.bottom()));
        return common.empty() ? Rect{} : common;
    }

    /// The smallest rectangle that holds both.
    constexpr Rect united(Rect other) const
    {
        if (empty() || other.empty())
            return empty() ? other : *this;
        return fromEdges(lesser(x, other.x), lesser(y, other.y), greater(right(), other.right()),
                         greater(bottom(), other.bottom()));
    }

    bool operator==(const Rect&) const = default;

private:
    static constexpr int lesser(int a, int b) { return a < b ? a : b; }
    static constexpr int greater(int a, int b) { return a > b ? a : b; }
};

/// The game's desktop, whatever the size of the host window that shows it.
constexpr Size ScreenSize{1024, 768};

} // namespace platform

#pragma once

/// The space in which figures are posed: field units, x to the figure's right, y ahead of him and z up.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::figure {

struct Point {
    float x = 0;
    float y = 0;
    float z = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Point operator*(Point a, float n) { return {a.x * n, a.y * n, a.z * n}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    bool operator==(const Point&) const = default;
};

constexpr Point Right = {1, 0, 0};
constexpr Point Ahead = {0, 1, 0};
constexpr Point Up = {0, 0, 1};

constexpr float dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Point cross(Point a, Point b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float length(Point a)
{
    return std::sqrt(dot(a, a));
}

/// Of length 1; a point with no direction stays as it is.
inline Point unit(Point a)
{
    return a * (1 / std::max(length(a), 1e-12F));
}

/// The direction square to `axis` that is nearest to `a`.
inline Point squareTo(Point axis, Point a)
{
    return unit(a - axis * dot(a, axis));
}

/// From `a` at 0 to `b` at 1.
template <typename Value>
constexpr Value blend(Value a, Value b, float amount)
{
    return a + (b - a) * amount;
}

/// 0 up to `from`, 1 beyond `to`, and a smooth step between them.
constexpr float ease(float from, float to, float value)
{
    const float t = std::clamp((value - from) / (to - from), 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

constexpr float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

/// A place and three axes, which may be scaled or mirrored.
struct Frame {
    Point origin;
    Point x = Right;
    Point y = Ahead;
    Point z = Up;

    /// The angles are in degrees: a turn to the left, a lean forward, and a tilt to the right.
    static Frame turned(Point angles, Point origin = {})
    {
        const auto spin = [](Point& a, Point& b, float degrees) {
            const float cosine = std::cos(radians(degrees));
            const float sine = std::sin(radians(degrees));
            const Point newA = a * cosine + b * sine;
            b = b * cosine - a * sine;
            a = newA;
        };
        Frame frame = {origin};
        spin(frame.x, frame.y, angles.x);
        spin(frame.z, frame.y, angles.y);
        spin(frame.z, frame.x, angles.z);
        return frame;
    }

    /// Its z runs along `axis`, and its y is as near to `front` as that allows.
    static Frame along(Point axis, Point front, Point origin)
    {
        const Point z = unit(axis);
        const Point y = squareTo(z, front);
        return {origin, cross(y, z), y, z};
    }

    constexpr Point direction(Point local) const { return x * local.x + y * local.y + z * local.z; }
    constexpr Point at(Point local) const { return origin + direction(local); }
    constexpr bool isMirrored() const { return dot(cross(x, y), z) < 0; }

    constexpr Frame mirrored() const { return {origin, -x, y, z}; }
    constexpr Frame scaled(float factor) const { return {origin, x * factor, y * factor, z * factor}; }
};

} // namespace content::figure

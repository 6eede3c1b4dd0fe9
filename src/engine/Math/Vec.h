// Points and vectors of the field (30 units to the foot, home plate at the origin, +y toward second base, z up).
// Vec2 and Vec3 wrap at 16 bits, LongVec2 and LongVec3 at 32.
//
// A 3D vector is also its own shadow on the ground: it can be passed for a 2D one, and xy() names that part, to
// measure or assign it. Operations that the 3D type does not repeat (heading, rotate, setPolar...) leave z alone.
#pragma once

#include "engine/Math/Angle.h"

namespace engine {

struct Vec3;
struct LongVec3;

/// lerp() measures the way from one point to another in this many steps.
constexpr int LerpSteps = 256;

struct Vec2 {
    std::int16_t x = 0;
    std::int16_t y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(int xValue, int yValue) : x(wrap16(xValue)), y(wrap16(yValue)) {}

    /// The vector of that length and heading. The products are floored; LongVec2 truncates them.
    static Vec2 polar(int length, int heading) { return {-MulSin(length, heading), MulCos(length, heading)}; }

    friend constexpr bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, int n) { return {Mul16(a.x, n), Mul16(a.y, n)}; }
    friend constexpr Vec2 operator/(Vec2 a, int n) { return {a.x / n, a.y / n}; }
    friend constexpr Vec2 operator>>(Vec2 a, int bits) { return {a.x >> bits, a.y >> bits}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(int n) { return *this = *this * n; }
    constexpr Vec2& operator/=(int n) { return *this = *this / n; }
    constexpr Vec2& add(Vec2 other) { return *this += other; }
    constexpr Vec2& negate() { return *this = -*this; }

    constexpr int dot(Vec2 other) const { return wrap32(std::int64_t{x} * other.x + std::int64_t{y} * other.y); }
    int length() const { return exactLength(x, y); }
    int distanceTo(Vec2 other) const { return exactLength(other.x - x, other.y - y); }
    constexpr int approxLength() const { return ApproxLength2(x, y); }
    constexpr int approxDistanceTo(Vec2 other) const { return ApproxLength2(other.x - x, other.y - y); }

    /// The heading of the vector, which for a point is its bearing from home plate.
    BinAngle heading() const { return headingOf(x, y); }
    BinAngle headingTo(Vec2 other) const { return headingOf(other.x - x, other.y - y); }

    Vec2& setPolar(int length, int heading) { return *this = polar(length, heading); }
    constexpr Vec2& setMidpoint(Vec2 a, Vec2 b) { return *this = {(a.x + b.x) >> 1, (a.y + b.y) >> 1}; }

    /// A positive angle turns +y toward -x.
    Vec2& rotate(int angle);
    Vec2 rotated(int angle) const { return Vec2(*this).rotate(angle); }

    /// Becomes the point t / LerpSteps of the way; t is held to that range.
    Vec2& lerp(Vec2 from, Vec2 to, int t);

    /// The height at this point of the straight path from `start` to `end`.
    std::int16_t interpolateHeight(Vec3 start, Vec3 end) const;

    /// Keeps the component along `direction` and reverses the one across it. A zero direction changes nothing.
    Vec2& reflect(Vec2 direction);

    /// Moves toward the target by at most `maxStep`.
    Vec2& moveToward(Vec2 target, int maxStep);
};

struct Vec3 : Vec2 {
    std::int16_t z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(int xValue, int yValue, int zValue) : Vec2(xValue, yValue), z(wrap16(zValue)) {}
    constexpr Vec3(Vec2 ground, int zValue) : Vec2(ground), z(wrap16(zValue)) {}

    constexpr Vec2& xy() { return *this; }
    constexpr Vec2 xy() const { return *this; }

    friend constexpr bool operator==(Vec3 a, Vec3 b) { return a.xy() == b.xy() && a.z == b.z; }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.xy() + b.xy(), a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.xy() - b.xy(), a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.xy(), -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, int n) { return {a.xy() * n, Mul16(a.z, n)}; }
    friend constexpr Vec3 operator/(Vec3 a, int n) { return {a.xy() / n, a.z / n}; }
    friend constexpr Vec3 operator>>(Vec3 a, int bits) { return {a.xy() >> bits, a.z >> bits}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(int n) { return *this = *this * n; }
    constexpr Vec3& operator/=(int n) { return *this = *this / n; }
    constexpr Vec3& add(Vec3 other) { return *this += other; }
    constexpr Vec3& negate() { return *this = -*this; }

    /// These three count the height. approxLength() and approxDistanceTo() stay on the ground.
    constexpr int dot(Vec3 other) const { return wrap32(std::int64_t{z} * other.z + Vec2::dot(other)); }
    int length() const { return exactLength(x, y, z); }
    int distanceTo(Vec3 other) const { return exactLength(other.x - x, other.y - y, other.z - z); }
};

struct LongVec2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr LongVec2() = default;
    constexpr LongVec2(std::int64_t xValue, std::int64_t yValue) : x(wrap32(xValue)), y(wrap32(yValue)) {}
    constexpr LongVec2(Vec2 narrow) : x(narrow.x), y(narrow.y) {}

    /// The vector of that length and heading. The products are truncated; Vec2 floors them.
    static LongVec2 polar(int length, int heading)
    {
        return {-std::int64_t{MulFix14(length, SinFix(heading))}, MulFix14(length, CosFix(heading))};
    }

    constexpr Vec2 toVec2() const { return {x, y}; }

    friend constexpr bool operator==(LongVec2 a, LongVec2 b) { return a.x == b.x && a.y == b.y; }
    friend constexpr LongVec2 operator+(LongVec2 a, LongVec2 b)
    {
        return {std::int64_t{a.x} + b.x, std::int64_t{a.y} + b.y};
    }
    friend constexpr LongVec2 operator-(LongVec2 a, LongVec2 b) { return a + -b; }
    friend constexpr LongVec2 operator-(LongVec2 a) { return a * -1; }
    friend constexpr LongVec2 operator*(LongVec2 a, int n) { return {std::int64_t{a.x} * n, std::int64_t{a.y} * n}; }
    friend constexpr LongVec2 operator/(LongVec2 a, int n) { return {std::int64_t{a.x} / n, std::int64_t{a.y} / n}; }
    friend constexpr LongVec2 operator<<(LongVec2 a, int bits) { return {a.x << bits, a.y << bits}; }
    friend constexpr LongVec2 operator>>(LongVec2 a, int bits) { return {a.x >> bits, a.y >> bits}; }
    constexpr LongVec2& operator+=(LongVec2 other) { return *this = *this + other; }
    constexpr LongVec2& operator-=(LongVec2 other) { return *this = *this - other; }
    constexpr LongVec2& operator*=(int n) { return *this = *this * n; }
    constexpr LongVec2& operator/=(int n) { return *this = *this / n; }
    constexpr LongVec2& operator<<=(int bits) { return *this = *this << bits; }
    constexpr LongVec2& operator>>=(int bits) { return *this = *this >> bits; }
    constexpr LongVec2& negate() { return *this = -*this; }

    int length() const { return exactLength(x, y); }
    int distanceTo(LongVec2 other) const { return (other - *this).length(); }
    constexpr int approxLength() const { return ApproxLength2(x, y); }
    constexpr int approxDistanceTo(LongVec2 other) const { return (other - *this).approxLength(); }
    BinAngle heading() const { return headingOf(x, y); }
    BinAngle headingTo(LongVec2 other) const { return (other - *this).heading(); }

    LongVec2& setPolar(int length, int heading) { return *this = polar(length, heading); }

    /// As their namesakes of Vec2, except that rotate() truncates each product.
    LongVec2& rotate(int angle);
    LongVec2 rotated(int angle) const { return LongVec2(*this).rotate(angle); }
    LongVec2& lerp(LongVec2 from, LongVec2 to, int t);
    int interpolateHeight(LongVec3 start, LongVec3 end) const;
};

struct LongVec3 : LongVec2 {
    std::int32_t z = 0;

    constexpr LongVec3() = default;
    constexpr LongVec3(std::int64_t xValue, std::int64_t yValue, std::int64_t zValue)
        : LongVec2(xValue, yValue), z(wrap32(zValue))
    {
    }
    constexpr LongVec3(LongVec2 ground, std::int64_t zValue) : LongVec2(ground), z(wrap32(zValue)) {}
    constexpr LongVec3(Vec3 narrow) : LongVec2(narrow.xy()), z(narrow.z) {}

    constexpr LongVec2& xy() { return *this; }
    constexpr LongVec2 xy() const { return *this; }
    constexpr Vec3 toVec3() const { return {x, y, z}; }

    friend constexpr bool operator==(LongVec3 a, LongVec3 b) { return a.xy() == b.xy() && a.z == b.z; }
    friend constexpr LongVec3 operator+(LongVec3 a, LongVec3 b) { return {a.xy() + b.xy(), std::int64_t{a.z} + b.z}; }
    friend constexpr LongVec3 operator-(LongVec3 a, LongVec3 b) { return a + -b; }
    friend constexpr LongVec3 operator-(LongVec3 a) { return a * -1; }
    friend constexpr LongVec3 operator*(LongVec3 a, int n) { return {a.xy() * n, std::int64_t{a.z} * n}; }
    friend constexpr LongVec3 operator/(LongVec3 a, int n) { return {a.xy() / n, std::int64_t{a.z} / n}; }
    friend constexpr LongVec3 operator<<(LongVec3 a, int bits) { return {a.xy() << bits, a.z << bits}; }
    friend constexpr LongVec3 operator>>(LongVec3 a, int bits) { return {a.xy() >> bits, a.z >> bits}; }
    constexpr LongVec3& operator+=(LongVec3 other) { return *this = *this + other; }
    constexpr LongVec3& operator-=(LongVec3 other) { return *this = *this - other; }
    constexpr LongVec3& operator*=(int n) { return *this = *this * n; }
    constexpr LongVec3& operator/=(int n) { return *this = *this / n; }
    constexpr LongVec3& operator<<=(int bits) { return *this = *this << bits; }
    constexpr LongVec3& operator>>=(int bits) { return *this = *this >> bits; }
    constexpr LongVec3& negate() { return *this = -*this; }

    /// All four count the height.
    int length() const { return exactLength(x, y, z); }
    int distanceTo(LongVec3 other) const { return (other - *this).length(); }
    int approxLength() const { return ApproxLength3(x, y, z); }
    int approxDistanceTo(LongVec3 other) const { return (other - *this).approxLength(); }
};

// Mixing the two widths widens, and keeps the height.
constexpr LongVec3 operator+(LongVec3 a, Vec3 b)
{
    return a + LongVec3(b);
}
constexpr LongVec3 operator-(LongVec3 a, Vec3 b)
{
    return a - LongVec3(b);
}
constexpr LongVec3 operator+(Vec3 a, LongVec3 b)
{
    return LongVec3(a) + b;
}
constexpr LongVec3 operator-(Vec3 a, LongVec3 b)
{
    return LongVec3(a) - b;
}

/// Where a camera or a listener is, and which way it faces.
struct LongPose {
    LongVec3 position;
    Angles3 angles;
};

} // namespace engine

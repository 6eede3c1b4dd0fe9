// Integer arithmetic with the game's rounding rules: a shift floors, a division truncates.
#pragma once

#include <cstdint>

namespace engine {

/// Keeps the low 16 bits, as coordinates and angles do when they overflow.
constexpr std::int16_t wrap16(std::int64_t value)
{
    return static_cast<std::int16_t>(value);
}

/// Keeps the low 32 bits.
constexpr std::int32_t wrap32(std::int64_t value)
{
    return static_cast<std::int32_t>(value);
}

constexpr int MaxInt(int a, int b)
{
    return a > b ? a : b;
}
constexpr int MinInt(int a, int b)
{
    return a < b ? a : b;
}
constexpr int AbsInt(int value)
{
    return value < 0 ? wrap32(-std::int64_t{value}) : value;
}

/// Unlike std::clamp this accepts lo > hi, and then tests lo first.
constexpr int ClampInt(int value, int lo, int hi)
{
    return value < lo ? lo : MinInt(value, hi);
}

/// The same on the low 16 bits of each argument.
constexpr std::int16_t MaxShort(int a, int b)
{
    return wrap16(MaxInt(wrap16(a), wrap16(b)));
}
constexpr std::int16_t ClampShort(int value, int lo, int hi)
{
    return wrap16(ClampInt(wrap16(value), wrap16(lo), wrap16(hi)));
}

/// value x percent / 100, toward zero.
constexpr int PercentOf(int value, int percent)
{
    return wrap32(std::int64_t{value} * percent / 100);
}

/// The product of the low 16 bits of each factor.
constexpr int Mul16(int a, int b)
{
    return wrap16(a) * wrap16(b);
}

/// a x b / c with an exact product, toward zero. A zero divisor or a quotient beyond 32 bits saturates.
constexpr int MulDivSat(int a, int b, int c)
{
    const std::int64_t product = std::int64_t{a} * b;
    if (c == 0)
        return wrap32(product) < 0 ? INT32_MIN : INT32_MAX;
    const std::int64_t quotient = product / c;
    if (quotient != wrap32(quotient))
        return quotient < 0 ? INT32_MIN : INT32_MAX;
    return wrap32(quotient);
}

/// The exact floor of the square root.
int ISqrt(std::uint32_t value);

/// The floor of a vector's length. The squares are summed wide, so that no length overflows.
int exactLength(int a, int b, int c = 0);

/// A quick length, up to 12% long: the larger component and half the smaller.
constexpr int ApproxLength2(int a, int b)
{
    return wrap32(std::int64_t{MaxInt(AbsInt(a), AbsInt(b))} + (MinInt(AbsInt(a), AbsInt(b)) >> 1));
}

/// A quick length in space: the largest component, 11/32 of the middle one and a quarter of the smallest.
int ApproxLength3(int a, int b, int c);

} // namespace engine

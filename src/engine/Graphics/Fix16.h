#pragma once

/// Numbers with 16 fraction bits, in which textures and sprites are stepped.

#include <cstdint>

namespace engine {

/// Wide, because the edges of a polygon that was cut at the near plane multiply great lengths by great depths.
using Fix16 = std::int64_t;

constexpr int Fix16Bits = 16;
constexpr Fix16 Fix16One = Fix16{1} << Fix16Bits;
constexpr Fix16 Fix16Half = Fix16One / 2;

/// Floors. A product that passes even 64 bits wraps.
constexpr Fix16 FixedMul(Fix16 a, Fix16 b)
{
    return static_cast<Fix16>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b)) >> Fix16Bits;
}

/// Truncates. A zero divisor gives 0.
constexpr Fix16 FixedDiv(Fix16 a, Fix16 b)
{
    return b == 0 ? 0 : (a << Fix16Bits) / b;
}

} // namespace engine

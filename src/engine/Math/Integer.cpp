/*
 * Computes square roots and vector lengths: the exact ones pass through floating point and come
 * back floored, the quick one only sorts, shifts and adds.
 */
#include "engine/Math/Integer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

int ISqrt(std::uint32_t value)
{
    // A double holds every 32-bit value exactly, so dropping the fraction of its root gives the
    // true floor.
    return static_cast<int>(std::sqrt(static_cast<double>(value)));
}

int exactLength(int a, int b, int c)
{
    const auto square = [](std::int64_t value) { return static_cast<std::uint64_t>(value * value); };
    const std::uint64_t sum = square(a) + square(b) + square(c);
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(sum)));
    if (root * root > sum) // a sum beyond 53 bits may have been rounded up
        --root;
    return static_cast<int>(std::min<std::uint64_t>(root, INT32_MAX));
}

int ApproxLength3(int a, int b, int c)
{
    std::array<std::int64_t, 3> sizes{AbsInt(a), AbsInt(b), AbsInt(c)};
    std::ranges::sort(sizes);
    const auto [smallest, middle, largest] = sizes;
    // Sizes 100, 64 and 40 give 100 + 16 + 4 + 2 + 10 = 132, where the true length is about 125.
    return wrap32(largest + (middle >> 2) + (middle >> 4) + (middle >> 5) + (smallest >> 2));
}

} // namespace engine

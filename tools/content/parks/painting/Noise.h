#pragma once

/// Chance that is the same in every build.

#include <cmath>
#include <cstdint>

namespace content {

/// 0 up to 1, and unrelated for any other arguments.
constexpr double hashed(int x, int y, unsigned seed = 0)
{
    std::uint32_t bits =
        static_cast<unsigned>(x) * 0x9E3779B1U ^ static_cast<unsigned>(y) * 0x85EBCA77U ^ (seed + 1) * 0xC2B2AE3DU;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
    bits = (bits ^ bits >> 13) * 0x297A2D39U;
    return (bits ^ bits >> 16) / 4294967296.0;
}

/// Varies smoothly between -1 and 1, about once to the unit.
inline double smoothNoise(double x, double y, unsigned seed = 0)
{
    const auto eased = [](double share) { return share * share * (3 - 2 * share); };
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    const auto along = [&](int at) {
        return std::lerp(hashed(column, at, seed), hashed(column + 1, at, seed), eased(x - column));
    };
    return 2 * std::lerp(along(row), along(row + 1), eased(y - row)) - 1;
}

/// The same with ever finer detail, as hills and clouds have.
inline double roughNoise(double x, double y, unsigned seed = 0)
{
    return 0.55 * smoothNoise(x, y, seed) + 0.27 * smoothNoise(2.1 * x, 2.1 * y, seed + 1) +
           0.13 * smoothNoise(4.3 * x, 4.3 * y, seed + 2) + 0.07 * smoothNoise(8.9 * x, 8.9 * y, seed + 3);
}

class Dice {
public:
    explicit Dice(unsigned seed) : seed_(seed) {}

    double between(double least, double most) { return std::lerp(least, most, hashed(throws_++, 0, seed_)); }
    bool chance(double share) { return between(0, 1) < share; }
    template <typename Choices>
    const auto& oneOf(const Choices& choices)
    {
        return choices[static_cast<std::size_t>(between(0, static_cast<double>(std::size(choices))))];
    }

private:
    unsigned seed_;
    int throws_ = 0;
};

} // namespace content

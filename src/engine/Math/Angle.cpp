#include "engine/Math/Angle.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace engine {
namespace {

constexpr double RadiansPerTurn = 2 * std::numbers::pi;

template <int Size, typename Rule>
std::array<std::int16_t, Size> tabulate(Rule rule)
{
    std::array<std::int16_t, Size> table{};
    for (int i = 0; i < Size; ++i)
        table[i] = static_cast<std::int16_t>(rule(i));
    return table;
}

constexpr int CosineSteps = 1024; ///< in a quarter turn

int quarterCosine(int step)
{
    static const auto table = [] {
        auto cosines = tabulate<CosineSteps + 1>(
            [](int k) { return std::round(Fix14One * std::cos(RadiansPerTurn * k / (4 * CosineSteps))); });
        // These four fall just short of a half and are rounded up. Replays depend on every entry.
        for (const int k : {477, 656, 886, 906})
            ++cosines[k];
        return cosines;
    }();
    return table[step];
}

// The arctangent works in units of 1/16384 of a turn.
constexpr int ArctangentTurn = 16384;
constexpr int TangentSteps = 512;

/// The angle whose tangent is opposite / adjacent, for opposite <= adjacent.
int octantAngle(std::int64_t opposite, std::int64_t adjacent)
{
    static const auto table = tabulate<TangentSteps + 1>([](int step) {
        return std::round(std::atan(static_cast<double>(step) / TangentSteps) * ArctangentTurn / RadiansPerTurn);
    });
    return table[(opposite * TangentSteps + adjacent / 2) / adjacent];
}

// The arcsine is looked up by quarters of its argument: every eighth one, and every one near 1, where it is steep.
constexpr int SineSteps = Fix14One / 4;
constexpr int FirstFineStep = 3584;
constexpr int CoarseStride = 8;

double arcsineOfStep(int step)
{
    return std::floor(std::asin(static_cast<double>(step) / SineSteps) * FullTurn / RadiansPerTurn);
}

} // namespace

int CosFix(int angle)
{
    const int step = AbsInt((wrap16(angle) + 8) >> 4);
    return step < CosineSteps ? quarterCosine(step) : -quarterCosine(2 * CosineSteps - step);
}

int Atan2Angle(int x, int y)
{
    const std::int64_t across = std::abs(std::int64_t{x});
    const std::int64_t up = std::abs(std::int64_t{y});
    int angle = 0;
    if (up != 0)
        angle = up <= across ? octantAngle(up, across) : ArctangentTurn / 4 - octantAngle(across, up);
    if (x < 0)
        angle = ArctangentTurn / 2 - angle;
    if (y < 0)
        angle = ArctangentTurn - angle;
    return angle * (FullTurn / ArctangentTurn) % FullTurn;
}

BinAngle AsinAngle(int sine)
{
    static const auto coarse =
        tabulate<FirstFineStep / CoarseStride + 1>([](int k) { return arcsineOfStep(k * CoarseStride); });
    static const auto fine =
        tabulate<SineSteps - FirstFineStep + 1>([](int k) { return arcsineOfStep(FirstFineStep + k); });

    const int step = (AbsInt(ClampInt(sine, -Fix14One, Fix14One)) + 2) >> 2;
    const int angle =
        step < FirstFineStep ? coarse[(step + CoarseStride / 2) / CoarseStride] : fine[step - FirstFineStep];
    return wrap16(sine < 0 ? -angle : angle);
}

} // namespace engine

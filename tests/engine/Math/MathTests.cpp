/*
 * Pins down the integer maths with fixed values and with comparisons against the floating-point
 * functions. Angles count 65536 units to the turn, and sines and cosines are scaled by 16384.
 * Several cases tell flooring from truncation, so a change of rounding fails here even if it looks
 * more exact.
 */
#include "engine/Math/Flags16.h"
#include "engine/Math/RotMatrix.h"
#include "engine/Math/ShortRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double RadiansPerUnit = 2 * std::numbers::pi / FullTurn;

TEST(Trigonometry, FollowsTheRealFunctionsAllRoundTheCircle)
{
    // Seven shares no factor with the turn, so the angles fall at differing places within a table
    // step. A step is 16 units wide, which puts an angle up to 8 units from its entry: 8 * 2π /
    // 65536 * 16384 is about 12.6, hence the tolerance of 14.
    for (int angle = 0; angle < FullTurn; angle += 7) {
        const double cosine = std::cos(angle * RadiansPerUnit);
        const double sine = std::sin(angle * RadiansPerUnit);
        ASSERT_NEAR(CosFix(angle), Fix14One * cosine, 14) << angle;
        ASSERT_NEAR(SinFix(angle), Fix14One * sine, 14) << angle;
        ASSERT_LE(AngleAbsDiff(Atan2Angle(int(1e9 * cosine), int(1e9 * sine)), angle), 13) << angle;
    }
    // Compared as sines, because near plus or minus one a tiny change of sine moves the angle a
    // long way.
    for (int sine = -Fix14One; sine <= Fix14One; ++sine)
        ASSERT_NEAR(std::sin(AsinAngle(sine) * RadiansPerUnit) * Fix14One, sine, 20) << sine;
}

TEST(Trigonometry, KeepsTheTableValuesThatReplaysDependOn)
{
    const struct {
        int step, cosine;
    } cases[] = {{0, 16384}, {477, 12191}, {656, 8766}, {886, 3443}, {906, 2950}, {1024, 0}, {2048, -16384}};
    for (const auto& [step, cosine] : cases) {
        // An entry serves the angles from 8 below its own to 7 above. The exact cosine for step
        // 477 is about 12190.25 but the table holds 12191, so a table rebuilt by rounding would
        // fail.
        EXPECT_EQ(CosFix(step * 16 - 8), cosine) << step;
        EXPECT_EQ(CosFix(step * 16 + 7), cosine) << step;
    }
    EXPECT_EQ(Atan2Angle(0, 0), 0);
    EXPECT_EQ(Atan2Angle(1, 1), 8192);
    EXPECT_EQ(Atan2Angle(0, -1), 49152);
    EXPECT_EQ(AsinAngle(14336), 11112);
    EXPECT_EQ(AsinAngle(-Fix14One), -QuarterTurn);
}

TEST(Angles, TurnTheShortWayRound)
{
    // 65500 is the same angle as -36, and 100 - -36 is 136. A difference of exactly half a turn
    // keeps the sign of the plain subtraction.
    EXPECT_EQ(AngleDiff(100, 65500), 136);
    EXPECT_EQ(AngleDiff(0, -32768), 32768);
    EXPECT_EQ(AngleDiff(-32768, 0), -32768);
    EXPECT_EQ(AngleTurnToward(0, 1000, 300), 300);
    EXPECT_EQ(AngleTurnToward(0, -200, 300), -200);
    // The target is 836 units ahead across the wrap, so the turn stops at 33000, which is -32536
    // in 16 bits.
    EXPECT_EQ(AngleTurnToward(32700, -32000, 300), -32536);
}

TEST(Integers, RoundAndSaturate)
{
    EXPECT_EQ(ISqrt(3), 1);
    EXPECT_EQ(ISqrt(65535u * 65535u - 1), 65534);
    EXPECT_EQ(ISqrt(UINT32_MAX), 65535);
    EXPECT_EQ(exactLength(300000, 400000), 500000);
    EXPECT_EQ(ApproxLength2(3, -4), 5);
    EXPECT_EQ(ApproxLength3(-64, 100, 8), 100 + 22 + 2);
    EXPECT_EQ(MulDivSat(-7, 1, 2), -3);
    EXPECT_EQ(MulDivSat(1 << 20, 1 << 20, 1 << 15), 1 << 25);
    // Division by zero gives the limit on the side of the product's sign.
    EXPECT_EQ(MulDivSat(5, 7, 0), INT32_MAX);
    EXPECT_EQ(MulDivSat(-5, 7, 0), INT32_MIN);
    EXPECT_EQ(PercentOf(-199, 50), -99);
}

TEST(Vectors, HeadingsRunFromSecondBaseTowardThird)
{
    EXPECT_EQ(Vec2().headingTo({0, 100}), 0);
    EXPECT_EQ(Vec2().headingTo({-100, 0}), QuarterTurn);
    EXPECT_EQ(Vec2().headingTo({100, 0}), -QuarterTurn);
    EXPECT_EQ(Vec2(0, 100).rotated(QuarterTurn), Vec2(-100, 0));
    EXPECT_EQ(Vec2(0, 0).moveToward({-50, 0}, 20), Vec2(-20, 0));
    EXPECT_EQ(Vec2(0, 0).moveToward({-50, 0}, 80), Vec2(-50, 0));
}

TEST(Vectors, ShortOnesFloorAndLongOnesTruncate)
{
    const int behindFirst = angleFromDegrees(-135);
    // Here x is minus a sine: -70.7 floors to -71 and is then negated to 71, while truncation
    // gives 70.
    EXPECT_EQ(Vec2::polar(100, behindFirst), Vec2(71, -71));
    EXPECT_EQ(LongVec2::polar(100, behindFirst), LongVec2(70, -70));
    // The fraction is in 256ths: 10 * 100 / 256 is 3.9, which floors to 3, and -3.9 floors to -4.
    EXPECT_EQ(Vec2().lerp({0, 0}, {-10, 10}, 100), Vec2(-4, 3));
}

TEST(Vectors, KeepTheirHeightThroughArithmetic)
{
    Vec3 ball(1, 2, 3);
    ball += Vec3(10, 20, 30) * 2;
    EXPECT_EQ(ball.z, 63);
    EXPECT_EQ((ball - LongVec3(1, 2, 3)).z, 60);
    EXPECT_EQ(((LongVec3(ball) << 6) / 2).z, 63 * 32);
    EXPECT_EQ(LongVec3(0, 0, 0).distanceTo(Vec3(2, 3, 6)), 7);
    EXPECT_EQ(Vec2(25, 0).interpolateHeight({0, 0, 100}, {100, 0, 20}), 80);
    // Both ends lie at one spot, so there is no way along to measure and the mean height is taken.
    EXPECT_EQ(Vec2(5, 5).interpolateHeight({5, 5, 100}, {5, 5, 20}), 60);
}

TEST(Vectors, BounceOffAWall)
{
    EXPECT_EQ(Vec2(300, 400).reflect({100, 0}), Vec2(300, -400));
    EXPECT_EQ(Vec2(300, 400).reflect({0, 0}), Vec2(300, 400));
}

TEST(RotMatrix, RollsThenPitchesThenTurns)
{
    const LongVec3 point(3000, -2000, 1000);
    const Angles3 angles(5000, -9000, 21000);
    const RotMatrix stepwise =
        RotMatrixMul(RotMatrixMul(RotMatrix({0, angles.roll, 0}), RotMatrix({angles.pitch, 0, 0})),
                     RotMatrix({0, 0, angles.heading}));
    RotMatrix whole(angles);
    const LongVec3 turned = RotMatrixApply(point, whole);
    EXPECT_LE(turned.distanceTo(RotMatrixApply(point, stepwise)), 6);

    // Transposing works in place and gives the inverse rotation, so the forward turn has to be
    // done before it.
    RotMatrixTranspose(whole);
    EXPECT_LE(point.distanceTo(RotMatrixApply(turned, whole)), 6);

    EXPECT_EQ(RotMatrixApply16({0, 100, 7}, RotMatrix({0, 0, QuarterTurn})), Vec3(-100, 0, 7));
    EXPECT_EQ(RotMatrixApply16({0, 100, 0}, RotMatrix({QuarterTurn, 0, 0})), Vec3(0, 0, 100));
    EXPECT_EQ(RotMatrixApply16({100, 0, 0}, RotMatrix({0, QuarterTurn, 0})), Vec3(0, 0, -100));
}

TEST(Flags16, TestAsksForEveryBit)
{
    Flags16 flags(0b0101);
    EXPECT_FALSE(flags.test(0b0110));
    EXPECT_TRUE(flags.anySet(0b0110));
    flags.setTo(0b0011, false);
    EXPECT_EQ(flags.toggle(0b1100), 0b1000);
}

TEST(ShortRect, ClipsToItsBounds)
{
    ShortRect box(-5, 10, 20, 500);
    EXPECT_TRUE(box.clip({0, 0, 639, 479}));
    EXPECT_EQ(box, ShortRect(0, 10, 20, 479));
    // The box now ends at 20, left of these bounds, so nothing remains.
    EXPECT_FALSE(box.clip({21, 0, 30, 479}));
}

} // namespace
} // namespace engine

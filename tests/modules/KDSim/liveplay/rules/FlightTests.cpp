/*
 * Flies balls through a plain park and checks the paths that Projectile works out for hits,
 * throws, bounces, walls, deflections, a fielder's judgement and replays. The helpers set position
 * and speed first and launch or throw last, and the tests then read the finished path by step
 * number. Thirty steps make a second and thirty units a foot, so feet and seconds are turned into
 * path figures by 30. Leaving the field, deflection and replay are the tests that also move a ball
 * along its path with step().
 */
#include "engine/Utility/memory/MemBuf.h"
#include "engine/Utility/random/Random.h"
#include "modules/KDSim/Bases.h"
#include "modules/KDSim/liveplay/ball/Projectile.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace ballpark;

namespace {

/// All of one surface, with a ten-foot wall straight across centre field.
struct TestPark final : FlightGround {
    int wallY = feet(1000);
    bool isAllDirt = false;

    bool insideWalls(Vec2 point) const override { return point.y < wallY; }
    bool isDirt(Vec2) const override { return isAllDirt; }
    std::optional<BinAngle> wallHit(Vec3 previous, Vec3& position) const override
    {
        // A ball that was already outside cannot hit the wall again, and one above ten feet clears
        // it. The new y is not compared with the wall, so the answer has meaning only for a step
        // that crosses it.
        if (!insideWalls(previous) || position.z > feet(10))
            return std::nullopt;
        // One unit short of the wall still counts as inside by insideWalls, so the rebound starts
        // in the field.
        position.y = wrap16(wallY - 1);
        return wrap16(HalfTurn);
    }
};

Projectile hit(int feetPerSecond, int degreesUp, const BallparkWeather& weather = {}, const TestPark& park = {},
               Vec3 spin = {})
{
    Projectile ball;
    ball.setPosition({0, 0, feet(3)});
    ball.setAngles({angleFromDegrees(degreesUp), 0, 0});
    ball.setSpeed(feetPerSecond);
    ball.setSpin(spin);
    // Launching comes last because the path is worked out from the position, angles, speed and
    // spin set above.
    ball.launch({weather, park});
    return ball;
}

Vec2 landing(const Projectile& ball)
{
    return ball.pointAt(ball.groundStep());
}

Projectile thrown(int feetPerSecond, Vec2 target, const BallparkWeather& weather = {})
{
    Projectile ball;
    ball.setPosition({0, 0, feet(4)});
    ball.setSpeed(feetPerSecond);
    // The park is a temporary that ends with this statement, so the tests count on the whole path
    // being held in the ball by then.
    ball.throwTo(target, {weather, TestPark{}});
    return ball;
}

int firstBounceHeight(const Projectile& ball)
{
    int height = 0;
    // Climbs from the landing for as long as the next point is no lower, so heights of 0, 12, 20,
    // 18 give 20. The last step bounds the search for a ball that stays flat.
    for (int step = ball.groundStep(); ball.pointAt(step + 1).z >= height && step < ball.lastStep(); ++step)
        height = ball.pointAt(step + 1).z;
    return height;
}

} // namespace

TEST(Flight, AgreesWithTheClosedFormForLinearDrag)
{
    // In feet and seconds: gravity, and the share of its speed that the air takes from the ball.
    constexpr double Gravity = 69 * 30 / 64.0;
    constexpr double Drag = 30 * 0.99 / 130;
    for (const auto& [speed, degrees] : {std::pair{150, 30}, {120, 10}, {100, 70}}) {
        const double up = speed * std::sin(degrees * std::numbers::pi / 180);
        const double along = speed * std::cos(degrees * std::numbers::pi / 180);
        const auto coasted = [&](double time) { return (1 - std::exp(-Drag * time)) / Drag; };
        double time = 0;
        // Walks forward by milliseconds until the height, starting from three feet, reaches zero.
        // The first case, 150 feet a second at 30 degrees, comes down after about 4.08 seconds:
        // near step 122 and some 345 feet out.
        while (3 + (up + Gravity / Drag) * coasted(time) - Gravity / Drag * time > 0)
            time += 0.001;

        const Projectile ball = hit(speed, degrees);
        EXPECT_NEAR(ball.groundStep(), time * 30, 2) << degrees;
        EXPECT_NEAR(landing(ball).y / 30.0, along * coasted(time), 6) << degrees;
        // The apex is held to the rise without drag and without the three feet of the start: 75 *
        // 75 / 64.69, or about 87 feet, in the first case.
        EXPECT_NEAR(ball.apexHeight() / 30.0, up * up / (2 * Gravity), 1) << degrees;
    }
}

TEST(Flight, IsCarriedByThinAirATailWindAndBackspin)
{
    constexpr int InFromCenter = 0;
    constexpr int LeftToRight = 2;
    constexpr int OutToCenter = 4;
    const int calm = landing(hit(150, 30)).y;
    EXPECT_GT(landing(hit(150, 30, {.altitude = 5280})).y, calm + feet(15));
    EXPECT_GT(landing(hit(150, 30, {.temperature = 100})).y, calm);
    EXPECT_GT(landing(hit(150, 30, {.windSpeed = 25, .windDirection = OutToCenter})).y, calm + feet(4));
    EXPECT_LT(landing(hit(150, 30, {.windSpeed = 25, .windDirection = InFromCenter})).y, calm - feet(4));
    EXPECT_GT(landing(hit(150, 30, {.windSpeed = 25, .windDirection = LeftToRight})).x, feet(4));
    // The first part of the spin adds carry and the third bends the ball toward negative x. The
    // lower angle needs its own ball without spin to compare with, as `calm` was hit at 30
    // degrees.
    EXPECT_GT(landing(hit(150, 20, {}, {}, {2000, 0, 0})).y, landing(hit(150, 20)).y + feet(20));
    EXPECT_LT(landing(hit(150, 30, {}, {}, {0, 0, 2000})).x, -feet(20));
}

TEST(Flight, BouncesByTheSurfaceAndTheWeatherAndRollsToAStop)
{
    TestPark dirt;
    dirt.isAllDirt = true;
    const Projectile onGrass = hit(80, 60);
    const int usual = firstBounceHeight(onGrass);
    EXPECT_LT(firstBounceHeight(hit(80, 60, {}, dirt)), usual);
    EXPECT_LT(firstBounceHeight(hit(80, 60, {.isRaining = true})), usual);
    EXPECT_LT(firstBounceHeight(hit(80, 60, {.temperature = 49})), usual);
    EXPECT_GT(firstBounceHeight(hit(80, 60, {.temperature = 81})), usual);
    EXPECT_GT(firstBounceHeight(hit(80, 60, {.isTurf = true})), usual);

    const Projectile bunt = hit(30, -10);
    EXPECT_LT(bunt.groundStep(), bunt.rollStep());
    // The bunt stops before the path is full, while the hard drive on turf below is still going at
    // the last point that a path can hold.
    EXPECT_LT(bunt.lastStep(), Projectile::MaxPathPoints - 1);
    EXPECT_EQ(bunt.pointAt(bunt.lastStep()).z, 0);
    EXPECT_EQ(hit(160, 5, {.isTurf = true}).lastStep(), Projectile::MaxPathPoints - 1);
}

TEST(Flight, ComesOffAWallOrClearsIt)
{
    TestPark park;
    park.wallY = feet(150);
    const Projectile drive = hit(150, 7, {}, park);
    ASSERT_NE(drive.wallStep(), Projectile::Never);
    EXPECT_EQ(drive.groundStep(), drive.wallStep()) << "off the wall it can no longer be caught for an out";
    EXPECT_EQ(drive.exitStep(), Projectile::Never);
    const auto stride = [&](int step) { return drive.pointAt(step + 1).y - drive.pointAt(step).y; };
    // The step into the wall is cut short, so the rebound is compared with the last full stride
    // before it. The ball keeps three tenths of its speed and turns back, hence the minus sign.
    EXPECT_NEAR(stride(drive.wallStep()), -0.3 * stride(drive.wallStep() - 2), 2);

    Projectile homer = hit(150, 30, {}, park);
    EXPECT_EQ(homer.wallStep(), Projectile::Never);
    // The assertion also ends the loop if the path runs out before the ball has left.
    while (!homer.hasLeftField())
        ASSERT_TRUE(homer.step());
    EXPECT_FALSE(homer.hasLanded());
    EXPECT_GE(homer.position().y, park.wallY);
}

TEST(Flight, AThrowArrivesAtItsTargetInAnyWindOrFallsShort)
{
    const Vec2 second = BasePoint(SecondBase);
    // The wind blows across the throw, yet the ball must arrive at exactly the height it was
    // released from.
    const Projectile peg = thrown(91, second, {.windSpeed = 30, .windDirection = 2});
    // 127 feet, at 91 feet a second and 15 degrees up, take 1.45 seconds.
    EXPECT_EQ(peg.pointAt(43), Vec3(second, feet(4)));
    EXPECT_EQ(peg.catchPoint(), second);
    EXPECT_GT(peg.groundStep(), 43);

    // At 50 feet a second a ball carries 77 feet at most.
    EXPECT_NEAR(thrown(50, second).catchPoint().y, feet(77), feet(1));
    EXPECT_EQ(thrown(50, {}).catchPoint(), Vec2());
}

TEST(Flight, ADeflectedBallHasLandedAndCannotBeCaughtAtOnce)
{
    const TestPark park;
    Random random(7);
    for (const Deflection kind :
         {Deflection::Untouched, Deflection::Glancing, Deflection::Dropped, Deflection::Bobbled, Deflection::Booted}) {
        Projectile ball = hit(120, 8);
        // Two thirds of a second leaves this drive still in the air, so it is the deflection that
        // makes it count as landed.
        for (int step = 0; step < 20; ++step)
            ball.step();
        const Vec2 glove = ball.position();
        ball.deflect(kind, wrap16(HalfTurn), {{}, park}, random);

        EXPECT_TRUE(ball.hasLanded());
        FlightWalk walk(ball);
        walk.nextCatchable();
        // The first point at which a fielder may take the ball again comes half a second after the
        // touch.
        EXPECT_EQ(walk.steps(), 15);
        const int onward = ball.endPoint().y - glove.y;
        // This rests on the order of the kinds: those before Dropped carry on outward, those after
        // it come back toward the plate.
        if (kind == Deflection::Dropped)
            EXPECT_LE(AbsInt(onward), 1);
        else
            EXPECT_EQ(onward > 0, kind < Deflection::Dropped) << "a bobble goes the way that the fielder faces";
    }
}

TEST(Flight, AGoodFielderJudgesAFlyRightSooner)
{
    const Projectile fly = hit(140, 35);
    const auto misjudged = [&](int skill) { return fly.judgedLandingPoint(skill).y - fly.catchPoint().y; };
    EXPECT_GT(misjudged(0), feet(100)) << "he allows nothing for the air";
    EXPECT_NEAR(misjudged(50), misjudged(0) / 2.0, 1);
    EXPECT_EQ(misjudged(100), 0);
}

TEST(Flight, AReplayHoldsThePathOnlyWhenItIsNew)
{
    Projectile ball = hit(30, -10);
    MemBuf tape;
    tape.allocate(8000);
    ASSERT_TRUE(ball.savePath(tape));
    const int withPath = tape.position();
    // A leading byte and seven four-byte steps make the 29, and each point of the path takes 12
    // more.
    EXPECT_EQ(withPath, 29 + 12 * (ball.lastStep() + 1));
    ball.step();
    ASSERT_TRUE(ball.savePath(tape) && ball.saveState(tape));
    // The path has not changed since the first save, so the second takes 5 bytes without points,
    // and the state takes 30.
    EXPECT_EQ(tape.position(), withPath + 5 + 30);

    Projectile replayed;
    tape.rewind();
    // Loading must follow the order of saving: the full path, the short record, then the state.
    ASSERT_TRUE(replayed.loadPath(tape) && replayed.loadPath(tape) && replayed.loadState(tape));
    EXPECT_EQ(replayed.position(), ball.position());
    EXPECT_EQ(replayed.stepsToLanding(), ball.stepsToLanding());
    EXPECT_EQ(replayed.pointAt(replayed.lastStep()).xy(), ball.endPoint());

    // The current step, the last, and the five at which something happens, each just outside the longest path.
    for (int field = 0; field < 7; ++field) {
        for (const std::int32_t step : {field < 2 ? -1 : -2, Projectile::MaxPathPoints}) {
            MemBuf damaged;
            damaged.allocate(tape.size());
            damaged.write(tape.bytes());
            // Field 0 starts at byte 1, after the leading byte, and field 6 at byte 25, just
            // before the points. A new copy each time leaves a single field wrong.
            damaged.setPosition(1 + 4 * field);
            damaged.put(step);
            damaged.rewind();
            EXPECT_FALSE(replayed.loadPath(damaged)) << field << ": " << step;
        }
    }
}

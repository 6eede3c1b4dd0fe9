/*
 * Checks how a pitch is chosen, thrown and flown. The path and flight tests build a path from one
 * fixed hand point and compare single points, crossings or tick counts with worked numbers. The
 * tests of selection and delivery draw at random, so they repeat the draw over many trials, each
 * with a seed worked out from its number, and compare shares or sets of outcomes. A run therefore
 * gives the same numbers each time, and the tolerances cover only the distance between a sample
 * and the true odds.
 */
#include "modules/KDSim/pitchbat/pitching/Delivery.h"
#include "modules/KDSim/pitchbat/pitching/PitchFlight.h"
#include "modules/KDSim/pitchbat/pitching/PitchPath.h"
#include "modules/KDSim/pitchbat/rules/Players.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace ballpark {
namespace {

// Across, depth and height of the hand. The depth of 1800 is where each path here begins, so
// asking a path for its point at depth 1800 should give this point back.
constexpr Vec3 Overhand = {-45, 1800, 200};
// Enough for the tolerance of 3 points used on shares: at 40 percent the standard error over 2000
// draws is about 1.1 points. Fewer trials would need wider tolerances.
constexpr int Trials = 2000;

// The aim is in the steps of the strike zone, not in units of the field; targetOf turns it into a
// point, as {3, -3} into (20, 10, 78).
PitchPath pathOf(PitchType type, Vec2 aim, bool isMirrored = false, int mph = 90)
{
    return {type, mph, isMirrored, 10, Overhand, targetOf(aim)};
}

TEST(PitchPath, RunsFromTheHandToTheTargetUnderAnArc)
{
    const PitchPath path = pathOf(Fastball, {3, -3});
    EXPECT_EQ(path.speed(), 132);
    EXPECT_LE(path.pointAtDepth(1800).distanceTo(Overhand), 1);
    // A depth behind the hand is held at the hand, so callers may ask for too large a depth.
    EXPECT_EQ(path.pointAtDepth(9999), path.pointAtDepth(1800));
    EXPECT_EQ(path.target(), Vec3(20, 10, 78));
    EXPECT_LE(path.pointAtDepth(10).distanceTo(path.target()), 2);
    // Halfway down from 200 to 78, and (200 - 132) / 4 above that.
    EXPECT_EQ(path.pointAtDepth(895), Vec3(-13, 895, 139 + 17));
    // At 150 mph the arc turns negative. If speed grows in proportion to mph, the pitch moves 220
    // units a tick, and (200 - 220) / 4 is -5, which puts it at 134, below the straight line's
    // 139.
    EXPECT_LT(pathOf(Fastball, {3, -3}, false, 150).pointAtDepth(895).z, 139);
}

// The bow is measured as the difference from a fastball with the same speed and aim, so that the
// arc they share cancels out and only the break is left.
TEST(PitchPath, BreaksByItsTypeAndTheOtherWayForALeftHander)
{
    const struct {
        PitchType type;
        int across;
        int up;
    } cases[] = {{Changeup, 0, 0}, {Curveball, -15, 15}, {Slider, -16, 16}, {Screwball, 15, 15}, {Sinker, 0, 15}};
    const PitchPath straight = pathOf(Fastball, {});
    for (const auto& [type, across, up] : cases) {
        SCOPED_TRACE(PitchTypeNames[type]);
        const Vec3 bow = pathOf(type, {}).pointAtDepth(700) - straight.pointAtDepth(700);
        EXPECT_NEAR(bow.x, across, 1);
        EXPECT_NEAR(bow.z, up, 1);
        // Mirroring turns only the sideways part of the bow. The upward part must stay as it is,
        // or a left-hander's curve would also drop differently.
        EXPECT_EQ(pathOf(type, {}, true).pointAtDepth(700), straight.pointAtDepth(700) + Vec3(-bow.x, 0, bow.z));
        EXPECT_LE(pathOf(type, {}).pointAtDepth(11).distanceTo(straight.pointAtDepth(11)), 3);
    }
}

// The right-handed batter stands on the side of negative x and the left-handed one on the other.
// The same aim of {-10, -5} therefore hits the first in the lower body and misses the second
// altogether.
TEST(PitchPath, KnowsWhatItGoesThrough)
{
    const struct {
        Vec2 aim;
        Hand batter;
        bool zone, lowerBody, upperBody;
    } cases[] = {
        {{0, 0}, Hand::Right, true, false, false},    {{6, 0}, Hand::Left, false, false, false},
        {{-10, -5}, Hand::Right, false, true, false}, {{-10, -5}, Hand::Left, false, false, false},
        {{11, 6}, Hand::Left, false, false, true},    {{0, -9}, Hand::Right, false, false, false},
    };
    for (const auto& [aim, batter, zone, lowerBody, upperBody] : cases) {
        const PitchPath::Crossings crossed = pathOf(Fastball, aim).crossings(batter);
        EXPECT_EQ(std::tie(crossed.zone, crossed.lowerBody, crossed.upperBody), std::tie(zone, lowerBody, upperBody))
            << aim.x << ", " << aim.y;
    }
}

// Aims far below the zone and walks the last 200 units one at a time, since a dip below zero could
// lie between two coarser samples. ASSERT stops at the first bad depth instead of reporting each
// that follows.
TEST(PitchPath, NeverGoesUnderground)
{
    const PitchPath inTheDirt = pathOf(Sinker, {0, -17});
    for (int depth = 200; depth >= PitchPath::EndDepth; --depth)
        ASSERT_GE(inTheDirt.pointAtDepth(depth).z, 0);
}

/// The bat reaches as many ticks past the plate as short of it, so each must be counted alike.
TEST(PitchFlight, CountsTheTicksToThePlateAndPastItOneByOne)
{
    // A 90 mph fastball moves 132 units a tick, and 1790 units from the hand to the plate take it 13 ticks; at 80 and
    // 50 percent of that speed, 105 units a tick take 17, and 66 take 27.
    const struct {
        int speedPercent;
        // Whole ticks, with the fraction dropped: 1790 / 132 is 13.56 and counts as 13.
        int ticksToPlate;
    } cases[] = {{100, 13}, {80, 17}, {50, 27}};
    for (const auto& [speedPercent, ticksToPlate] : cases) {
        SCOPED_TRACE(speedPercent);
        PitchFlight flight;
        flight.start(pathOf(Fastball, {}), Hand::Right, speedPercent);
        flight.beginFlight();
        // The count is first compared after this update, so the loop expects the full number at
        // tick 0. For the fastball it expects 0 at tick 13 and negative counts from there until
        // the flight ends.
        flight.update();
        for (int tick = 0; !flight.hasEnded(); ++tick) {
            ASSERT_EQ(flight.ticksToPlate(), ticksToPlate - tick);
            flight.update();
        }
    }
}

// An aim is valued by the location closest to it, however far outside it lies. The last two cases
// sit on either side of a boundary: with locations 3 steps apart, -2 is nearer to -3 and -1 is
// nearer to 0.
TEST(StrikeZone, ValuesAnAimOutsideItAsTheNearestLocation)
{
    EXPECT_EQ(LocationValueAtAim(Curveball, {40, -40}, Hand::Right, Hand::Right), GoodSpot);
    EXPECT_EQ(LocationValueAtAim(Curveball, {-40, -40}, Hand::Right, Hand::Right), PoorSpot);
    EXPECT_EQ(LocationValueAtAim(Curveball, {-40, -2}, Hand::Right, Hand::Left), GoodSpot);
    EXPECT_EQ(LocationValueAtAim(Curveball, {-40, -1}, Hand::Right, Hand::Left), FairSpot);
}

TEST(Repertoire, HoldsTheFourBestUsablePitches)
{
    // A rating of 30 is enough and 29 is not. Of five usable pitches the lowest is dropped, and
    // equal ratings are put in a fixed order whatever the order given. The primary pitch need not
    // be the best, as the Sinker of 40 shows beside a Curveball of 80. A pitcher with nothing
    // usable still gets a Fastball, so a repertoire is not empty.
    const struct {
        RosterEntry pitcher;
        std::vector<PitchType> pitches;
        PitchType primary;
    } cases[] = {
        {pitcherWith({{Curveball, 60}, {Fastball, 60}, {Slider, 29}}), {Fastball, Curveball}, Fastball},
        {pitcherWith({{Curveball, 80}, {Changeup, 50}, {Slider, 50}, {Sinker, 40}, {Fastball, 30}}),
         {Curveball, Slider, Changeup, Sinker},
         Sinker},
        {pitcherWith({{Knuckleball, 70}, {Fastball, 40}}), {Knuckleball, Fastball}, Knuckleball},
        {pitcherWith({{Slider, 30}}), {Slider}, Slider},
        {pitcherWith({{Slider, 10}}), {Fastball}, Fastball},
    };
    for (const auto& [pitcher, pitches, primary] : cases) {
        const Repertoire repertoire = buildRepertoire(pitcher.skills);
        EXPECT_EQ(std::vector(repertoire.pitches().begin(), repertoire.pitches().end()), pitches);
        EXPECT_EQ(repertoire.primaryPitch, primary);
    }
}

// Gives each test one pitcher and his selection, and counts outcomes over many seeded draws. The
// members are initialised in the order in which they are declared, and each of the later ones
// takes earlier ones, so that order must be kept.
class Selection : public testing::Test {
protected:
    /// How often each outcome comes up, in percent.
    template <class Draw>
    auto sharesOf(Draw draw)
    {
        // The key is whatever type the draw returns, so one helper serves objectives, pitch types
        // and plain flags.
        std::map<decltype(draw(selection)), double> shares;
        for (int trial = 0; trial < Trials; ++trial) {
            // Seeding for each trial keeps it independent of how many random numbers the trials
            // before it used up.
            random.seed(seedOfTrial(trial));
            shares[draw(selection)] += 100.0 / Trials;
        }
        return shares;
    }

    // All three pitches are good enough for the repertoire, and their ratings add up to 170. With
    // the 50 extra for the primary pitch that makes the 220 used below.
    RosterEntry pitcher = pitcherWith({{Curveball, 100}, {Fastball, 40}, {Changeup, 30}});
    Repertoire repertoire = buildRepertoire(pitcher.skills);
    Random random;
    PitchSelection selection{pitcher, repertoire, random};
};

TEST_F(Selection, ExperienceAndPowerShiftTheObjective)
{
    using enum PitchObjective;
    EXPECT_EQ(objectiveShift(12, 9, 20), 15);
    EXPECT_EQ(objectiveShift(0, 2, 99), -7);

    // FastCenter goes in as the previous objective. It is not among the two outcomes at shift 0,
    // so when it turns up at another shift it must have been carried over.
    const auto atShift = [&](int shift) {
        return sharesOf([&](PitchSelection& choice) { return choice.chooseObjective({0, 0}, shift, FastCenter); });
    };
    EXPECT_NEAR(atShift(0)[Outside], 40, 3);
    EXPECT_EQ(atShift(0).size(), 2U);
    EXPECT_NEAR(atShift(-10)[Establish], 10, 3);
    // A shift of 15 pushes the top 15 percent of the draws beyond the last objective.
    EXPECT_NEAR(atShift(15)[FastCenter], 15, 3) << "past the end, the previous objective stays";
}

TEST_F(Selection, TheObjectiveDecidesTheTypeAndThePlace)
{
    using enum PitchObjective;
    EXPECT_EQ(selection.choosePitchType(Best), Curveball);
    EXPECT_EQ(selection.choosePitchType(FastCenter), Fastball);
    // The primary pitch counts 50 more: 90 of 220.
    EXPECT_NEAR(sharesOf([](PitchSelection& choice) { return choice.choosePitchType(Plus); })[Fastball], 41, 3);

    // Gathers the distinct aims through the captured set and ignores the shares. The lambda
    // returns a flag only because sharesOf needs something to count, and the aims are stored as
    // pairs because a set needs an ordering.
    const auto placesFor = [&](PitchObjective objective, Hand batter) {
        std::set<std::pair<int, int>> places;
        sharesOf([&](PitchSelection& choice) {
            const Vec2 aim = choice.chooseLocation(objective, Curveball, batter);
            return places.emplace(aim.x, aim.y).second;
        });
        return places;
    };
    using Places = std::set<std::pair<int, int>>;
    EXPECT_EQ(placesFor(Outside, Hand::Right), (Places{{6, 0}, {0, -6}, {6, -6}}));
    EXPECT_EQ(placesFor(Best, Hand::Left), (Places{{-3, 0}, {3, -3}, {0, -3}, {-3, -3}}));
    // Checks only that this one place can come up, not the whole set as the other cases do.
    EXPECT_EQ(placesFor(Plus, Hand::Left).count({3, 0}), 1U);
    EXPECT_EQ(placesFor(BestCenter, Hand::Right), (Places{{0, 0}}));
}

// Both the shared generator and the local one start from the trial's number, so a pitch does not
// depend on those before it or on an earlier test.
std::vector<Delivery> throwMany(const RosterEntry& pitcher, PitchCall call)
{
    std::vector<Delivery> pitches;
    for (int trial = 0; trial < Trials; ++trial) {
        Random random(theRandom.seed(seedOfTrial(trial)));
        pitches.push_back(deliverPitch(pitcher, call, random));
    }
    return pitches;
}

TEST(Delivery, EffortAndFatigueChangeTheSpeed)
{
    RosterEntry pitcher = pitcherWith({{Fastball, 100}});
    pitcher.today.armStrength = 80;
    pitcher.today.movement = 200;
    // Each case yields exactly two speeds, the slowest and one more. Comparing whole sets proves
    // both that the spread occurs and that nothing falls outside it. Against a warm, normal pitch,
    // a hard one gains 5 mph and an exhausted pitcher loses 6.
    const struct {
        Warmth warmth;
        PitchEffort effort;
        int slowest;
    } cases[] = {{Warmth::Warm, PitchEffort::Normal, 94},
                 {Warmth::Warm, PitchEffort::Hard, 99},
                 {Warmth::Tired, PitchEffort::Soft, 86},
                 {Warmth::Exhausted, PitchEffort::Normal, 88}};
    for (const auto& [warmth, effort, slowest] : cases) {
        pitcher.status.warmth = warmth;
        std::set<int> speeds;
        for (const Delivery& pitch : throwMany(pitcher, {Fastball, {}, effort}))
            speeds.insert(pitch.mph);
        EXPECT_EQ(speeds, (std::set{slowest, slowest + 1}));
    }
}

TEST(Delivery, ControlDecidesHowOftenAndHowFarHeMisses)
{
    const auto missesOf = [](int control) {
        RosterEntry pitcher = pitcherWith({{Fastball, 100}});
        pitcher.today.control = control;
        std::vector<Delivery> pitches = throwMany(pitcher, {Fastball, {3, 3}});
        // Pitches that went where they were planned are removed, so the size of the result is the
        // number of misses.
        std::erase_if(pitches, [](const Delivery& pitch) { return pitch.aim == pitch.plannedAim; });
        return pitches;
    };
    const std::vector<Delivery> sharp = missesOf(100);
    EXPECT_LT(sharp.size(), Trials / 10U);
    EXPECT_TRUE(std::ranges::none_of(sharp, &Delivery::isWild));
    const std::vector<Delivery> wild = missesOf(10);
    // More than two thirds of 2000 means at least 1334 misses, against fewer than 200 for the
    // sharp pitcher.
    EXPECT_GT(wild.size(), Trials * 2U / 3);
    EXPECT_TRUE(std::ranges::any_of(wild, &Delivery::isWild));
}

TEST(Delivery, ACurveThatHangsStaysUpAndFliesLikeASinker)
{
    RosterEntry pitcher = pitcherWith({{Curveball, 100}});
    // With this much control he is expected not to miss at all, so a changed aim can come only
    // from the hanging curve.
    pitcher.today.control = 200;
    pitcher.player.throws = Hand::Left;
    int hanging = 0;
    int flat = 0;
    for (const Delivery& pitch : throwMany(pitcher, {Curveball, {0, -3}})) {
        ASSERT_EQ(pitch.breakOffset, Vec2(-3, -5));
        // Only a curve that flies as a sinker has its aim moved, by 3 steps up and 3 across. One
        // that hangs but keeps its own path stays on the planned aim.
        ASSERT_EQ(pitch.aim, pitch.pathType == Sinker ? Vec2(3, 0) : Vec2(0, -3));
        hanging += pitch.isHanging;
        flat += pitch.pathType == Sinker;
    }
    // Half of the curves hang, about 1000, and half of those fly flat, about 500. Each count may
    // be off by 100.
    EXPECT_NEAR(hanging, Trials / 2.0, Trials / 20.0);
    EXPECT_NEAR(flat, hanging / 2.0, Trials / 20.0);
}

} // namespace
} // namespace ballpark

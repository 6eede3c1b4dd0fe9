/*
 * Checks the batter's side of a pitch in the order in which it happens: how ratings are scaled for
 * the situation, how he judges the pitch, where the bat meets it and how the ball leaves. The
 * judgement tests share a fixture that holds one pitch, which a test alters before it runs many
 * trials and looks at percentages. The contact tests call their functions directly with a fixed
 * fastball. Randomness is seeded in the tests that count or average, so their results can be
 * repeated. The last test checks the text that introduces a batter or a pitcher.
 */
#include "modules/KDSim/pitchbat/Introductions.h"
#include "modules/KDSim/pitchbat/batting/BatContact.h"
#include "modules/KDSim/pitchbat/batting/Judgement.h"
#include "modules/KDSim/pitchbat/rules/Players.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace ballpark {
namespace {

// A multiple of 100, so that ten trials make exactly one percent.
constexpr int Trials = 1000;

TEST(Hitter, ASwitchHitterTurnsRoundAndTheSplitsScaleHisRatings)
{
    RosterEntry batter;
    batter.skills.values.fill(50);
    batter.player.bats = Hand::Switch;
    EXPECT_EQ(hitterFacing(batter, Hand::Left).side, Hand::Right);
    EXPECT_EQ(hitterFacing(batter, Hand::Right).side, Hand::Left);

    batter.skills.at(Skill::AtHome) = 80;
    batter.skills.at(Skill::ScoringPosition) = 90;
    RosterEntry pitcher = pitcherWith({});
    // A high rating of the pitcher works against the batter: the last row adds two shares worth
    // only 50 together, and contact drops from 58 to 52. The quotients are cut off and not
    // rounded, as 470 / 8 is 58.75 and gives 58.
    pitcher.skills.at(Skill::PitcherCloseAndLate) = 100;
    const struct {
        Splits splits;
        int contact;
    } cases[] = {{{}, 45},                   // 270 / 6
                 {{true, false, false}, 55}, // 330 / 6
                 {{true, true, false}, 58},  // 470 / 8
                 {{true, true, true}, 52}};  // 520 / 10
    for (const auto& [splits, contact] : cases)
        EXPECT_EQ(scaledBySplits(AverageHitter, batter.skills, pitcher, splits).contact, contact);
}

/// Unless a test dulls him, this batter cannot be fooled.
class AtThePlate : public testing::Test {
protected:
    // Each trial has its own seed, and the same seeds come back at every call. Two calls therefore
    // differ only through what the test changed in between, not through luck.
    std::vector<Swing> judgeMany()
    {
        std::vector<Swing> swings;
        for (int trial = 0; trial < Trials; ++trial) {
            Random random(theRandom.seed(seedOfTrial(trial)));
            swings.push_back(judgePitch(pitch, random));
        }
        return swings;
    }

    template <class Test>
    int percentThat(Test test)
    {
        // The division cuts off, so 100 means that every one of the 1000 swings passed, while 0
        // still allows up to nine that did.
        return static_cast<int>(std::ranges::count_if(judgeMany(), test)) * 100 / Trials;
    }

    // The order of these members matters: the repertoire is built from the pitcher, and the pitch
    // is put together from all those above it. Tests change the hitter, the pitcher or the
    // delivery afterwards and expect the pitch to follow.
    Hitter hitter = AverageHitter;
    RosterEntry pitcher = pitcherWith({{Fastball, 30}});
    Repertoire repertoire = buildRepertoire(pitcher.skills);
    Delivery delivery = {.plannedAim = {}, .aim = {}, .breakOffset = {}, .mph = 94};
    PitchFaced pitch = {.hitter = hitter,
                        .pitcher = pitcher,
                        .repertoire = repertoire,
                        .delivery = delivery,
                        .count = {},
                        .chosenLocation = {}};
};

TEST_F(AtThePlate, HisApproachFollowsTheCount)
{
    const struct {
        Count count;
        Vec2 aim;
        bool hangs;
        int swings;
    } cases[] = {
        {{0, 2}, {4, 4}, false, 100}, // he protects the plate,
        {{0, 2}, {6, 0}, false, 0},   // but never against a sure ball
        {{3, 0}, {4, 4}, false, 0},   // ahead, he waits for his pitch
        {{2, 0}, {4, 4}, true, 42},   // or a mistake: discipline 80 - 5 - 10, and 10 less if he looked near it
        {{1, 1}, {4, 4}, true, 100},  {{0, 1}, {4, 4}, false, 4},
    };
    for (const auto& [count, aim, hangs, swings] : cases) {
        pitch.count = count;
        delivery.aim = aim;
        delivery.isHanging = hangs;
        // Rows of 0 and 100 must match exactly, since there he has no choice to make. The others
        // are matters of chance and may be off by 5.
        EXPECT_NEAR(percentThat(std::mem_fn(&Swing::willSwing)), swings, swings % 100 == 0 ? 0 : 5)
            << count.balls << "-" << count.strikes;
    }

    pitch.count = {3, 0};
    // The last row left the delivery not hanging, so it is the place in the middle of the zone
    // that makes him swing at 3-0.
    delivery.aim = {};
    EXPECT_EQ(percentThat([](const Swing& swing) { return swing.willSwing && swing.mode == SwingMode::Power; }), 100);
}

TEST_F(AtThePlate, SignsOverruleHimButHeHoldsUpOnABall)
{
    pitch.sign = BattingSign::Take;
    EXPECT_EQ(percentThat(std::mem_fn(&Swing::willSwing)), 0);

    pitch.sign = BattingSign::Bunt;
    EXPECT_EQ(percentThat([](const Swing& swing) { return swing.willSwing && swing.isBunt() && swing.speed == 0; }),
              100);

    pitch.sign = BattingSign::HitAndRun;
    delivery.aim = {12, 3};
    // A held check leaves willSwing true, so willSwing alone does not tell that he offered at the
    // pitch; check has to be read with it.
    EXPECT_EQ(percentThat([](const Swing& swing) { return swing.willSwing && swing.check == CheckSwing::Held; }), 100);
}

TEST_F(AtThePlate, APoorEyeMisjudgesAGoodBreakingBall)
{
    // The aim is captured by reference and stays in the middle throughout, so any other location
    // is a misjudgement.
    const auto misjudges = [&](const Swing& swing) { return swing.location != delivery.aim; };
    EXPECT_EQ(percentThat(misjudges), 0);

    hitter.contact = 10;
    pitcher = pitcherWith({{Curveball, 95}, {Fastball, 90}});
    // The repertoire does not follow the pitcher by itself and has to be built again whenever his
    // pitches change.
    repertoire = buildRepertoire(pitcher.skills);
    delivery.type = Curveball;
    delivery.breakOffset = {3, -5};
    // The sign keeps him from swinging, but he still judges where the pitch is going, and that is
    // all that is counted here.
    pitch.sign = BattingSign::Take;
    EXPECT_GT(percentThat(misjudges), 35);
    // The aim less the break: 0 - 3 is -3 and 0 + 5 is 5. He looks for the ball where it would be
    // if it did not break.
    EXPECT_GT(percentThat([](const Swing& swing) { return swing.location == Vec2(-3, 5); }), 8)
        << "taken for a fastball";
}

TEST_F(AtThePlate, TheSwingIsShapedByTheManTheModeAndThePitch)
{
    pitch.level = ControlLevel::Standard;
    hitter.pull = 60;
    hitter.groundFly = 30;
    const struct {
        Hand side;
        SwingMode mode;
        Vec2 aim;
        int mph;
        SwingHeight height;
        SwingReach reach;
        Angles3 angles;
        int speed;
    } cases[] = {
        // 6.3 degrees up, and 4 toward left field.
        {Hand::Right, SwingMode::Normal, {1, -1}, 94, SwingHeight::Middle, SwingReach::Middle, {1146, 0, 728}, 66},
        {Hand::Right, SwingMode::Power, {2, 2}, 104, SwingHeight::High, SwingReach::Outside, {1510, 0, 1820}, 60},
        {Hand::Left, SwingMode::Normal, {2, -2}, 74, SwingHeight::Low, SwingReach::Inside, {782, 0, -728}, 83},
    };
    // Angles run at about 182 units to the degree, so 1146 is 6.3 degrees and 1820 is 10. Sides
    // are the batter's own: an aim of 2 across is outside to the right-hander and inside to the
    // left-hander, and the same pull of 728 changes its sign.
    for (const auto& expected : cases) {
        hitter.side = expected.side;
        pitch.chosenMode = expected.mode;
        delivery.aim = expected.aim;
        delivery.mph = expected.mph;
        const Swing swing = judgeMany().front();
        EXPECT_FALSE(swing.willSwing) << "that is the person's decision";
        EXPECT_EQ(std::tie(swing.height, swing.reach, swing.angles, swing.speed),
                  std::tie(expected.height, expected.reach, expected.angles, expected.speed));
    }
}

constexpr Delivery Heater = {.plannedAim = {}, .aim = {}, .breakOffset = {}, .mph = 90};

// The fastball above is aimed at the middle, so the location given here is at once the error that
// the batter makes.
Swing swingAt(Vec2 location, int timingError = 0)
{
    return {.mode = SwingMode::Normal, .location = location, .timingError = timingError, .angles = {}, .speed = 70};
}

TEST(BatContact, WhereOnTheBatDependsOnHowFarHeMisjudgedIt)
{
    using Spots = std::set<std::optional<BatSpot>>;
    const struct {
        Swing swing;
        int batSize;
        Spots spots;
    } cases[] = {
        {swingAt({0, 0}, 11), 100, {BatSpot::Sweet}},
        {swingAt({4, 0}), 100, {BatSpot::Dull}},
        {swingAt({4, 0}, 11), 100, {BatSpot::Dull, BatSpot::Handle}},
        {swingAt({-2, 0}, -11), 100, {BatSpot::End, std::nullopt}},
        {swingAt({-3, 0}), 100, {std::nullopt}},
        {swingAt({0, 2}), 100, {std::nullopt}},
        {swingAt({-3, 2}), 500, {BatSpot::Sweet}},
        {swingAt({0, 0}, 30), 500, {std::nullopt}}, // the bat has gone right round
    };
    // Seeded once for the whole table, so the rows draw from one running sequence, and moving a
    // row changes the draws of those after it.
    theRandom.seed(seedOfTrial(0));
    for (const auto& [swing, batSize, spots] : cases) {
        Spots found;
        for (int trial = 0; trial < 200; ++trial) {
            const std::optional<BatContact> contact = meetBall(swing, Heater, batSize);
            found.insert(contact ? std::optional(contact->spot) : std::nullopt);
        }
        // The sets must be equal: each spot listed has to turn up at least once in 200 tries, a
        // miss included, and no other may.
        EXPECT_EQ(found, spots) << swing.location.x << ", " << swing.location.y;
    }
}

TEST(BatContact, TheBallLeavesAsTheBatMeetsIt)
{
    const BatContact square = {.angles = {angleFromDegrees(5), 0, 0}, .power = 70};
    const BallLaunch drive = launchBall(square, 0, Heater);
    // Head on: the bat's 70 mph, and 45% of the pitch's 90.
    EXPECT_NEAR(drive.speed, launchSpeedOf(110), 4);
    EXPECT_NEAR(drive.direction.pitch, angleFromDegrees(5), 100);
    EXPECT_NEAR(drive.direction.heading, 0, 100);

    const BallLaunch fly = launchBall(square, angleFromDegrees(20), Heater);
    const BallLaunch grounder = launchBall(square, angleFromDegrees(-20), Heater);
    // The ball climbs more than the bat's 5 degrees and the offset of 20 together, and the
    // grounder likewise goes down by more than 5 - 20.
    EXPECT_GT(fly.direction.pitch, angleFromDegrees(25));
    EXPECT_LT(grounder.direction.pitch, angleFromDegrees(-15));
    EXPECT_LT(fly.speed, drive.speed);
    // A negative product says only that the two spins are opposed, whichever sign stands for
    // backspin.
    EXPECT_LT(fly.spin.x * grounder.spin.x, 0) << "backspin and topspin";

    const BatContact early = {.angles = {0, 0, angleFromDegrees(15)}, .power = 70};
    EXPECT_GT(launchBall(early, 0, Heater).direction.heading, angleFromDegrees(25));
}

TEST(BatContact, FlyBallMenGetUnderItMore)
{
    const auto meanOffset = [](int groundFly) {
        // The same seed for each rating gives all three means the same draws, which is why they
        // can be compared to within 5 units.
        theRandom.seed(seedOfTrial(1));
        int sum = 0;
        for (int trial = 0; trial < Trials; ++trial)
            sum += drawLaunchOffset(SwingMode::Normal, groundFly);
        return sum / Trials;
    };
    const int neutral = meanOffset(50);
    EXPECT_NEAR(neutral, angleFromDegrees(12), angleFromDegrees(3));
    // Ten points of rating move the mean a tenth of the way to straight up or straight down. From
    // 12 degrees, 40 gives 12 + 78 / 10 = 19.8 and 60 gives 12 - 102 / 10 = 1.8.
    EXPECT_NEAR(meanOffset(40), neutral + (QuarterTurn - neutral) / 10.0, 5);
    EXPECT_NEAR(meanOffset(60), neutral - (QuarterTurn + neutral) / 10.0, 5);
}

TEST(Introductions, GiveTheSeasonsNumbersUntilThereAreTodays)
{
    RosterEntry man;
    man.player.lastName = "Okafor";
    man.season.batting = {.atBats = 297, .hits = 99, .homeRuns = 12, .runs = 40, .runsBattedIn = 51, .strikeouts = 30};
    man.game.batting = {.atBats = 3, .hits = 0};
    EXPECT_EQ(batterIntroduction(man, "Denver", false),
              "Okafor batting for Denver\r\n  0.330, 99-297, 40 R, 12 HR\r\n  51 RBI, 30 K\r\n");
    EXPECT_EQ(batterIntroduction(man, "Denver", true), "Okafor batting for Denver\r\n  0.330, 0-3\r\n");

    man.season.pitching = {.wins = 7, .losses = 2, .outs = 200, .earnedRuns = 23, .walks = 18};
    man.game.pitching = {.outs = 4, .strikeouts = 2};
    // 200 outs are 66 innings and 2 outs, written 66.2, and 23 x 27 / 200 gives the 3.10. Today's
    // outs are already set, yet the season is shown, because his pitch count is still zero.
    EXPECT_EQ(pitcherIntroduction(man, "Denver"),
              "Okafor pitching for Denver\r\n  7-2, 3.10 ERA, 66.2 IP\r\n  23 ER, 18 BB\r\n");
    man.status.pitchCount = 19;
    // With pitches thrown today's numbers take over: 4 outs are 1.1 innings. Runs and walks, which
    // stand at zero, are left out of the text.
    EXPECT_EQ(pitcherIntroduction(man, "Denver"), "Okafor pitching for Denver\r\n  19 PT, 1.1 IP\r\n  2 K\r\n");
}

} // namespace
} // namespace ballpark

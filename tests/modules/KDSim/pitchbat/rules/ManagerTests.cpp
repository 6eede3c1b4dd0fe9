/*
 * Checks the odds that computer managers give to their plays, and what becomes of a pitch that the
 * catcher does not hold. Each row of a table starts from the same average situation, changes a few
 * fields of it and names the exact chance expected, so neighbouring rows show what one change is
 * worth. The chances are worked out from the situation alone, without a draw. The loose pitch does
 * depend on luck and is counted over many seeded trials.
 */
#include "modules/KDSim/pitchbat/fielding/LoosePitch.h"
#include "modules/KDSim/pitchbat/managers/Outlook.h"
#include "modules/KDSim/pitchbat/rules/Players.h"

#include "engine/Utility/random/Random.h"

#include <functional>
#include <gtest/gtest.h>

namespace ballpark {
namespace {

/// Average men in a tied first inning. `bases` is as a scorer has it: "1-3".
Outlook gameWith(std::string_view bases)
{
    Outlook game;
    game.batter = game.onDeck = AverageHitter;
    game.pitcherHold = game.pitcherFielding = 50;
    game.pitcherInStretch = true;
    for (const Base base : {FirstBase, SecondBase, ThirdBase}) {
        // The base serves as an index into the text, so the text needs three characters. Which
        // digit stands there is not looked at: anything but a dash puts a man on that base.
        if (bases[base] != '-')
            game.runners[base] = Outlook::Runner{.speed = 50};
    }
    return game;
}

// Sets the inning and the flag together, since these tests fill in the situation by hand and
// nothing here derives one from the other. The lead is that of the side at bat, negative when it
// is behind.
void makeLate(Outlook& game, int lead)
{
    game.inning = 9;
    game.isCloseAndLate = true;
    game.lead = lead;
}

void makeWeak(Outlook& game)
{
    game.batter.contact = game.batter.power = 10;
}

// An empty change leaves the average situation as it is.
struct Case {
    const char* bases;
    std::function<void(Outlook&)> change;
    int chance;
};

void expectChances(const std::function<int(const Outlook&)>& chanceOf, std::initializer_list<Case> cases)
{
    int row = 0;
    for (const auto& [bases, change, chance] : cases) {
        // Made afresh for each row, so that no change reaches the next one.
        Outlook game = gameWith(bases);
        // Calling an empty std::function throws, and rows with no change have one.
        if (change)
            change(game);
        EXPECT_EQ(chanceOf(game), chance) << "row " << row;
        ++row;
    }
}

// One point faster than the man of speed 80 in the table below, and with a longer lead.
constexpr Outlook::Runner Flier = {.speed = 81, .leadState = 3};

// clang-format off
TEST(OffensiveManager, Steals)
{
    // The base ahead must be open: a man on second brings the chance from 5 to 0, while one on
    // third does not stop the steal of second.
    expectChances([](const Outlook& game) { return stealChance(game, FirstBase); }, {
        {"1--", {}, 5},
        {"12-", {}, 0},
        {"1--", [](Outlook& game) { game.runners[FirstBase] = Outlook::Runner{.speed = 80}; }, 25},
        {"1-3", [](Outlook& game) { game.runners[FirstBase] = Flier; game.count = {3, 2}; game.pitcherHold = 19; }, 65},
        {"1--", [](Outlook& game) { game.runners[FirstBase] = Flier; game.outs = 2; makeWeak(game); }, 5},
        {"1--", [](Outlook& game) { game.runners[FirstBase] = Flier; game.lead = -3; }, 0},
        {"1--", [](Outlook& game) { game.runners[FirstBase] = Flier; game.isStealingAllowed = false; }, 0},
    });
    // The same rule one base on: with third taken even this runner has no chance.
    expectChances([](const Outlook& game) { return stealChance(game, SecondBase); }, {
        {"12-", [](Outlook& game) { game.runners[SecondBase] = Flier; }, 5},
        {"-2-", [](Outlook& game) { game.runners[SecondBase] = Flier; game.outs = 1; game.pitcherHand = Hand::Left; }, 30},
        {"-23", [](Outlook& game) { game.runners[SecondBase] = Flier; }, 0},
    });
}

TEST(OffensiveManager, MovesRunnersAlong)
{
    expectChances(hitAndRunChance, {
        {"1--", {}, 15},
        {"1--", [](Outlook& game) { game.count = {3, 2}; game.batter.contact = 75; game.lead = 1; }, 30},
        {"1--", [](Outlook& game) { game.batter.side = Hand::Left; }, 0},
        {"1-3", {}, 0},
    });
    // The last two rows differ only in the count: with two strikes 77 falls to 0.
    expectChances(sacrificeChance, {
        {"1--", {}, 0},
        {"1--", [](Outlook& game) { makeWeak(game); game.pitcherIsUp = true; }, 72},
        {"12-", [](Outlook& game) { makeWeak(game); makeLate(game, 0); }, 77},
        {"12-", [](Outlook& game) { makeWeak(game); makeLate(game, 0); game.count = {0, 2}; }, 0},
    });
    // The squeeze is a play for one out, as the last row shows: with nobody out the chance is 0.
    expectChances(squeezeChance, {
        {"--3", [](Outlook& game) { makeWeak(game); makeLate(game, 0); game.outs = 1; game.runners[ThirdBase] = Flier; }, 25},
        {"--3", [](Outlook& game) { makeWeak(game); makeLate(game, 0); game.outs = 1; game.count = {2, 0}; }, 10},
        {"--3", [](Outlook& game) { makeWeak(game); makeLate(game, 0); }, 0},
    });
}

TEST(DefensiveManager, GuardsAgainstTheBuntAndTheSteal)
{
    // The last two rows differ only in who bats. Five runs ahead nobody expects a bunt from a weak
    // hitter, but from a pitcher they still do, at 37.
    expectChances([](const Outlook& game) { return chargeChance(game, ThirdBase, 70); }, {
        {"12-", [](Outlook& game) { makeWeak(game); makeLate(game, 0); }, 62},
        {"1--", [](Outlook& game) { makeWeak(game); game.lead = 5; }, 0},
        {"1--", [](Outlook& game) { makeWeak(game); game.lead = 5; game.pitcherIsUp = true; }, 37},
    });

    Outlook threat = gameWith("1--");
    threat.runners[FirstBase] = Flier;
    // The chance is not cut off at zero, so whoever uses it must be ready for a negative number.
    EXPECT_EQ(pickoffChance(threat, 0), -5);
    EXPECT_EQ(pickoffChance(threat, 6), 35);

    // It matters whether the man on first is the tying run. One run behind he is, and the chance
    // is 35; two behind he is not, and it is 0; with another man on third he is again, though at
    // 2-0 only 5 is left.
    expectChances(pitchOutChance, {
        {"1--", [](Outlook& game) { game.runners[FirstBase] = Flier; }, 0},
        {"1--", [](Outlook& game) { game.runners[FirstBase] = Flier; makeLate(game, -1); }, 35},
        {"1--", [](Outlook& game) { game.runners[FirstBase] = Flier; makeLate(game, -2); }, 0},
        {"1-3", [](Outlook& game) { game.runners[FirstBase] = Flier; makeLate(game, -2); game.count = {2, 0}; }, 5},
        {"1--", [](Outlook& game) { makeLate(game, 0); }, 0},
    });
}

TEST(DefensiveManager, WalksAGoodHitterToGetAtAPoorOne)
{
    // First base must be open, so a man there gives 0, and a stronger man on deck halves the 30 to
    // 15.
    expectChances(pitchAroundChance, {
        {"-2-", {}, 0},
        {"-2-", [](Outlook& game) { makeLate(game, 0); }, 30},
        {"-23", [](Outlook& game) { makeLate(game, 0); game.outs = 2; game.batter.power = 80; game.batter.contact = 51; }, 75},
        {"-2-", [](Outlook& game) { makeLate(game, 0); game.onDeck.power = 60; }, 15},
        {"12-", [](Outlook& game) { makeLate(game, 0); }, 0},
        {"-2-", [](Outlook& game) { makeLate(game, 0); game.pitcherIsUp = true; }, 0},
    });
}
// clang-format on

TEST(LoosePitch, IsKnockedDownOrGoesToTheBackstop)
{
    EXPECT_EQ(wildCatchChance(10, Hand::Right, {5, 5}, false), 75);
    EXPECT_EQ(wildCatchChance(10, Hand::Left, {5, 0}, false), 90);

    // In tenths of a hundred: a pitch beyond his reach is the pitcher's however badly it beats him, and a strike he
    // loses only by muffing it, which is his.
    const struct {
        int draw;
        bool isInZone;
        int held;
        int passedBalls;
        int knockedDown;
    } cases[] = {
        {85, false, 0, 5, 95}, {86, false, 0, 5, 0}, {99, false, 0, 5, 0}, {85, true, 95, 5, 0}, {99, true, 95, 5, 0}};
    // Every draw here is above the chance of 75, so the catcher is beaten in each row. Up to 10
    // beyond it he still knocks the ball down, which is why 85 and 86 part ways.
    for (const auto& [draw, isInZone, held, passedBalls, knockedDown] : cases) {
        double kept = 0;
        double passed = 0;
        double slow = 0;
        for (int trial = 0; trial < 1000; ++trial) {
            theRandom.seed(seedOfTrial(trial));
            const std::optional<LoosePitch> loose = loosePitch(75, draw, 90, isInZone);
            // No loose pitch means that he held it. Each of the 1000 trials adds a tenth, so the
            // three sums read as percentages.
            kept += loose ? 0 : 0.1;
            passed += loose && loose->isPassedBall ? 0.1 : 0;
            // A ball that is knocked down is known by its fixed speed of 39. In the rows of 86 and
            // 99 outside the zone, the other 95 percent are loose at some other speed and appear
            // in none of the sums.
            slow += loose && loose->launch.speed == 39 ? 0.1 : 0;
        }
        EXPECT_NEAR(kept, held, 2) << draw << (isInZone ? " in the zone" : "");
        EXPECT_NEAR(passed, passedBalls, 2) << draw << (isInZone ? " in the zone" : "");
        EXPECT_NEAR(slow, knockedDown, 2) << draw << (isInZone ? " in the zone" : "");
    }
}

} // namespace
} // namespace ballpark

/// A simulated game cuts a stuck play short, so hangs are looked for here, in a watched one.

#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/plays/RandomPlay.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/records/scoring/PlayResult.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/RealismSettings.h"

#include <bit>
#include <gmock/gmock.h>
#include <set>

using namespace support;

namespace {

// Each set bit is one runner, so first and third count as 2.
int countOf(RunnerState runners)
{
    return std::popcount(static_cast<unsigned>(runners));
}

bool isEverybodyInside()
{
    bool isInside = true;
    for (const FielderSlot slot : AllFielders)
        isInside = isInside && theStadiumModel.insideWalls(theFieldTeam.fielder(slot).point());
    for (int n = 0; n < RunnerSlotCount; ++n)
        isInside = isInside && theStadiumModel.insideWalls(theRunnerTeam.nthRunner(n).point());
    return isInside;
}

/// Everybody who was on base or left the box is out, home, or alone on a base.
void expectNobodyLost(const Play& play, const Outcome& outcome)
{
    const Runner& batter = theRunnerTeam.batter();
    // The batter counts only once he is out, on a base or struck out. After a play that leaves him
    // at bat he belongs on neither side of the sum below.
    const bool hasBatterGone = batter.isOut() || batter.base() != NoBase || thePlayResult.isStrikeout();
    // With runners on first and third, a single that scores one gives 2 + 1 before and 0 outs + 1
    // run + 2 on base after. The third out can leave runners who are neither out nor home, so then
    // only the total of outs is checked, which also catches a fourth.
    if (play.outs + outcome.outs < 3)
        EXPECT_EQ(countOf(play.runners) + hasBatterGone, outcome.outs + outcome.runs + countOf(outcome.runners));
    else
        EXPECT_EQ(play.outs + outcome.outs, 3);
}

// The order of the tests decides the name. An error hides whatever else happened, a steal is named
// before the check for a batted ball, and a fly caught with two outs on the play is still a "fly
// out". A batterReached of 0 gives "hit 1".
std::string nameOf(const Play& play, const Outcome& outcome)
{
    if (outcome.errors > 0)
        return "error";
    if (play.start == BpiExitCode::Steal)
        return outcome.outs > 0 ? "caught stealing" : "stolen base";
    if (!theBall.isBattedBall())
        return "other";
    if (theBall.isFoul())
        return "foul";
    if (outcome.hits > 0)
        return "hit " + std::to_string(outcome.batterReached + 1);
    if (theBall.isCaughtOnFly())
        return "fly out";
    return outcome.outs == 2 ? "double play" : outcome.outs == 1 ? "groundout" : "other";
}

// Only 9 of the 60 values press anything, so about 17 calls in 20 do nothing. Direction and base
// are drawn on each call, used or not, so a call takes three numbers from the generator whatever
// it presses.
void pressSomething(std::mt19937& generator)
{
    const int direction = static_cast<int>(generator() % 8) * FullTurn / 8;
    const auto base = static_cast<Base>(generator() % BaseCount);
    switch (generator() % 60) {
    case 0: return theFieldTeam.commandMove(direction);
    case 1: return theFieldTeam.commandDive(direction);
    case 2: return theFieldTeam.commandJump();
    case 3: return theFieldTeam.commandSwitch();
    case 4: return theFieldTeam.commandThrow(base);
    case 5: return theFieldTeam.commandThrow(NoBase);
    case 6: return theFieldTeam.clearCommand();
    case 7: return theRunnerTeam.commandAdvance(base);
    case 8: return theRunnerTeam.commandRetreat(base);
    }
}

} // namespace

TEST(Sweep, EveryPlayEndsWithEverybodyAccountedForAndAllOfBaseballHappens)
{
    Diamond diamond(league::GameType::Normal, 2, Diamond::Players::AsRated);
    std::set<std::string> seen;
    // The loop stops at the first failing seed, so one broken play does not bury its trace under
    // thousands of others.
    for (std::uint32_t seed = 1; seed <= 3000 && !HasFailure(); ++seed) {
        const Play play = randomPlay(seed);
        SCOPED_TRACE(play);
        bool staysInside = true;
        const Outcome outcome = diamond.run(play, [&] {
            // Positions are sampled when the tick count is a multiple of 15. Once staysInside is
            // false it stays false, and it is checked after the run, so a play reports it once.
            if (Arcade::liveTicks() % 15 == 0)
                staysInside = staysInside && isEverybodyInside();
        });
        EXPECT_TRUE(staysInside);
        expectNobodyLost(play, outcome);
        seen.insert(nameOf(play, outcome));
    }
    // "other" may turn up but is not demanded. If the loop stopped early, names can be missing
    // here merely because their seeds were not played.
    EXPECT_THAT(seen, testing::IsSupersetOf({"groundout", "fly out", "double play", "hit 1", "hit 2", "hit 3", "hit 4",
                                             "foul", "error", "stolen base", "caught stealing"}));
}

TEST(Sweep, ThePlaySurvivesPeopleWhoPressAnythingAndThenWalkAway)
{
    Diamond diamond(league::GameType::Normal, 2, Diamond::Players::AsRated);
    for (std::uint32_t seed = 1; seed <= 500 && !HasFailure(); ++seed) {
        const Play play = randomPlay(seed);
        SCOPED_TRACE(play);
        // This generator is separate from the one inside randomPlay, so the buttons pressed do not
        // alter how the play starts.
        std::mt19937 generator(seed);
        for (const Side side : BothSides)
            Diamond::giveTo(side, static_cast<ControlLevel>(1 + generator() % 3));
        theRealism.setSmartThrow(HomeTeam, generator() % 2 == 0);
        theRealism.setSmartMove(HomeTeam, generator() % 2 == 0);
        theRealism.setPlayerRelativeMove(HomeTeam, generator() % 2 == 0);
        // Between 100 and 499 ticks of pressing, then nobody touches anything.
        const int patience = static_cast<int>(100 + generator() % 400);

        expectNobodyLost(play, diamond.run(play, [&] {
            if (Arcade::liveTicks() < patience) {
                pressSomething(generator);
                return;
            }
            // Both sides go to the computer, which has to finish the play from whatever state the
            // buttons left. The next seed hands out control levels again before its play runs.
            for (const Side side : BothSides)
                Diamond::giveTo(side, ControlLevel::Computer);
        }));
    }
}

/// A person at Standard keeps his man and never hands the side over. Whether he makes a few throws at random or throws
/// only when his man stands deep with the ball, as the window's title asks, every play ends.
TEST(Sweep, APersonWhoKeepsHisFieldersEndsEveryPlay)
{
    constexpr int Patience = 300;
    constexpr int MostRandomThrows = 4;
    Diamond diamond(league::GameType::Normal, 2, Diamond::Players::AsRated);
    for (std::uint32_t seed = 1; seed <= 1500 && !HasFailure(); ++seed) {
        const Play play = randomPlay(seed);
        SCOPED_TRACE(play);
        std::mt19937 generator(seed);
        Diamond::giveTo(HomeTeam, ControlLevel::Standard);
        Diamond::giveTo(Visitors, ControlLevel::Computer);
        theRealism.setSmartThrow(HomeTeam, generator() % 2 == 0);
        // About half the seeds allow four random throws, the rest none, which leaves only the
        // throw after a long hold.
        int randomThrows = generator() % 2 == 0 ? MostRandomThrows : 0;
        int heldDeep = 0;
        expectNobodyLost(play, diamond.run(play, [&] {
            const Fielder* holder = theFieldTeam.isSelectedHolding() ? theFieldTeam.selectedFielder() : nullptr;
            // Counts calls in a row with the ball held deep. Losing the ball, leaving the deep
            // part or having no selected holder sets it back to zero.
            heldDeep = holder && holder->hasBall() && holder->isDeep() ? heldDeep + 1 : 0;
            // The throw comes on the 301st such call and is repeated on later ones for as long as
            // he still holds the ball deep. It takes precedence over a random throw.
            if (heldDeep > Patience) {
                theFieldTeam.commandThrow(NoBase);
            } else if (holder && randomThrows > 0 && generator() % 20 == 0) {
                --randomThrows;
                // The remainder less one runs from -1 to 3.
                theFieldTeam.commandThrow(static_cast<Base>(static_cast<int>(generator() % 5) - 1));
            }
        }));
    }
}

#include "modules/KDSim/pitchbat/phase/PitchPhase.h"
#include "modules/KDSim/pitchbat/pitching/StrikeZone.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "platform/headless/Headless.h"

namespace ballpark {
namespace {

/// Simulated or watched, a game of computer sides, in which nobody looks at the pictures.
class ComputerBatters : public PitchPhase {
protected:
    void playAs(league::GameType type, const std::function<void(Script&)>& script)
    {
        game.data().type = type;
        platform::headless::setWatched(false);
        play([&](Script& player) {
            script(player);
            exitStadium(player);
        });
    }

    /// Calls `look` once for each pitch that has been called, as soon as it has, while the batter still has in mind
    /// what he made of it.
    static void eachPitchCalled(Script& player, std::string_view what, const std::function<bool()>& look)
    {
        std::pair<int, int> last;
        watchUntil(player, what, [&] {
            // Level, so that the game goes on.
            theScoreboard.setScore(0, 0);
            const RosterEntry& pitcher = fieldingRoster().pitcher();
            const std::pair now{pitcher.id(), pitcher.status.pitchCount};
            const bool isCalled = now.first == last.first && now.second == last.second + 1;
            last = now;
            return isCalled && look();
        });
    }

    /// A batter who holds up his swing has taken the pitch, and the umpire calls it where it is.
    void expectHeldChecksTaken(league::GameType type)
    {
        constexpr int Checks = 40;
        int checks = 0;
        int swingingStrikes = 0;
        int miscalled = 0;
        // Batters who go after everything, and so often have to hold up, and managers who often call for a bunt.
        tune("disciplineRatingPct=0\nsacChanceMaxCH=99\nsacChanceMaxPH=99\nsacChanceBase=20\n");
        playAs(type, [&](Script& player) {
            eachPitchCalled(player, "forty held checks", [&] {
                if (theOffence.batter().swing().check != CheckSwing::Held)
                    return false;
                const PitchResult call = fieldingRoster().lastPitchResult();
                const bool isStrike = isAimedAtZone(theDefence.pitcher().aimOffset());
                swingingStrikes += call == PitchResult::SwingingStrike;
                miscalled += call != (isStrike ? PitchResult::CalledStrike : PitchResult::Ball);
                return ++checks == Checks;
            });
        });
        EXPECT_EQ(checks, Checks);
        EXPECT_EQ(swingingStrikes, 0);
        EXPECT_EQ(miscalled, 0);
    }

    /// Batters who cannot hold up, and whose checked swings never find the ball: each is a swinging strike.
    void expectFailedChecksMissed(league::GameType type)
    {
        constexpr int Checks = 40;
        int checks = 0;
        int misses = 0;
        tune("disciplineRatingPct=0\nfailedCheckContactChance=-1\ncheckChanceBasePower=-999\n"
             "checkChanceBaseNormal=-999\ncheckChanceBaseContact=-999\ncheckChanceBaseBunt=-999\n");
        playAs(type, [&](Script& player) {
            eachPitchCalled(player, "forty failed checks", [&] {
                if (theOffence.batter().swing().check != CheckSwing::Failed)
                    return false;
                misses += fieldingRoster().lastPitchResult() == PitchResult::SwingingStrike;
                return ++checks == Checks;
            });
        });
        EXPECT_EQ(misses, checks);
    }
};

TEST_F(ComputerBatters, FailingToHoldUpIsAMissInASimulatedGame)
{
    expectFailedChecksMissed(league::GameType::Simulated);
}

TEST_F(ComputerBatters, FailingToHoldUpIsAMissInAWatchedGame)
{
    expectFailedChecksMissed(league::GameType::Normal);
}

TEST_F(ComputerBatters, HoldingUpIsTakingThePitchInASimulatedGame)
{
    expectHeldChecksTaken(league::GameType::Simulated);
}

TEST_F(ComputerBatters, HoldingUpIsTakingThePitchInAWatchedGame)
{
    expectHeldChecksTaken(league::GameType::Normal);
}

} // namespace
} // namespace ballpark

#include "modules/KDSim/Bases.h"
#include "modules/KDSim/pitchbat/CurrentGame.h"
#include "modules/KDSim/pitchbat/phase/PitchPhase.h"
#include "platform/headless/Headless.h"

namespace ballpark {
namespace {

/// Managers who call for the hit and run and the bunt whenever they can, in a game that nobody looks at.
class SentRunners : public PitchPhase {
protected:
    void SetUp() override
    {
        PitchPhase::SetUp();
        tune("offManHNRChancePct=1000\nhnrChanceBase=50\nsacChanceMaxCH=99\nsacChanceMaxPH=99\nsacChanceBase=60\n");
        platform::headless::setWatched(false);
    }

    /// Calls `look` as each phase ends, until it gives true or eight innings are over, the most that a game is sure to
    /// last.
    void eachHandOff(league::GameType type, const std::function<bool()>& look)
    {
        game.data().type = type;
        play([&](Script& player) {
            bool wasOn = false;
            bool isDone = false;
            // An hour at a time, since that is as long as a script waits.
            for (int inning = 1; !isDone && inning < RegulationInnings; ++inning) {
                watchUntil(player, "the next inning", [&] {
                    if (std::exchange(wasOn, theBpi.isOn()) && !theBpi.isOn())
                        isDone = look();
                    return isDone || theScoreboard.inning() > inning;
                });
            }
            exitStadium(player);
        });
    }

    /// On a ball in play the man who was sent runs with the pitch.
    void expectSentRunnersRunning(league::GameType type)
    {
        constexpr int Plays = 10;
        int plays = 0;
        int standing = 0;
        eachHandOff(type, [&] {
            if (!isBattedBall(theSituation.exitCode))
                return false;
            bool wasSent = false;
            for (const Base base : {FirstBase, SecondBase, ThirdBase}) {
                const RunnerActor* runner = theOffence.runnerOn(base);
                if (runner && (runner->hasOrder(RunnerActor::HitAndRun) || runner->hasOrder(RunnerActor::Sacrifice))) {
                    wasSent = true;
                    standing += !theSituation.runsWithPitch[runner->slot()];
                }
            }
            return wasSent && ++plays == Plays;
        });
        EXPECT_GE(plays, Plays / 2);
        EXPECT_EQ(standing, 0);
    }
};

/// A man who means to steal has not gone yet when the pitcher throws over to him: unseen, as when he is watched.
TEST_F(SentRunners, StayWhenThePitcherThrowsOver)
{
    int throws = 0;
    int running = 0;
    tune("offManStealChancePct=1000\nstealChance00Count=60\npickoffChanceBase=60\n");
    eachHandOff(league::GameType::Simulated, [&] {
        if (theSituation.exitCode != BpiExitCode::Pickoff)
            return false;
        int sentWithThePitch = 0;
        int off = 0;
        for (const Base base : {FirstBase, SecondBase, ThirdBase}) {
            if (const RunnerActor* runner = theOffence.runnerOn(base)) {
                sentWithThePitch += runner->hasOrder(RunnerActor::GoOnPitch);
                off += theSituation.runsWithPitch[runner->slot()];
            }
        }
        // On the double steal, and with two out and a full count, men go whatever the pitcher does.
        if (sentWithThePitch == 0) {
            ++throws;
            running += off;
        }
        return false;
    });
    EXPECT_GE(throws, 5);
    EXPECT_EQ(running, 0);
}

TEST_F(SentRunners, RunWithThePitchInASimulatedGame)
{
    expectSentRunnersRunning(league::GameType::Simulated);
}

TEST_F(SentRunners, RunWithThePitchInAWatchedGame)
{
    expectSentRunnersRunning(league::GameType::Normal);
}

/// A man who goes only on the bunt is no base stealer: with no bunt down he stays, and nobody throws him out.
TEST_F(SentRunners, AManWhoGoesOnTheBuntStealsNothingWhenThereIsNone)
{
    constexpr int Pitches = 10;
    int pitches = 0;
    int steals = 0;
    eachHandOff(league::GameType::Normal, [&] {
        bool wasSent = false;
        for (const Base base : {FirstBase, SecondBase, ThirdBase}) {
            const RunnerActor* runner = theOffence.runnerOn(base);
            wasSent |= runner && runner->hasOrder(RunnerActor::Sacrifice) &&
                       !runner->hasOrder(RunnerActor::StealCalled) && !runner->hasOrder(RunnerActor::HitAndRun);
        }
        if (!wasSent || isBattedBall(theSituation.exitCode))
            return false;
        steals += theSituation.exitCode == BpiExitCode::Steal || theSituation.exitCode == BpiExitCode::DoubleSteal;
        return ++pitches == Pitches;
    });
    EXPECT_EQ(steals, 0);
}

/// Unseen, a man on base is as far off it as he would be seen to be: he has his own lead when the pitcher throws over,
/// and all that he can get once the pitch is on its way.
TEST_F(SentRunners, TakeTheirLeadsInASimulatedGameToo)
{
    constexpr int Plays = 40;
    constexpr int FeetOff[] = {12, 18, 12};
    int plays = 0;
    int misplaced = 0;
    tune("offManHNRChancePct=0\nsacChanceBase=-999\noffManStealChancePct=0\n");
    eachHandOff(league::GameType::Simulated, [&] {
        if (theSituation.exitCode == BpiExitCode::Pickoff)
            return false;
        bool hasRunners = false;
        for (const Base base : {FirstBase, SecondBase, ThirdBase}) {
            const RunnerActor* runner = theOffence.runnerOn(base);
            if (!runner || theSituation.runsWithPitch[runner->slot()])
                continue;
            hasRunners = true;
            const Vec2 offBag = theSituation.runnerPositions[runner->slot()].xy() - BasePoint(base);
            misplaced += AbsInt(offBag.length() - feet(FeetOff[base])) > UnitsPerFoot;
        }
        return hasRunners && ++plays == Plays;
    });
    EXPECT_GE(plays, Plays / 2);
    EXPECT_EQ(misplaced, 0);
}

} // namespace
} // namespace ballpark

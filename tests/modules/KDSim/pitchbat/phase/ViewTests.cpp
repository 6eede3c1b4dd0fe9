/*
 * Drives scripted games frame by frame and checks what the pitch display shows and records. Each
 * test hands a script to play, and inside it watchUntil calls a predicate again and again while
 * the game runs, so the predicates do the sampling as well as decide when to stop. Results gather
 * in locals that the lambdas capture by reference, and the expectations read them once the wait is
 * over. Some tests compare whole pages or event logs, and two also leave pictures for a person to
 * look at.
 */
#include "engine/Graphics/VmGraph.h"
#include "modules/KDSim/pitchbat/phase/PitchPhase.h"
#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/stadium/figures/Projection.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"
#include "platform/Clock.h"
#include "platform/Timers.h"

#include <algorithm>
#include <fmt/core.h>
#include <map>

namespace ballpark {
namespace {

// A copy of the whole drawing page, one byte to a pixel, so that two moments can be compared by
// value.
std::vector<std::uint8_t> page()
{
    std::vector<std::uint8_t> pixels(broadcast::Width * broadcast::Height);
    VmGraph::getBlock(pixels, 0, 0, broadcast::Width, broadcast::Height);
    return pixels;
}

TEST_F(PitchPhase, EveryFrameIsDrawnAtThirtyASecond)
{
    tune("disciplineRatingBase=999\npitchObj00CountPlusWeight=0\npitchObj10CountOutsideWeight=9999\n");
    play([&](Script& player) {
        // The predicate is true at its first call, so the clock below starts with a frame and
        // leaves out the time that the game takes to get going.
        watchUntil(player, "the first frame", [] { return true; });
        const std::uint32_t start = platform::Clock::now();
        int frames = 0;
        int drawnInFlight = 0;
        std::vector<std::uint8_t> previous;
        watchUntil(player, "300 frames", [&] {
            if (theBall2d.isShown() && !theDefence.pitchCaught() && theBall2d.position().y > 0) {
                // On the first pass the previous page is empty and so differs from any page. After
                // that each page in flight is compared with the last one in flight, and a frame
                // left undrawn would show as two equal pages.
                EXPECT_NE(page(), std::exchange(previous, page())) << "frame " << frames;
                ++drawnInFlight;
            }
            return ++frames == 300;
        });
        // 300 frames of 33 ms are 9900 ms, and the sum may be off by one tick at most.
        EXPECT_NEAR(platform::Clock::now() - start, 9900, MsPerTick);
        // Without this the test would pass even if no ball had been seen in flight and no pages
        // compared.
        EXPECT_GT(drawnInFlight, 10);
        exitStadium(player);
    });
}

/// The figures move on every third frame, so in between only the ball and the marker could tell the two apart.
TEST_F(PitchPhase, ThePageComposedBoxByBoxEqualsAFullRedraw)
{
    play([&](Script& player) {
        theDisplayOptions.setPitchInfo(DisplayOptions::PitchZone, true);
        int compared = 0;
        int frames = 0;
        std::vector<std::uint8_t> composed;
        watchUntil(player, "a runner to come and go", [&] {
            // A page is compared only with the one saved at the call before, which has been fully
            // redrawn in the meantime. The ball must be hidden at both moments, or its movement
            // would count as a difference.
            if (!composed.empty() && theBpi.isOn() && !theBall2d.isShown() && !theDefence.pitchFinished()) {
                EXPECT_TRUE(page() == composed) << "frame " << frames;
                ++compared;
            }
            composed.clear();
            // The count comes first in the condition so that it goes up at every call. 61 leaves 1
            // when divided by 3, so the samples move through the figures' cycle of three frames
            // instead of sticking at one place in it.
            if (++frames % 61 == 0 && theBpi.isAnimFrame() && !theBall2d.isShown() && !theDefence.pitchFinished()) {
                composed = page();
                theBpi.requestRedraw();
            }
            return compared >= 20 && theOffence.hasRunners() && !composed.empty();
        });
        exitStadium(player);
    });
}

TEST_F(PitchPhase, LateFramesChangeNothing)
{
    // Both runs use this one script, which stops at a point in the game and not at a time, so that
    // a slow run gets as far as a punctual one.
    const auto twoInnings = [&](Script& player) {
        player.waitUntil([] { return bool(Script::findWindow("Bottom of 2nd")); }, "the bottom of the second", AllDay);
        exitStadium(player);
    };
    simgames::writeGame(game);
    std::string onTime;
    {
        const support::Home elsewhere;
        simgames::writeGame(game);
        platform::headless::run([&] { simgames::runBallpark(desktop); }, twoInnings);
        // Both games write their log under this name, so the first is read into memory before the
        // second is played.
        onTime = support::readText("game.evt");
    }

    // A sleep of 90 ms outlasts two frames of 33 ms, so frames are sure to come late while this
    // timer runs.
    const platform::TimerId hog = platform::startTimer(170, [] { platform::Clock::sleep(90); });
    play(twoInnings);
    platform::stopTimer(hog);
    EXPECT_TRUE(support::readText("game.evt") == onTime);
    // Two empty logs would be equal as well, so the log must also have some length.
    EXPECT_GT(onTime.size(), 500U);
}

/// Leaves previews/pitch/NN.png: a pitch that is hit with a man on first.
TEST_F(PitchPhase, TheBallLeavesTheHandAndMeetsTheBat)
{
    play([&](Script& player) {
        theDisplayOptions.setPitchInfo(DisplayOptions::PitchZone, true);
        watchUntil(player, "a batter who will swing with a man on first", [] {
            const Swing& swing = theOffence.batter().swing();
            return theOffence.runnerOnFirst() && theDefence.pitcher().isReleasing() && !theBall2d.isShown() &&
                   !theDefence.pitchCaught() && swing.willSwing && swing.check == CheckSwing::None && !swing.isBunt() &&
                   AbsInt(swing.timingError) < 8 && swing.location == theDefence.pitcher().aimOffset();
        });
        EXPECT_GE(theOffence.runnerOnFirst()->leadState(), 2);

        std::vector<int> depths;
        bool hasBatMetIt = false;
        // One pass is one frame, because the wait at the bottom of the loop is what lets the game
        // go on.
        for (int frame = 0; theBpi.isOn(); ++frame) {
            if (frame % 2 == 0)
                player.screenshot(support::previewPath(fmt::format("pitch/{:02}", frame)), Script::findWindow("KD98"));
            // In flight here means off the bat, so the depths are those of the pitch alone.
            if (theBall2d.isShown() && !theBall2d.isInFlight())
                depths.push_back(theBall2d.position().y);
            // The batter is drawn anew on every third tick, so his bat may be one picture behind the ball.
            if (theBall2d.isInFlight() && theBall2d.flightTicks() <= 4)
                hasBatMetIt |= theOffence.batter().swingPhase() == SwingPhase::InZone;
            watchUntil(player, "the next frame", [] { return true; });
        }
        EXPECT_EQ(theSituation.exitCode, BpiExitCode::Swing);
        ASSERT_GT(depths.size(), 9U);
        EXPECT_GT(depths.front(), 1650);
        // Sorted by greater allows equal neighbours: the ball may seem to rest for a frame but may
        // never go back toward the mound.
        EXPECT_TRUE(std::ranges::is_sorted(depths, std::greater()));
        EXPECT_TRUE(hasBatMetIt);
        exitStadium(player);
    });
}

TEST_F(PitchPhase, TheScoreboardShowsTheLineScoreWithTheExtraInningsInItsLastColumn)
{
    play([&](Script& player) {
        watchUntil(player, "the first pitch", [] { return theBpi.isOn(); });
        // Level at the end of every inning from the ninth, so that the game goes on into the twelfth.
        const std::map<std::pair<int, Side>, int> runs = {{{1, HomeTeam}, 1},  {{2, Visitors}, 1},  {{4, HomeTeam}, 2},
                                                          {{5, Visitors}, 2},  {{10, Visitors}, 1}, {{10, HomeTeam}, 1},
                                                          {{11, Visitors}, 2}, {{11, HomeTeam}, 2}};
        // Each pass plays one half inning by hand. A half that is missing from the map is
        // scoreless, and three outs followed by update bring on the next half, without which the
        // loop would not end.
        while (theScoreboard.inning() < 12 || theScoreboard.isTopHalf()) {
            const auto scored = runs.find({theScoreboard.inning(), theScoreboard.battingTeam()});
            for (int run = 0; scored != runs.end() && run < scored->second; ++run) {
                // A hit goes with each run, so that the hits have something to show too.
                theScoreboard.addHit();
                theScoreboard.addRun();
            }
            theScoreboard.setOuts(OutsPerHalf);
            theScoreboard.update();
        }
        theScoreboard.addBall();
        theScoreboard.addStrike();
        theScoreboard.addRunnerOut();
        theScoreboard.addError();
        ASSERT_FALSE(theScoreboard.isFinal());
        EXPECT_EQ(theScoreboard.inningText(), "Bottom of 12th");
        // 1 + 2 + 1 + 2 for either side: 3-3 after nine innings, 4-4 after ten and 6-6 after
        // eleven.
        EXPECT_EQ(theScoreboard.runs(Visitors), 6);
        EXPECT_EQ(theScoreboard.runs(HomeTeam), 6);

        const auto board = Script::findWindow("Scoreboard");
        ASSERT_TRUE(board);
        player.runFor(100);
        player.screenshot(support::previewPath("pitch/scoreboard-extra-innings"), board);
        exitStadium(player);
    });
}

} // namespace
} // namespace ballpark

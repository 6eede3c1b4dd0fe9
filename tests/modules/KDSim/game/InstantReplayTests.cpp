/*
 * Plays real games through a script of keys, clicks and pad movements, and checks the instant
 * replay, its tapes and its camera. Most tests first wait until a fair ball has been played and
 * the next batter is up, because the replay shows a play that is over. They then open the replay,
 * step through it by the buttons and read the result from the globals theVcr, theLens and theBall.
 * The last tests turn to highlights, both as they are recorded and as they are played back. The
 * shown state is compared as saved bytes, so two frames are equal when their saves are.
 */
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/state/replay/Tapes.h"
#include "modules/KDSim/state/replay/Vcr.h"
#include "modules/KDSim/support/Stadium.h"
#include "platform/Files.h"
#include "support/Home.h"

#include <fmt/format.h>

using namespace ballpark;
using platform::Key;
using platform::ModuleId;
using support::Script;

namespace {

platform::Bytes stateOf(const std::function<void(MemBuf&)>& save)
{
    MemBuf buffer;
    // What the callback saves has to fit into 1000 bytes.
    buffer.allocate(1000);
    save(buffer);
    // Copies the bytes, since the buffer ends with this function.
    return {buffer.bytes().begin(), buffer.bytes().end()};
}

platform::Bytes field()
{
    // Ball, fielders, runners and camera are joined into one string of bytes, so a difference in
    // one of them makes two frames differ.
    return stateOf([](MemBuf& to) {
        theBall.saveFrame(to);
        theFieldTeam.saveFrame(to);
        theRunnerTeam.saveFrames(to);
        theLens.saveState(to);
    });
}

class InstantReplay : public support::Stadium {
protected:
    /// Until the batter after the first fair ball steps in.
    static void waitForAPlay(Script& player)
    {
        // Many pitches may pass before one is hit fair, hence the long limit. The next batter must
        // then appear within the usual time, and by then the play is complete.
        player.waitUntil([] { return theArcade.isOn() && theBall.isFair(); }, "a fair ball", AllDay);
        player.waitUntil([] { return theBpi.isOn(); }, "the next batter");
        player.runFor(100);
    }

    static void openReplay(Script& player)
    {
        // Call this while the game waits for a pitch, as it does after waitForAPlay.
        player.press(Key::F5);
        player.waitUntil([] { return theVcr.isOn(); }, "the replay");
    }

    /// One frame at a time, since Pause is on.
    static void stepTo(Script& player, int frame)
    {
        // Turns toward the frame from either side. The frame must exist in the replay: at the last
        // one Play no longer moves, so a higher number would keep this loop going for ever.
        while (theVcr.targetFrame() != frame) {
            player.click(theVcr.targetFrame() < frame ? "Play" : "Reverse");
            // Lets the click take effect before the frame number is read again.
            player.runFor(70);
        }
    }

    static void changeTape(Script& player, const char* button, const char* name)
    {
        // The window that opens has the button's words in its title. The name is typed without
        // folder or ending, so "play" stands for tapes\play.tap.
        player.click(button);
        player.waitForWindow(button);
        player.type(name);
        player.press(Key::Enter);
        player.runFor(70);
    }
};

} // namespace

TEST_F(InstantReplay, AFrameIsTheSameForwardBackwardAndFromATapeAndTheGameGoesOnUnchanged)
{
    play([](Script& player) {
        waitForAPlay(player);
        // Caption and players are noted before the replay opens, to show at the end that the game
        // stands where it did.
        const std::string caption = Script::findWindow("KD98").text();
        const OnFieldIds players = theSituation.ids;
        openReplay(player);
        review(player, Script::findWindow("Replay"), "replay");

        player.click("Pause");
        stepTo(player, 20);
        // Frame 20 as reached by playing forward from the start, the measure for the later visits.
        const platform::Bytes forward = field();
        stepTo(player, 25);
        // Makes sure that the field does change in five frames. Otherwise the equal states below
        // would prove nothing.
        EXPECT_NE(field(), forward);
        stepTo(player, 20);
        EXPECT_EQ(field(), forward);

        player.screenshot(support::previewPath("dialogs/replay-picture"));
        changeTape(player, "Save tape", "play");
        changeTape(player, "Load tape", "play");
        player.screenshot(support::previewPath("dialogs/replay-loaded"));
        // A loaded tape starts at its first frame, so frame 20 is reached afresh from the tape's
        // own data.
        EXPECT_EQ(theVcr.targetFrame(), 0);
        stepTo(player, 20);
        EXPECT_EQ(field(), forward);

        platform::Bytes tape = support::readFile("tapes\\play.tap");
        // A single changed bit in the recorded part must be enough for the tape to be refused.
        tape[92 + 700] ^= 0x10;
        support::writeFile("tapes\\bad.tap", tape);
        EXPECT_FALSE(theVcr.loadTape("tapes\\bad.tap"));

        player.click("OK");
        // Closing the replay has to put back the live game, with the same caption and the same men
        // on the field.
        player.runFor(200);
        EXPECT_FALSE(theVcr.isOn());
        EXPECT_EQ(Script::findWindow("KD98").text(), caption);
        EXPECT_EQ(theSituation.ids, players);
        exitStadium(player);
    });
}

TEST_F(InstantReplay, AfterATapeFromAnOutdoorParkTheCrowdIsUnderTheRoofAgain)
{
    game.data().stadium = "MONTREAL";
    play([](Script& player) {
        waitForAPlay(player);
        // Makes sure the crowd sounds indoors to begin with, so that the change made by the tape
        // can be seen.
        ASSERT_TRUE(theCrowdSound.isPlaying());
        ASSERT_TRUE(theCrowdSound.isIndoor());
        openReplay(player);
        changeTape(player, "Save tape", "here");

        // The same play, as if it had happened in an open park.
        Tape tape = Tape::read("tapes\\here.tap").value();
        // Both names have eight letters, so one can be written over the other without moving the
        // data behind it.
        const std::string_view roofed = "MONTREAL";
        const std::string_view open = "LAKESIDE";
        int names = 0;
        // The name can occur more than once in a recording. After a find the search goes on behind
        // it, and the iterators stay good because the length does not change.
        for (auto name = std::ranges::search(tape.recording, roofed); !name.empty();
             name = std::ranges::search(name.end(), tape.recording.end(), roofed.begin(), roofed.end())) {
            std::ranges::copy(open, name.begin());
            ++names;
        }
        // Without a name replaced, the tape would still be from the roofed park and the test would
        // say nothing.
        ASSERT_GT(names, 0);
        // Saved through Tape and not patched in the file, because a file with a changed byte is
        // refused on loading.
        ASSERT_TRUE(tape.write("tapes\\away.tap"));

        changeTape(player, "Load tape", "away");
        EXPECT_FALSE(theCrowdSound.isIndoor());
        player.click("OK");
        // Gives the game two seconds to bring back its own crowd before the sound is checked.
        player.runFor(2000);
        EXPECT_FALSE(theVcr.isOn());
        EXPECT_TRUE(theCrowdSound.isPlaying());
        EXPECT_TRUE(theCrowdSound.isIndoor());
        exitStadium(player);
    });
}

TEST_F(InstantReplay, TheFastButtonsMoveThreeFramesAndTheEndsStopAtTheFirstAndLast)
{
    play([](Script& player) {
        waitForAPlay(player);
        openReplay(player);
        // Without Pause the replay would run on by itself, and the frame numbers would not depend
        // on the buttons alone.
        player.click("Pause");
        const auto press = [&](const char* button) {
            player.click(button);
            player.runFor(70);
            return theVcr.targetFrame();
        };

        // From 0 the frames go 3, 6, 5 and 2. Three back from 2 would be -1, so the last step
        // stops at 0.
        EXPECT_EQ(press("Fast Play"), 3);
        EXPECT_EQ(press("Fast Play"), 6);
        EXPECT_EQ(press("Reverse"), 5);
        EXPECT_EQ(press("Fast Reverse"), 2);
        EXPECT_EQ(press("Fast Reverse"), 0);

        // The length depends on the play, so the checks that follow are relative to this number.
        const int last = press("End");
        EXPECT_GT(last, 25) << "a fair ball is in play for more than a second";
        EXPECT_EQ(press("Play"), last);
        EXPECT_EQ(press("Fast Play"), last);
        EXPECT_EQ(press("Reverse"), last - 1);
        EXPECT_EQ(press("Beginning"), 0);
        EXPECT_EQ(press("Reverse"), 0);

        player.click("OK");
        player.runFor(200);
        EXPECT_FALSE(theVcr.isOn());
        exitStadium(player);
    });
}

TEST_F(InstantReplay, AfterStrikeThreeItIsStillTheLastPlayOnTheFieldFromItsStartAndSaysWhichPitchThatWas)
{
    play([](Script& player) {
        // Filled by lastFrame with the text that names the pitch, so a caller reads it after the
        // call.
        std::string shown;
        // Opens the replay, plays it, goes to its end and closes it again. The number of the last
        // frame serves as the mark by which a play is known again.
        const auto lastFrame = [&] {
            openReplay(player);
            EXPECT_EQ(theVcr.targetFrame(), 0);
            const platform::Dialog panel = player.waitForWindow("Replay");
            // Read before Enter starts the replay, while the panel still stands at frame 0.
            shown = panel.control(1144).text();
            player.press(Key::Enter);
            player.runFor(200);
            EXPECT_GT(theVcr.targetFrame(), 0) << "Enter plays it";
            player.click("End");
            player.runFor(70);
            const int frame = theVcr.targetFrame();
            review(player, panel, "replay");
            player.click("OK");
            player.runFor(200);
            return frame;
        };
        // "Top of 3rd, 1 balls, 2 strikes, ..." becomes "Top of 3rd, the 1-2 pitch".
        const auto pitchInCaption = [] {
            const std::string caption = Script::findWindow("KD98").text();
            // Each number is the place just behind a separator. With "Top of 3rd, 1 balls" the
            // place of the 1 is 12 behind the T, and taking off the two characters of ", " leaves
            // the 10 of "Top of 3rd". The count itself ends at the next blank.
            const std::size_t inning = caption.find(": ") + 2;
            const std::size_t balls = caption.find(", ", inning) + 2;
            const std::size_t strikes = caption.find(" balls, ", balls) + 8;
            return fmt::format("{}, the {}-{} pitch", caption.substr(inning, balls - 2 - inning),
                               caption.substr(balls, caption.find(' ', balls) - balls),
                               caption.substr(strikes, caption.find(' ', strikes) - strikes));
        };
        // -1 means that no ball has been put in play yet.
        int lastOfBallInPlay = -1;
        std::string pitchOfBallInPlay;
        for (;;) {
            std::string pitch;
            player.waitUntil(
                [&] {
                    // Renewed for as long as the pitch is being chosen, so when the play begins it
                    // holds the caption of that very pitch.
                    if (theBpi.isOn())
                        pitch = pitchInCaption();
                    return theArcade.isOn();
                },
                "a play", AllDay);
            // Read as the play begins, before the next pitch is waited for, so it belongs to this
            // play.
            const BpiExitCode start = theSituation.exitCode;
            player.waitUntil([] { return theBpi.isOn(); }, "the next pitch", AllDay);
            player.runFor(100);
            // A later ball in play replaces the one before, so the latest is the one that counts
            // when the strikeout comes.
            if (start == BpiExitCode::Swing) {
                lastOfBallInPlay = lastFrame();
                pitchOfBallInPlay = pitch;
                EXPECT_EQ(shown, pitch);
            } else if (start == BpiExitCode::Strikeout && lastOfBallInPlay >= 0) {
                // A strikeout before the first ball in play does not end the loop, since there
                // would be no earlier play to show. Other outcomes go round again as well.
                break;
            }
        }
        // The strikeout also passed through the live play, but the replay must still have the
        // length and the pitch of the last ball in play.
        EXPECT_EQ(lastFrame(), lastOfBallInPlay);
        EXPECT_EQ(shown, pitchOfBallInPlay);
        exitStadium(player);
    });
}

TEST_F(InstantReplay, TheCameraMovesWhileAnArrowIsHeldAndPresetsAreKept)
{
    play([](Script& player) {
        waitForAPlay(player);
        openReplay(player);
        player.press(Key::F6);
        player.click("Basic <<");
        review(player, player.waitForWindow("LENS - Basic"), "lens-basic");
        player.choose(1130, "Free Floating");
        // A second for the camera to come to rest, so that the height read next is a steady one.
        player.runFor(1000);
        const int height = theLens.position().z;
        player.moveTo(1122);
        // The button is held for half a second and not clicked, since the camera moves for as long
        // as it is down.
        player.mouseDown();
        player.runFor(500);
        player.mouseUp();
        // The camera may glide on a little after the release, so it gets a second before the
        // height is read. Half a second later it must not have moved further.
        player.runFor(1000);
        const int raised = theLens.position().z;
        EXPECT_GT(raised, height);
        player.runFor(500);
        EXPECT_EQ(theLens.position().z, raised);

        player.click("Advanced >>");
        review(player, player.waitForWindow("LENS - Advanced"), "lens-advanced");
        player.click(3073);
        player.fill(3083, "Rooftop");
        player.click("OK");
        EXPECT_EQ(theLens.presetName(2), "Rooftop");
        // OK also writes the names to lens.cfg, so that they are there after the game.
        EXPECT_NE(support::readText("lens.cfg").find("Rooftop"), std::string::npos);

        // The keys count from 1 and the presets from 0, so Alt+7 picks preset 6.
        player.press(Key::Digit7, {.alt = true});
        EXPECT_EQ(theLens.currentPreset(), 6);
        exitStadium(player);
    });
}

TEST_F(InstantReplay, APadSteersTheFreeCameraAsTheStandardMapSays)
{
    giveTo(Visitors, league::Controller::joystick(0).code, league::ControlCode::Computer);
    play([](Script& player) {
        using platform::PadState;
        const auto setPad = [](Vec2 stick, std::uint32_t buttons) { holdPad(0, stick, buttons); };
        // He answers every menu with its first choice until a fair ball has been played.
        const auto answer = [&](const std::function<bool()>& isDone) {
            for (int tick = 0; !isDone(); ++tick) {
                // Which prompt concerns him depends on the half of the inning: the offence's while
                // the visitors bat, the defence's while they are in the field.
                const bool isAsked = theBpi.isOn() && (theScoreboard.battingTeam() == Visitors
                                                           ? theOffence.prompt() != Offence::Prompt::None
                                                           : theDefence.prompt() != Defence::Prompt::None);
                // Down for four ticks and up for four, so that each prompt meets a fresh press and
                // not a button still held from the last.
                setPad({}, isAsked && tick % 8 < 4 ? PadState::South : 0);
                player.runFor(MsPerTick);
                // Ends the wait when the game runs out before the condition is met. It leaves this
                // function alone, not the script.
                ASSERT_FALSE(theGame.isOver());
            }
        };
        answer([] { return theArcade.isOn() && theBall.isFair(); });
        answer([] { return theBpi.isOn(); });
        // A button still down would carry over into the replay and steer the camera.
        setPad({}, 0);
        player.runFor(100);
        openReplay(player);
        player.press(Key::F6);
        player.click("Basic <<");
        player.choose(1130, "Free Floating");
        player.runFor(1000);

        const auto height = [] { return theLens.position().z; };
        const auto zoom = [] { return theLens.zoom(); };
        const auto heading = [] { return static_cast<int>(theLens.angles().heading); };
        // Brings a move over the ground down to one number, as the table needs.
        const auto distance = [] { return theLens.position().x + theLens.position().y; };
        // A larger zoom is a narrower view. The second button changes height and zoom, the first turns the camera,
        // and the stick alone moves it over the ground.
        const struct {
            // Used to name the case that failed.
            const char* command;
            Vec2 stick;
            std::uint32_t button;
            std::function<int()> measure;
            int sign; ///< 0 where either way is right.
        } cases[] = {{"raise", {0, -1}, PadState::East, height, 1},  {"lower", {0, 1}, PadState::East, height, -1},
                     {"zoom in", {1, 0}, PadState::East, zoom, 1},   {"zoom out", {-1, 0}, PadState::East, zoom, -1},
                     {"turn", {-1, 0}, PadState::South, heading, 0}, {"move", {0, -1}, 0, distance, 0}};
        for (const auto& [command, stick, button, measure, sign] : cases) {
            const int before = measure();
            // Noted for the commands that must leave the height alone.
            const int heightBefore = height();
            setPad(stick, button);
            player.runFor(500);
            setPad({}, 0);
            // The camera gets time to come to rest after the stick is let go. The two readings 300
            // ms apart then have to agree.
            player.runFor(300);
            const int after = measure();
            player.runFor(300);
            EXPECT_EQ(measure(), after) << command << " goes on after the stick is let go";
            if (sign == 0) {
                EXPECT_NE(after, before) << command;
            } else {
                EXPECT_EQ(after > before ? 1 : -1, sign) << command << ": " << before << " to " << after;
            }
            // Compared as string views, because == on two char pointers would compare addresses
            // and not letters.
            if (std::string_view(command) != "raise" && std::string_view(command) != "lower") {
                EXPECT_EQ(height(), heightBefore) << command << " changes the height";
            }
        }
        exitStadium(player);
    });
}

TEST_F(InstantReplay, TheCamerasKeysStillTypeAPresetsName)
{
    giveTo(HomeTeam, league::Controller::KeyboardLeft, league::ControlCode::Computer);
    game.block(HomeTeam).control.managing = league::ControlCode::Basic;
    play([](Script& player) {
        // Keeps answering the menus until a play is live, so the camera window opens over a
        // running play and not over a menu.
        while (!theArcade.isOn()) {
            player.press(Key::Space);
            player.runFor(200);
        }
        player.press(Key::F6);
        player.click(3073);
        // The name contains a blank, the key that has just been pressed to play on. If the game
        // took it for itself, it would be missing from the preset.
        player.fill(3083, "wide deck");
        player.click("OK");
        EXPECT_EQ(theLens.presetName(2), "wide deck");
        exitStadium(player);
    });
}

TEST_F(InstantReplay, InOnePitchModeAHighlightIsThePlayThatWasShown)
{
    game.data().phase = league::SeasonPhase::RegularSeason;
    game.data().onePitchMode = true;
    shrinkView();
    play([](Script& player) {
        bool wasShown = false;
        player.waitUntil(
            [&] {
                // Followed during a play and kept once it is over, so when a tape appears it tells
                // about the play that has just ended.
                wasShown = theArcade.isOn() ? theBpi.isPlayFound() : wasShown;
                // Waits for the end of the play too, since the value is still changing while it
                // runs.
                return !theArcade.isOn() && !theTapeLibrary.scan().empty();
            },
            "a highlight", AllDay);
        EXPECT_TRUE(wasShown) << "the search records nothing, so its tape would hold the play before";
        exitStadium(player);
    });
}

TEST_F(InstantReplay, ALeagueGameLeavesAReelThatAHighlightsGamePlays)
{
    game.data().phase = league::SeasonPhase::RegularSeason;
    // A simulated game runs to its end without a script, and then asks for the module that counts
    // its result.
    game.data().type = league::GameType::Simulated;
    game.data().name = "_DEFAULT.H00";
    simgames::writeGame(game);
    EXPECT_EQ(simgames::runBallpark(desktop), ModuleId::Tallyman);
    EXPECT_TRUE(platform::files::exists("hilights\\_DEFAULT.H00"));

    // Games that have a result in game.out are passed over when the next one is chosen, so the old
    // result must go. The check at the end also needs it gone, to show that a highlights game
    // writes none.
    platform::files::remove("game.in");
    platform::files::remove("game.out");
    game.data().type = league::GameType::Highlights;
    const ModuleId next = play([](Script& player) {
        player.waitForWindow("Highlight: ");
        player.click("Play");
        player.runFor(2000);
        // More than 50 frames in two seconds, so the replay really runs and does not stand at the
        // start.
        EXPECT_GT(theVcr.targetFrame(), 50);
        player.screenshot(support::previewPath("game/highlights"));

        // Copied into a string of its own, so that it can be compared after the camera window has
        // been open.
        const std::string preset(theLens.presetName(1));
        player.press(Key::F6);
        player.click("Cancel");
        EXPECT_EQ(theLens.presetName(1), preset);
        player.click("OK");
        // OK ends a highlights game by itself, so the script does not leave through exitStadium as
        // the others do.
        player.waitForEnd();
    });
    // With no result to count, control goes back to the league and not to the module that followed
    // the simulated game.
    EXPECT_EQ(next, ModuleId::LeagueShell);
    EXPECT_FALSE(platform::files::exists("game.out"));
}

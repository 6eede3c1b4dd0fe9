/*
 * Plays games under a scripted player and checks what the menus, dialogs and windows do to them. A
 * test first prepares game data, stored preferences or files, then hands play a script that
 * presses keys, clicks controls and waits for a window title or a game state. The scripts follow
 * the game through its shared objects: theBpi for the pitch, theArcade for live play,
 * theScoreboard for the count, theRealism for the settings. A script has to see its game to an
 * end, by leaving the stadium, closing the window or waiting; some tests then look at what play
 * left behind.
 */
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/flow/lineup/LineupLayout.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/support/Stadium.h"
#include "platform/Files.h"
#include "platform/controls/ListBox.h"
#include "support/Home.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace ballpark;
using platform::Dialog;
using platform::Key;
using platform::List;
using platform::ShowState;
using platform::Window;
using support::Script;

namespace {

class Menus : public support::Stadium {
protected:
    static void chooseFromMenu(Script& player, std::string_view item)
    {
        player.press(Key::F10);
        player.chooseMenuItem(item);
    }

    static void waitForLivePlay(Script& player)
    {
        player.waitUntil([] { return theArcade.isOn(); }, "live play", AllDay);
    }
};

} // namespace

TEST_F(Menus, ASimulatedGameCannotPauseAndShowsItsLineupsAndFewerOptions)
{
    game.data().type = league::GameType::Simulated;
    play([](Script& player) {
        // Pause is pressed only once the game has started and the pitch is on, so a refusal cannot
        // come from pressing too early.
        player.waitUntil([] { return theGame.isStarted() && theBpi.isOn(); }, "the first pitch");
        player.press(Key::Pause);
        EXPECT_FALSE(theGame.isPaused());

        player.press(Key::F7);
        const Dialog card = player.waitForWindow(" Lineup - ");
        EXPECT_FALSE(card.isEnabled(platform::OkId));
        player.click("Other Team");
        EXPECT_THAT(card.text(), testing::StartsWith(theGameSet.teamName(Visitors)));
        player.click(lineup::Places[3].batter);
        player.click(lineup::Places[4].batter);
        EXPECT_FALSE(card.isEnabled(lineup::ApplyChangesId)) << "the card is only for looking at";
        player.click("Cancel");

        player.waitUntil([] { return theArcade.isOn(); }, "live play");
        player.press(Key::F2);
        EXPECT_FALSE(player.control(1037).isEnabled()) << "the ground rules come first, and are fixed";
        player.selectTab("Display Windows");
        player.choose(3044, "Off");
        player.click("OK");
        EXPECT_FALSE(Script::findWindow("Scoreboard"));
        player.waitForEnd(AllDay);
    });
    // A simulated game keeps this choice in a section of its own: Off lands as 0 under Sim while
    // Play still holds 1. The default of -1 makes a missing entry fail either check.
    EXPECT_EQ(prefstore::readInteger("Sim", "ScoreboardVisible", -1), 0);
    EXPECT_EQ(prefstore::readInteger("Play", "ScoreboardVisible", -1), 1);
}

TEST_F(Menus, TheCaptionGivesTheCountAsSoonAsThePitchIsCalled)
{
    play([](Script& player) {
        const Window view = player.waitForWindow("outs");
        int calls = 0;
        int balls = theScoreboard.balls();
        int strikes = theScoreboard.strikes();
        while (calls < 12) {
            player.runFor(MsPerTick);
            // A finished game brings no new counts, so without this the loop might never reach
            // twelve. The assertion returns from the lambda only, not from the test body.
            ASSERT_FALSE(theGame.isOver());
            if (theScoreboard.balls() == balls && theScoreboard.strikes() == strikes)
                continue;
            balls = theScoreboard.balls();
            strikes = theScoreboard.strikes();
            // A frame or two for the windows' turn.
            player.runFor(4 * MsPerTick);
            // Drops the sample if the pitch is over or the count has moved on within those four
            // ticks, since the caption may then rightly differ. If 1-1 was noted and it is 0-0
            // now, nothing is compared, calls stays as it was and the next round picks up 0-0.
            if (!theBpi.isOn() || theScoreboard.balls() != balls || theScoreboard.strikes() != strikes)
                continue;
            EXPECT_THAT(view.text(), testing::HasSubstr(fmt::format("{} balls, {} strikes", balls, strikes)));
            ++calls;
        }
        exitStadium(player);
    });
}

TEST_F(Menus, GameUpdatesShowTheLastPlayAboveTheNextBattersLines)
{
    play([](Script& player) {
        const Window updates = player.waitForWindow("Game Updates");
        const List log(updates.child(100));
        const auto isBlank = [&](int line) { return log.itemText(line).find_first_not_of(' ') == std::string::npos; };
        // Each entry of the log is followed by a blank line. A batter who has been up comes with three lines.
        const auto lastPlay = [&]() -> std::optional<int> {
            // In a log of 20 lines, 19 is the closing blank, 16 to 18 belong to the batter, 15 is
            // blank and 14 is the play. A shorter log is turned away first, or batter - 2 could be
            // negative.
            const int batter = log.count() - 4;
            if (batter < 2 || log.itemText(batter).find(" batting for ") == std::string::npos || !isBlank(batter - 1))
                return std::nullopt;
            const std::string play = log.itemText(batter - 2);
            // A play starts at the margin and ends in a full stop, which sets it apart from
            // indented lines. Emptiness is tested first because front and back need at least one
            // character.
            const bool isPlay = !play.empty() && play.front() != ' ' && play.back() == '.';
            return isPlay && !isBlank(batter + 2) ? std::optional(batter - 2) : std::nullopt;
        };
        player.waitUntil([&] { return lastPlay().has_value(); }, "a batter after a play, who has been up", AllDay);
        player.screenshot(support::previewPath("game/updates"));

        // Counts whole rows only: borders and the horizontal scroll bar take their share of the
        // height, and integer division drops a row that is cut off. With 105 left and rows of 10,
        // that gives 10.
        const int rows =
            (log.clientSize().height - 2 * platform::ListBox::Border - platform::ScrollBarThickness) / log.itemHeight();
        const int lastText = log.count() - 2;
        EXPECT_GE(*lastPlay(), log.topIndex()) << log.itemText(*lastPlay()) << " is out of sight";
        EXPECT_LT(lastText, log.topIndex() + rows);
        EXPECT_EQ(log.selection(), lastText) << "the highlighted line is the blank one after it";
        for (const char* other : {"KD98", "Scoreboard", "Info", "Pitch"}) {
            const Window window = Script::findWindow(other);
            EXPECT_TRUE(window.isVisible() && !window.bounds().overlaps(updates.bounds())) << other;
        }
        exitStadium(player);
    });
}

TEST_F(Menus, ARightClickOnTheViewOpensTheGamesMenu)
{
    play([](Script& player) {
        const Window view = player.waitForWindow("outs");
        player.waitUntil([] { return theGame.isStarted() && theBpi.isOn(); }, "the first pitch");
        player.clickAt(view, {40, 60});
        // There is no F10 here, so the item can only be found if the right click has opened the
        // menu.
        player.clickAt(view, {40, 60}, platform::MouseButton::Right);
        player.chooseMenuItem("Game Options...");
        player.waitForWindow("Game Options");
        player.click("Cancel");
        EXPECT_FALSE(theGame.isOver());
        exitStadium(player);
    });
}

TEST_F(Menus, TheViewFillsTheDesktopOnlyDuringLivePlay)
{
    play([](Script& player) {
        const Window view = player.waitForWindow("outs");
        const platform::Rect usual = view.bounds();
        waitForLivePlay(player);
        chooseFromMenu(player, "Game Options...");
        player.selectTab("Display Windows");
        player.click("Full-Screen in 3D");
        player.click("OK");
        EXPECT_EQ(view.showState(), ShowState::Maximized);
        player.runFor(200);
        player.screenshot(support::previewPath("game/full-screen"));

        player.waitUntil([] { return theBpi.isOn(); }, "the next pitch");
        EXPECT_EQ(view.bounds(), usual);
        // A second live play shows that the option lasts and is not used up by the first.
        waitForLivePlay(player);
        EXPECT_EQ(view.showState(), ShowState::Maximized);

        chooseFromMenu(player, "Exit Stadium");
        player.expectBox("Exit Stadium?", platform::Answer::No);
        EXPECT_FALSE(theGame.isOver());
        exitStadium(player);
    });
}

TEST_F(Menus, TheViewComesBackMaximisedAsItWasLeft)
{
    // The first run only leaves the view maximized and quits. It has to be over before play starts
    // the second, which must open the window that way without being told to.
    simgames::writeGame(game);
    platform::headless::run([&] { simgames::runBallpark(desktop); },
                            [](Script& player) {
                                player.waitForWindow("outs").show(ShowState::Maximized);
                                exitStadium(player);
                            });
    play([](Script& player) {
        EXPECT_EQ(player.waitForWindow("outs").showState(), ShowState::Maximized);
        exitStadium(player);
    });
}

TEST_F(Menus, OnePitchModeMakesBothSidesManagersAndShowsOnlyThePitchThatCounts)
{
    giveTo(HomeTeam, league::Controller::KeyboardRight);
    play([](Script& player) {
        waitForMenu(player);
        player.press(Key::F2);
        player.click("Configure Controls");
        player.click("Close");
        player.click("One Pitch Mode");
        EXPECT_FALSE(player.control(1033).isEnabled()) << "a side that only manages has no pitching level";
        player.click("OK");
        EXPECT_EQ(theRealism.controlLevel(HomeTeam, Role::Pitching), ControlLevel::Computer);

        // Enter is pressed again and again to get past whatever holds the game, with 100 ms of
        // play between presses, until the search for a play begins.
        while (!theBpi.isFindingPlay()) {
            player.press(Key::Enter);
            player.runFor(100);
        }
        player.waitUntil([] { return theBpi.isPlayFound(); }, "the play");
        waitForLivePlay(player);
        exitStadium(player);
    });
}

TEST_F(Menus, TheDebugDialogsCanComeAtTheStartAndAForcedInjuryHappens)
{
    // These have to be stored before play, because the two debug dialogs come up ahead of the
    // view's window.
    for (const char* key : {"DebugMenu", "DebugEnabled", "ShowDebug", "ShowDebugEvent"})
        prefstore::writeInteger("Debug", key, 1);
    for (const Side side : BothSides)
        game.block(side).options.injuries = true;
    support::writeFile("old.dbg", platform::Bytes(8));
    shrinkView();
    play([](Script& player) {
        EXPECT_TRUE(player.waitForWindow("Debug options").isChecked(1010));
        player.click("Cancel");
        EXPECT_FALSE(player.waitForWindow("Log Files").isEnabled(1012));
        player.click("Cancel");
        player.waitForWindow("outs");

        chooseFromMenu(player, "Show At Startup");
        EXPECT_EQ(prefstore::readInteger("Debug", "ShowDebug", -1), 0);
        chooseFromMenu(player, "Load...");
        player.waitForWindow("Load game:");
        player.type("old");
        player.press(Key::Enter);
        player.expectBox("Ready to load");

        chooseFromMenu(player, "Force Injury...");
        player.fill(3005, "250");
        player.click("OK");
        const auto isHurt = [](Side side) {
            for (int index = 0; index < TeamRoster::Size; ++index) {
                if (theRosters[side].entry(index).status.injuryDuration > 0)
                    return true;
            }
            return false;
        };
        // An injury that was there beforehand would satisfy the wait below, so both rosters must
        // be free of one first.
        EXPECT_FALSE(isHurt(Visitors) || isHurt(HomeTeam));
        player.waitUntil([&] { return isHurt(Visitors) || isHurt(HomeTeam); }, "the injury", 120'000);
        player.closeHostWindow();
        player.waitForEnd();
    });
}

TEST_F(Menus, AltF4EndsTheGameAsTheCloseBoxDoes)
{
    // Alt+F4 is itself the way out, so the script waits for the end and does not call exitStadium.
    // The module that play returns tells where the program goes next.
    const platform::ModuleId afterAltF4 = play([&](Script& player) {
        waitForLivePlay(player);
        player.press(Key::F4, {.alt = true});
        player.waitForEnd();
    });
    EXPECT_FALSE(desktop.exists()) << "the game was not closed";
    EXPECT_EQ(afterAltF4, platform::ModuleId::LeagueShell);
}

TEST_F(Menus, ThePlayEditorStoresNothingUntilOk)
{
    for (const char* key : {"DebugEnabled", "EditPlaySetup"})
        prefstore::writeInteger("Debug", key, 1);
    play([](Script& player) {
        const Dialog editor = player.waitForWindow("PlaySetup", AllDay);
        const BallLaunch ball = theSituation.ball;
        const auto shortstop = editor.number(1308);
        player.fill(1276, "3");
        player.click("Position Defense...");
        player.click("Deeper");
        // This OK closes the positioning dialog only. The editor's own number for the shortstop
        // grows at once, but theSituation must still match the copy, as the 3 typed into 1276 has
        // not been confirmed.
        player.click("OK");
        EXPECT_GT(editor.number(1308), shortstop);
        EXPECT_EQ(theSituation.ball, ball);
        player.click("Cancel");
        exitStadium(player);
    });
}

TEST_F(Menus, WithoutStoredPlacesTheViewIsInTheMiddleAtItsFullSize)
{
    giveTo(HomeTeam, league::Controller::KeyboardRight);
    shrinkView();
    support::writeFile("PNTRY.7", {});
    play([](Script& player) {
        waitForMenu(player);
        player.press(Key::F2);
        player.selectTab("Display Windows");
        // Resetting takes effect although the dialog is then left through Cancel, so the view is
        // measured after that.
        player.click("Reset Positions");
        player.click("Cancel");
        // The extra parentheses keep the comma inside the braces from separating macro arguments.
        EXPECT_EQ(Script::findWindow("KD98").clientSize(), (platform::Size{640, 400}));
        exitStadium(player);
    });
}

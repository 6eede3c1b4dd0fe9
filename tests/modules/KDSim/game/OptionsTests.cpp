/*
 * Works the Game Options dialog and the debug menu in running games, and checks that each choice
 * reaches the settings, the stored preferences, the windows or the drawn picture. Most tests go
 * through inTheOptions, which brings the game to the manager's menu, opens the dialog, runs the
 * script and leaves the stadium. Scripts change controls by caption or id, close the dialog with
 * OK or Cancel, and then read shared objects such as theRealism or fetch values with stored. The
 * picture test saves the cameras once and redraws from them after each change, so that frames can
 * be compared byte by byte.
 */
#include "engine/Graphics/VmGraph.h"
#include "engine/Utility/memory/MemBuf.h"
#include "engine/Utility/random/Random.h"
#include "league/Records/GameFile.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/support/Stadium.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "simgames/season/Books.h"
#include "support/Home.h"

using namespace ballpark;
using platform::Dialog;
using platform::Key;
using platform::Point;
using platform::Window;
using support::Script;

namespace {

/// The home side is in the field, and its manager's menu holds the game between pitches.
class Options : public support::Stadium {
protected:
    // The script starts with Game Options already open, and has to close it itself before the menu
    // or the game can be used. It must not end the game, since exitStadium follows.
    void inTheOptions(const std::function<void(Script&)>& script)
    {
        giveTo(HomeTeam, league::Controller::KeyboardRight);
        play([&](Script& player) {
            waitForMenu(player);
            open(player);
            script(player);
            exitStadium(player);
        });
    }

    static Dialog open(Script& player)
    {
        player.press(Key::F2);
        return player.waitForWindow("Game Options");
    }

    static void chooseFromMenu(Script& player, std::string_view item)
    {
        player.press(Key::F10);
        player.chooseMenuItem(item);
    }
};

/// As it would be read at the next start.
int stored(std::string_view section, std::string_view key)
{
    // A missing entry reads as -1, so it cannot pass for a stored 0.
    prefstore::open("PNTRY.9");
    return prefstore::readInteger(section, key, -1);
}

/// On its way from the bat, with a trail behind it and its landing place ahead.
bool isFairBallInTheAir()
{
    // Only one tick of a live play can match, the thirtieth, and only with the ball above 15 feet.
    // The last condition keeps it near the middle of the field: with y at 200, an x of 90 passes
    // on either side and 110 does not.
    const Vec3 ball = theBall.position();
    return theArcade.isOn() && Arcade::liveTicks() == 30 && theBall.isBattedBall() && !theBall.hasLanded() &&
           ball.z > 15 * UnitsPerFoot && ball.y > 2 * std::abs(ball.x);
}

/// Where each preset's camera stands now. None of them sees everything.
void noteCameras(MemBuf& cameras)
{
    // The states lie one after another in preset order, and drawnField has to load them in that
    // same order. The last preset is left selected.
    cameras.allocate(1000);
    for (int preset = 0; preset < LensSettings::PresetCount; ++preset) {
        theLens.selectPreset(preset);
        theLens.saveState(cameras);
    }
}

platform::Bytes drawnField(MemBuf& cameras)
{
    // Rewinding lets the same buffer serve for every call. Each preset adds one frame of height
    // times width bytes, copied row by row through rowTable, so two results match only if all the
    // views do.
    cameras.rewind();
    platform::Bytes pixels;
    for (int preset = 0; preset < LensSettings::PresetCount; ++preset) {
        theLens.loadState(cameras);
        theArcade.drawFrame();
        for (int y = 0; y < VmGraph::height; ++y) {
            const std::uint8_t* row = VmGraph::drawPage + VmGraph::rowTable[y];
            pixels.insert(pixels.end(), row, row + VmGraph::width);
        }
    }
    return pixels;
}

} // namespace

TEST_F(Options, EveryPageFitsAndLookingAtThemChangesNothing)
{
    inTheOptions([](Script& player) {
        const FieldType field = theRealism.fieldType();
        for (std::string page : {"Play Modes", "Home Difficulty", "Away Difficulty", "Ground Rules", "Weather",
                                 "Display Windows", "Stadium Graphics", "Player Graphics", "Ball Graphics", "Sounds"}) {
            player.selectTab(page);
            // The tab has to be selected first, as this changes the page's own copy of the name:
            // "Stadium Graphics" ends up as "options-stadium-graphics".
            std::ranges::replace(page, ' ', '-');
            review(player, Script::findWindow("Game Options"), "options-" + platform::lowerCase(page));
        }
        player.click("OK");
        EXPECT_EQ(theRealism.inputDevice(HomeTeam), KeyboardRight);
        EXPECT_EQ(theRealism.inputDevice(Visitors), NoDevice);
        EXPECT_EQ(theRealism.fieldType(), field);
        EXPECT_EQ(stored("Play", "TopViewVisible"), 3);
    });
}

TEST_F(Options, CancelDropsOnlyWhatWasNotApplied)
{
    inTheOptions([](Script& player) {
        player.selectTab("Home Difficulty");
        player.click(3050);
        player.click("Save As Default");
        EXPECT_EQ(stored("Difficulty", "BatSize"), 100);
        player.selectTab("Weather");
        // 120 is more than the game takes: after Apply the temperature is 105. The 40 typed later
        // is never applied, so Cancel must leave 105 standing.
        player.fill(1053, "120");
        player.choose(1055, "Partly Cloudy");
        player.click("Apply");

        const int volume = theGameSound.channelVolume(CrowdChannel);
        player.fill(1053, "40");
        player.selectTab("Home Difficulty");
        player.click(3057);
        player.selectTab("Sounds");
        // Sounds change at once, without Apply, so muting and quality are checked while the dialog
        // is open. Cancel then has to put both back, which is why the volume and quality were
        // noted beforehand.
        player.click(1098);
        EXPECT_TRUE(theGameSound.channelMuted(CrowdChannel));
        const CrowdQuality quality = theCrowdSound.quality();
        // Clicks whichever quality is not in force, so that the click is sure to change something.
        player.click(quality == CrowdQuality::High ? "Standard" : "High");
        EXPECT_NE(theCrowdSound.quality(), quality);
        player.click("Cancel");

        EXPECT_EQ(theRealism.batSize(HomeTeam), 500);
        EXPECT_EQ(theRealism.batSize(Visitors), 100);
        EXPECT_EQ(theRealism.gloveSize(HomeTeam), 100);
        EXPECT_EQ(theRealism.temperature(), 105);
        EXPECT_EQ(theRealism.skyName(), "Partly Cloudy");
        EXPECT_FALSE(theGameSound.channelMuted(CrowdChannel));
        EXPECT_EQ(theGameSound.channelVolume(CrowdChannel), volume);
        EXPECT_EQ(theCrowdSound.quality(), quality);
    });
}

TEST_F(Options, ADeviceChangesSidesAndRulesReachTheRoster)
{
    inTheOptions([](Script& player) {
        // The home side holds this keyboard from inTheOptions. Giving it to the visitors takes it
        // away there, so the home side ends with no human and the next menu is the batting side's.
        player.choose(1023, "Keyboard R");
        player.selectTab("Ground Rules");
        player.click(1040);
        player.click("OK");

        EXPECT_EQ(theRealism.humanControl(Visitors), ByKeyboard);
        EXPECT_EQ(theRealism.humanControl(HomeTeam), NoHuman);
        EXPECT_EQ(theRosters[Visitors].battingOrderEntry(3).skills.at(Skill::Power), 50);
        EXPECT_EQ(waitForMenu(player).text(), "Swing");
    });
}

TEST_F(Options, ASideGivenToTheComputerKeepsTheLevelsShownForItsNextPlayer)
{
    inTheOptions([](Script& player) {
        player.choose(1030, "Keyboard L");
        player.choose(1031, "Advanced");
        player.choose(1034, "Standard");
        // Advanced and Standard were chosen while the side still had a keyboard. Handing it to the
        // computer must not wipe them: the raw levels keep them, and they show again once a
        // keyboard is chosen.
        player.choose(1030, "Computer");
        player.click("OK");
        EXPECT_EQ(theRealism.humanControl(HomeTeam), NoHuman);
        EXPECT_EQ(theRealism.rawControlLevel(HomeTeam, Role::Managing), ControlLevel::Advanced);
        EXPECT_EQ(theRealism.rawControlLevel(HomeTeam, Role::Batting), ControlLevel::Standard);

        open(player);
        player.choose(1030, "Keyboard R");
        EXPECT_EQ(platform::List(player.control(1031)).selectedText(), "Advanced");
        player.click("OK");
        EXPECT_EQ(theRealism.controlLevel(HomeTeam, Role::Managing), ControlLevel::Advanced);
    });
}

TEST_F(Options, GraphicsAreKeptForLaterGamesAndTheParkCanChange)
{
    inTheOptions([](Script& player) {
        // The remainder wraps round the end of the list: from index 22, five further on is 27,
        // which becomes 3. A step of 5 in 24 never lands on the current park.
        const std::string other = theStadiumList.entries()[(theStadiumList.currentIndex() + 5) % 24].record.displayName;
        player.selectTab("Stadium Graphics");
        player.choose(1051, other);
        player.choose(1052, "Turf");
        player.choose(1059, "Low");
        player.selectTab("Player Graphics");
        player.click(1074);
        player.click(3023);
        player.selectTab("Ball Graphics");
        player.choose(1069, "Floating");
        player.selectTab("Display Windows");
        player.choose(3044, "On in 3D only");
        player.click("OK");

        EXPECT_EQ(theStadiumList.displayName(), other);
        EXPECT_TRUE(theRealism.isTurf());
        EXPECT_EQ(theDisplayOptions.playerLabels(DisplayOptions::RunnersGroup), DisplayOptions::NumberLabel);
        EXPECT_FALSE(Script::findWindow("Scoreboard"));
        EXPECT_EQ(stored("Graphics", "StadiumDetail"), 1);
        EXPECT_EQ(stored("Graphics", "CatchZoneMode"), 1);
        EXPECT_EQ(stored("PlayerInfo", "RunnersNumber"), 1);
        EXPECT_EQ(stored("TopView", "ShowBall"), 0);
    });
}

TEST_F(Options, EachGraphicsOptionChangesThePicture)
{
    // A control is named by its caption or its id. With a choice it is a list to pick from;
    // without one it is simply clicked.
    const struct {
        const char* page;
        platform::headless::Target control;
        const char* choice = nullptr;
    } changes[] = {
        {"Ball Graphics", "Ballpath Projection"},
        {"Ball Graphics", "Magnify Ball"},
        {"Ball Graphics", "Ball Trail"},
        {"Ball Graphics", 1069, "None"},
        {"Player Graphics", 1070},
        {"Player Graphics", 1083},
        {"Player Graphics", 1087},
        {"Player Graphics", 1088},
        {"Stadium Graphics", 1060, "Low"},
        {"Stadium Graphics", 1059, "Low"},
        {"Stadium Graphics", "Field Texture"},
        {"Stadium Graphics", "Stadium Texture"},
        {"Stadium Graphics", "Sky Texture"},
    };
    // Or the clouds would move from one picture to the next.
    game.data().weather.windSpeed = 0;
    play([&](Script& player) {
        player.waitUntil(isFairBallInTheAir, "a fly ball", AllDay);
        open(player);
        MemBuf cameras;
        noteCameras(cameras);
        platform::Bytes picture = drawnField(cameras);
        // Two drawings with nothing changed must be identical, or a difference further down would
        // prove nothing about the option.
        EXPECT_TRUE(drawnField(cameras) == picture);
        for (const auto& [page, control, choice] : changes) {
            player.selectTab(page);
            choice ? player.choose(control, choice) : player.click(control);
            player.click("Apply");
            // The new picture is drawn first, then stored while the old one moves into before.
            // Changes pile up, so each option is compared with the picture left by the one ahead
            // of it, not with the first.
            const platform::Bytes before = std::exchange(picture, drawnField(cameras));
            EXPECT_TRUE(picture != before) << control.text << control.id.value_or(0);
        }
        player.click("OK");
        exitStadium(player);
    });
}

TEST_F(Options, AGameWhoseRulesAndParkHaveChangedIsResumedAndPlayedToItsEnd)
{
    shrinkView();
    play([](Script& player) {
        player.waitUntil([] { return theSituation.runnersOn() > 0 && Game::isBetweenPitches(); }, "a runner", AllDay);
        open(player);
        player.selectTab("Ground Rules");
        // Flips all fourteen rules, 1037 to 1050, whatever their state was. One result is checked
        // below: the home side no longer has a designated hitter.
        for (int id = 1037; id <= 1050; ++id)
            player.click(id);
        player.selectTab("Stadium Graphics");
        player.choose(1051, theStadiumList.entries()[(theStadiumList.currentIndex() + 1) % 24].record.displayName);
        player.click("OK");
        EXPECT_FALSE(theRosters[HomeTeam].atPosition(PosDH).isPresent());
        // A half-inning has three outs, so four more are sure to carry the game across a change of
        // sides under the new rules. From 7 outs, the wait ends at 11.
        const int outs = theScoreboard.outsPlayed();
        player.waitUntil([&] { return theScoreboard.outsPlayed() > outs + 3; }, "four more outs", AllDay);
        exitStadium(player);
    });
    // Turned into a simulated game, the one left unfinished above can be resumed without a script
    // and run to its end. The audit of its first result must then come back empty.
    league::ChangeGameType("game.in", 1, league::GameType::Simulated);
    simgames::runBallpark(desktop);
    EXPECT_EQ(simgames::audit(simgames::splitResults(support::readFile("game.out")).at(0)), std::vector<std::string>{});
}

TEST_F(Options, AWindowKeepsItsPlaceUntilThePositionsAreReset)
{
    inTheOptions([](Script& player) {
        player.click("Cancel");
        const Window board = player.waitForWindow("Scoreboard");
        const Point home = board.bounds().origin();
        // The board is gripped at 200, 10 inside its corner and let go at 150, 30, so it moves 50
        // to the left and 20 down. Its new place is stored straight away.
        player.drag(home + Point{200, 10}, home + Point{150, 30});
        EXPECT_EQ(stored("Play", "ScoreboardX"), home.x - 50);

        Script::findWindow("Info").send(platform::msg::Close{});
        EXPECT_FALSE(Script::findWindow("StatusWindow"));
        EXPECT_EQ(stored("Play", "InfoVisible"), 0);

        open(player);
        player.selectTab("Display Windows");
        player.click("Reset Positions");
        // Cancel does not undo the reset: the board must be back where it was before the drag.
        player.click("Cancel");
        EXPECT_EQ(board.bounds().origin(), home);
    });
}

TEST_F(Options, PauseHoldsTheGameUntilAKeyAndHelpListsTheKeys)
{
    play([](Script& player) {
        const Window view = player.waitForWindow("outs");
        player.press(Key::Pause);
        player.runFor(100);
        // The generator's state shows whether the game is moving, since play draws random numbers.
        // It is read after a short run, so that the pause has taken hold, and must be the same 30
        // seconds later.
        const std::uint32_t draws = theRandom.state();
        player.runFor(30'000);
        EXPECT_EQ(view.text(), "Paused");
        EXPECT_EQ(theRandom.state(), draws);
        player.press(Key::G);
        player.runFor(30'000);
        EXPECT_NE(theRandom.state(), draws);

        player.press(Key::F1);
        review(player, player.waitForWindow("Help"), "help");
        player.press(Key::Escape);
        exitStadium(player);
    });
}

TEST_F(Options, TheDebugMenuDoesItsWork)
{
    // Has to be stored before the game starts, as the script then uses the debug entries of its
    // menu.
    prefstore::writeInteger("Debug", "DebugMenu", 1);
    inTheOptions([](Script& player) {
        player.click("Cancel");
        chooseFromMenu(player, "Debug Options...");
        review(player, player.waitForWindow("Debug options"), "debug-options");
        for (const char* control : {"Mono Screen", "Save All Plays", "Edit PlaySetup", "Write to file", "OK"})
            player.click(control);
        EXPECT_TRUE(Script::findWindow("Mono"));
        EXPECT_EQ(stored("Debug", "SaveAllPlays"), 1);

        chooseFromMenu(player, "Log Files...");
        review(player, player.waitForWindow("Log Files"), "log-files");
        player.click("Hits");
        player.click("OK");
        chooseFromMenu(player, "Force Injury...");
        review(player, player.waitForWindow("Forced Injury"), "forced-injury");
        player.click("Cancel");
        chooseFromMenu(player, "Mono Screenshot");
        chooseFromMenu(player, "Mono Screen");
        EXPECT_FALSE(Script::findWindow("Mono"));
        chooseFromMenu(player, "Save...");
        player.waitForWindow("Save game as...");
        player.type("fault");
        player.press(Key::Enter);
        player.expectBox("Ready to save");
        EXPECT_TRUE(support::readText("fault.dbg").starts_with("GMI:"));

        // With a human manager the menu would hold the game between pitches. Given to the
        // computer, it runs on to the next play, where the editor ticked in the debug options
        // comes up.
        open(player);
        player.choose(1030, "Computer");
        player.click("OK");
        review(player, player.waitForWindow("PlaySetup", AllDay), "play-setup");
        player.click("Random");
        player.fill(1275, "45");
        player.fill(1276, "100");
        player.click("OK");
        // 45 is an eighth of a full turn of 360, and 8192 is an eighth of 65536. The 100 typed as
        // speed is stored as 440.
        EXPECT_EQ(theSituation.ball.direction.heading, 8192);
        EXPECT_EQ(theSituation.ball.speed, 440);
        // The log of hits switched on above appears only once the play is over, so the other files
        // are looked for after this wait.
        player.waitUntil([] { return platform::files::exists("hit.log"); }, "the end of the play");
        for (const char* name : {"pb.txt", "mono.log", "game0000.sav"})
            EXPECT_TRUE(platform::files::exists(name)) << name;
    });
}

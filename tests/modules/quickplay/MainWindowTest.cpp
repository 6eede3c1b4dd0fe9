/*
 * Plays the quick play shell through scripted visits and checks what it shows, remembers and
 * writes. A visit loads the module, runs it and unloads it, so what a second visit knows of the
 * first has come through records and files. Several tests therefore pair two visits, and set the
 * last module in the glue record between them to decide on which screen the shell opens. A script
 * ends its visit by starting a game, by leaving, or by meeting a message box after which the
 * program ends, and the result of the visit or the file "game.in" then tells what came of it.
 */
#include "league/Records/GlueRecord.h"
#include "league/Records/ShellSettings.h"
#include "modules/quickplay/Commands.h"
#include "modules/quickplay/QuickPlay.h"
#include "platform/Files.h"
#include "support/Home.h"

namespace clubhouse {
namespace {

using namespace platform;

constexpr int StadiumList = 2600;

/// What the exhibition screen shows of the preview, less its buttons.
Image preview(Script& player)
{
    // Two of these are compared as whole images, so a button that is lit in one and not in the
    // other would make equal previews look different.
    return headless::screenshot(player.waitForWindow("ScreenWnd")).cropped({0, 85, 318, 395});
}

/// The titles of the buttons of the screen that is shown, in their order.
std::vector<std::string> buttonsShown()
{
    std::vector<std::string> titles;
    // A button without a title still adds an empty string, so the list also tells how many buttons
    // there are.
    for (const Window button : Script::findWindow("ScreenWnd").children())
        titles.push_back(button.text());
    return titles;
}

// The callers need somebody to be chosen and do not look at who it is. The dialog is closed again
// before returning, because the next click is meant for the screen behind it.
void choosePlayer(Script& player, const char* button, const char* list)
{
    player.click(button);
    player.choose(list, "a");
    player.click(OkId);
}

/// From the main screen, with whatever a game of the kind needs before it can start.
void openSetup(Script& player, std::string_view mode)
{
    // The mode is the title of the main screen's button as well as the key to the steps below, so
    // this works just when the main screen is shown.
    player.click(std::string(mode));
    if (mode == "Batting Practice") {
        choosePlayer(player, "Change Batter", "Available Batters:");
        choosePlayer(player, "Change Pitcher", "Available Pitchers:");
    }
}

// Each case takes two visits: the first starts a game, and the second looks at the screen the
// shell opens with.
TEST(MainWindow, AfterAGameThePlayerIsBackAtTheScreenOfItsKind)
{
    using Titles = std::vector<std::string>;
    const Titles twoTeams = {"Change Visiting Team", "Change Home Team", "Return", "Start Game"};
    const struct {
        const char* mode;
        // The module that the glue record names before the second visit. The same exhibition game
        // leads to its setup screen after Tallyman, but to the main screen after Clubhouse.
        ModuleId cameFrom;
        Titles screen;
    } cases[] = {
        {"Exhibition Play",
         ModuleId::Tallyman,
         {"Change Visiting Team", "Change Home Team", "Change Stadium", "Return", "Start Game"}},
        {"Arcade Play", ModuleId::Tallyman, twoTeams},
        {"Batting Practice",
         ModuleId::Game,
         {"Change Batter", "Change Pitcher", "Change Stadium", "Return", "Start Practice"}},
        // From the start of the program, the player chooses anew. The hints button has a picture and no title.
        {"Exhibition Play",
         ModuleId::Clubhouse,
         {"Arcade Play", "Exhibition Play", "Batting Practice", "League Management", "Web Site", ""}},
    };
    league::GlueRecord glue;
    for (const auto& [mode, cameFrom, screen] : cases) {
        // The case before has left another module here. Without this, the first visit would open
        // on a setup screen, where openSetup finds no button for the mode.
        glue.setLastModule(static_cast<int>(ModuleId::Clubhouse));
        visit([&](Script& player) {
            openSetup(player, mode);
            start(player);
        });
        // As the launcher leaves it.
        glue.setLastModule(static_cast<int>(cameFrom));
        visit([&](Script& player) {
            // The lists are compared whole, so a missing, added or moved button fails as well as a
            // wrong title.
            EXPECT_EQ(buttonsShown(), screen) << mode;
            leave(player);
        });
    }
}

// The first visit chooses the aids and starts a game. The second changes nothing, and has to show
// the same choices and compose a game of the same difficulty.
TEST(MainWindow, AfterAGameTheAidsThatThePlayerChoseStayChosen)
{
    using Steps = std::function<void(Script&)>;
    const struct {
        const char* mode;
        Steps choose;
        // For the second visit, the number of each list box and the text that has to be selected
        // in it.
        std::vector<std::pair<int, const char*>> shown;
    } cases[] = {
        {"Exhibition Play",
         [](Script& player) {
             // The two sides get different settings, so that one taken for the other would show.
             player.choose("Visitor Difficulty:", "Normal");
             // Normal batting with easy fielding.
             player.choose("Home Difficulty:", "Custom");
             player.click(1301);
             // This closes the dialog that "Custom" opened. The one for the controllers is still
             // open, and gets its own OK in the loop below.
             player.click(OkId);
         },
         {{1076, "Normal"}, {1074, "Custom"}}},
        {"Batting Practice", [](Script& player) { player.choose("Difficulty:", "Normal"); }, {{1013, "Normal"}}},
    };
    league::GlueRecord glue;
    for (const auto& [mode, choose, shown] : cases) {
        glue.setLastModule(static_cast<int>(ModuleId::Clubhouse));
        visit([&](Script& player) {
            openSetup(player, mode);
            player.click(idOf(Command::PickControllers));
            choose(player);
            player.click(OkId);
        });
        // Read before the second visit, which composes a game of its own.
        const league::GameDifficulty chosen = composedGame().difficulty;

        glue.setLastModule(static_cast<int>(ModuleId::Tallyman));
        visit([&](Script& player) {
            // There is no openSetup here: the shell is already at the setup screen, and for
            // batting practice the two players have to be remembered too.
            player.click(idOf(Command::PickControllers));
            for (const auto& [box, text] : shown)
                EXPECT_EQ(List(player.control(box)).selectedText(), text) << mode;
            player.click(OkId);
        });
        // The boxes say no more than "Custom", whatever was set behind it. The composed game shows
        // whether the settings themselves were kept.
        EXPECT_EQ(composedGame().difficulty, chosen) << mode;
    }
}

TEST(MainWindow, TheButtonThatWasLitIsLitAgainWhenTheShellGetsTheFocusBack)
{
    visit([](Script& player) {
        // The lit button is the one that has the focus, so its title is read from the focused
        // window.
        const auto lit = [] { return Window::focused().text(); };
        // As the launcher's desktop hands it on when the shell comes back after a game.
        const auto giveFocusToShell = [] { Script::findWindow("SuperShell").focus(); };
        player.click("Exhibition Play");
        EXPECT_EQ(lit(), "Start Game");
        // The focus goes to the shell's own window, not to a button, so the shell has to pass it
        // on.
        giveFocusToShell();
        EXPECT_EQ(lit(), "Start Game");
        player.screenshot(support::previewPath("quickplay/exhibition-focus-given-back"));
        // The second round uses a button that is not lit at first. A shell that went back to
        // "Start Game" each time would pass the first round and fail here.
        player.moveTo("Change Home Team");
        giveFocusToShell();
        EXPECT_EQ(lit(), "Change Home Team");
        leave(player);
    });
}

TEST(MainWindow, AsksBeforeLeavingAndRemembersTheMusicSwitch)
{
    EXPECT_EQ(visit([](Script& player) {
                  player.press(Key::F4, {.alt = true});
                  // After Cancel the shell has to go on running, since the rest of the script
                  // needs it.
                  player.expectBox("Back To Reality?", Answer::Cancel);
                  player.press(Key::M);
                  player.press(Key::F1);
                  // Escape has to bring back the main screen after F1, or the next click would not
                  // find its button.
                  player.press(Key::Escape);
                  player.click("Exhibition Play");
                  player.click("Change Stadium");
                  leave(player);
              }),
              ModuleId::End);
    // The key M was pressed once, and the setting is read after the module is gone, so it must
    // have been saved.
    EXPECT_FALSE(league::ShellSettings().get().music);
    EXPECT_FALSE(files::exists("game.in"));
}

TEST(MainWindow, ThePlayerMayLeaveFromInsideAnyDialog)
{
    using Steps = std::vector<std::function<void(Script&)>>;
    // The inner function takes a copy of the pointer, since it runs after this call has returned.
    // The titles are literals and outlive it.
    const auto click = [](const char* control) { return [=](Script& player) { player.click(control); }; };
    // This one goes two dialogs deep: the controllers, and the custom difficulty on top of them.
    const Steps custom = {click("Start Game"), [](Script& player) { player.choose("Home Difficulty:", "Custom"); }};
    for (const Steps& steps : {Steps{click("Change Home Team")}, Steps{click("Change Stadium")}, custom}) {
        EXPECT_EQ(visit([&](Script& player) {
                      player.click("Exhibition Play");
                      for (const auto& step : steps)
                          step(player);
                      leave(player);
                  }),
                  ModuleId::End);
    }
}

TEST(MainWindow, OpensItsPagesAndOffersTheHintsToAnIdlePlayer)
{
    // Written before the visit, so that the module finds it when it starts.
    support::writeText("clubhouse.cfg", "[Misc]\nauto preview=1\n");
    visit([](Script& player) {
        // A reference, so the pages opened later in the script are counted without asking again.
        const auto& pages = headless::pagesOpened();
        player.click("Web Site");
        ASSERT_EQ(pages.size(), 1U);
        EXPECT_TRUE(pages.back().ends_with("pntry98.htm"));

        headless::setHostFocus(false);
        // Time without the focus does not count as idling: 200,000 pass here without a page. Then
        // come 60,000 with the focus, a key, and 69,000 more, and there is still just the first
        // page. The next 200,000, with no key between, have to bring the hints.
        player.runFor(200'000);
        headless::setHostFocus(true);
        player.runFor(60'000);
        player.press(Key::Down);
        player.runFor(69'000);
        EXPECT_EQ(pages.size(), 1U);
        player.runFor(200'000);
        ASSERT_EQ(pages.size(), 2U);
        EXPECT_TRUE(pages.back().ends_with("Preview.htm"));
        leave(player);
    });

    headless::setBrowserPresent(false);
    visit([](Script& player) {
        for (const char* button : {"Web Site", "View Helpful Hints to Get Started"}) {
            player.click(button);
            player.expectBox("No web browser on this computer would show it.");
        }
        leave(player);
    });
    // This was set outside of the visit and has to be put back, or later tests would run without a
    // browser.
    headless::setBrowserPresent(true);

    support::writeText("HALVOR.INF", "[Misc]\nSourceDir=gone\n");
    visit([](Script& player) {
        player.click("View Helpful Hints to Get Started");
        // Retry looks for the folder again and finds it still gone, so the same question returns.
        // Cancel gives up the hints, but the shell stays open.
        player.expectBox("insert", Answer::Retry);
        player.expectBox("insert", Answer::Cancel);
        leave(player);
    });
}

TEST(MainWindow, AMissingPictureEndsTheProgram)
{
    files::makeFolder("stadia");
    // The name of the park's file also gives the name of the picture that is looked for, AAA.bmp.
    support::writeText("stadia\\AAA.DT", "a park with no description and no picture");
    EXPECT_EQ(visit([](Script& player) {
                  player.click("Exhibition Play");
                  player.click("Change Stadium");
                  player.control(StadiumList).focus();
                  // Home moves to the first park of the list, and that choice alone asks for its
                  // picture.
                  player.press(Key::Home);
                  // The script does not leave here: the program has to end by itself once the box
                  // is answered.
                  player.expectBox("File not Found: AAA.bmp");
              }),
              ModuleId::End);
}

TEST(MainWindow, ThePreviewFollowsEveryChoice)
{
    visit([](Script& player) {
        player.click("Exhibition Play");
        // Each new picture is compared with all the earlier ones, not just the last, so falling
        // back to an older preview fails too.
        std::vector<Image> seen = {preview(player)};
        // Without pressOk, the dialog has to have been closed by the change itself, as by a double
        // click.
        const auto expectNewPicture = [&](const char* change, bool pressOk = true) {
            if (pressOk)
                player.click(OkId);
            const Image now = preview(player);
            EXPECT_TRUE(std::ranges::find(seen, now) == seen.end()) << change;
            seen.push_back(now);
        };
        for (const char* button : {"Change Visiting Team", "Change Home Team"}) {
            player.click(button);
            player.choose("Select a team:", "Montreal");
            expectNewPicture(button);
        }
        player.click("Change Stadium");
        player.choose(StadiumList, "Beacon Yard");
        const List parks(player.control(StadiumList));
        const int line = parks.selection() - parks.topIndex();
        player.doubleClickAt(parks, {20, line * parks.itemHeight() + parks.itemHeight() / 2 + 2});
        expectNewPicture("a double click on the park", false);
        player.click("Change Stadium");
        player.click("Artificial Turf");
        expectNewPicture("the surface");
        player.click("Change Stadium");
        player.selectTab("Weather");
        player.click("Set specific weather condtions:");
        player.choose("Skies:", "Rain Possible");
        expectNewPicture("the sky");
        player.screenshot(support::previewPath("quickplay/screen-exhibition-turf"), player.waitForWindow("ScreenWnd"));
        leave(player);
    });
}

} // namespace
} // namespace clubhouse

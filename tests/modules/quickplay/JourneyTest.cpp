/// Through the real launcher, from a fresh folder to the park.

#include "launcher/Launcher.h"
#include "league/TRV_Sys/League/Association.h"
#include "modules/quickplay/Commands.h"
#include "modules/quickplay/QuickPlay.h"
#include "support/Home.h"

#include <set>

namespace clubhouse {
namespace {

using namespace platform;

// Runs the whole launcher without a display and hands over to the script once the shell's window
// is up. A script has to end the program itself, by leaving the shell or with stopProgram.
void launch(const std::function<void(Script&)>& script)
{
    headless::run([] { launcher::LauncherMain(); },
                  [&](Script& player) {
                      // Clicks through whatever comes before the shell, with 200 ms of running
                      // time after each click. After ten clicks, 2000 ms in all, the script begins
                      // even if the window has not appeared, and fails at its own first step.
                      for (int clicks = 0; clicks < 10 && !Script::findWindow("SuperShell"); ++clicks) {
                          player.moveMouse({20, 20});
                          player.mouseDown();
                          player.mouseUp();
                          player.runFor(200);
                      }
                      script(player);
                  });
}

/// Leaves its picture as build/previews/quickplay/<name>.png.
void review(Script& player, std::string_view window, std::string_view name)
{
    const Window shown = player.waitForWindow(window);
    // Comparing with an empty list, instead of only asking whether there are faults, makes a
    // failure print them.
    EXPECT_EQ(headless::layoutFaults(shown), std::vector<std::string>()) << name;
    player.screenshot(support::previewPath("quickplay/" + std::string(name)), shown);
}

// The same name is picked from either list, so one helper serves for batter and pitcher.
void pickPlayer(Script& player, const char* button, const char* list)
{
    player.click(button);
    player.choose(list, "Marquardt");
    player.click(OkId);
}

/// The game asks the player for his swing, throws a pitch, and asks again.
void expectPitch(Script& player, std::string_view name)
{
    const Window menu = player.waitForWindow("Swing");
    // The title is kept to recognise the menu when it comes back for the next pitch.
    const std::string title = menu.text();
    player.press(Key::Enter);
    // The old menu must be gone first, or the wait for the next one would be met by the menu that
    // was just answered.
    player.waitForClose(menu);
    // Gives the pitch 3000 ms, so that the picture shows the park in play.
    player.runFor(3000);
    player.screenshot(support::previewPath("quickplay/" + std::string(name)));
    player.waitUntil([&] { return Script::findWindow("Swing").text() == title; }, "the next pitch");
    EXPECT_EQ(headless::boxesShown().size(), 0U);
    // The game would go on asking for swings, so the program is stopped here. Nothing that needs
    // it can follow in a script.
    player.stopProgram();
}

TEST(Journey, EnterAloneLeadsToAnArcadeGame)
{
    launch([](Script& player) {
        player.screenshot(support::previewPath("quickplay/desktop"));
        // The launcher's clicks left the pointer at 20, 20. It is moved elsewhere, and from here
        // on the keyboard does all the work.
        player.moveMouse({700, 300});
        // One press each for Arcade Play, Start Game and the OK of the controllers' dialog, which
        // means that each of them must be the default button.
        for (int presses = 0; presses < 3; ++presses)
            player.press(Key::Enter);
        expectPitch(player, "pitch-arcade");
    });
    EXPECT_EQ(composedGame().phase, league::SeasonPhase::Arcade);
}

TEST(Journey, ClicksLeadToAnExhibition)
{
    launch([](Script& player) {
        player.click("Exhibition Play");
        start(player);
        expectPitch(player, "pitch-exhibition");
    });
}

TEST(Journey, ClicksLeadToBattingPractice)
{
    launch([](Script& player) {
        player.click("Batting Practice");
        // Both men have to be picked before the start, as practice refuses to begin with only one.
        pickPlayer(player, "Change Batter", "Available Batters:");
        pickPlayer(player, "Change Pitcher", "Available Pitchers:");
        start(player);
        expectPitch(player, "pitch-practice");
    });
}

TEST(Journey, TheFirstExhibitionPlaysTheDesignatedHitterThatItsGroundRulesShow)
{
    // Indexed by side, in the same order as the teams of the stored game.
    constexpr int DhRuleBox[] = {1039, 1046}; // Visitors, home
    std::array<bool, 2> shown{};
    launch([&](Script& player) {
        player.click("Exhibition Play");
        start(player);
        player.waitForWindow("Swing");
        // F2 opens the options over the swing menu, and Cancel later leads back to that menu.
        player.press(Key::F2);
        player.selectTab("Ground Rules");
        for (const int side : {0, 1})
            shown.at(side) = Button(player.control(DhRuleBox[side])).isChecked();
        review(player, "Game Options", "exhibition-ground-rules");
        player.click("Cancel");
        player.waitForWindow("Swing");
        // The manager's menu, from the swing menu, and from it the lineup card.
        for (const auto& [direction, button] : {std::pair(Key::Right, Key::Enter), std::pair(Key::Up, Key::Slash)}) {
            player.keyDown(direction);
            player.press(button);
            player.keyUp(direction);
            player.runFor(100);
        }
        review(player, " Lineup - ", "exhibition-lineup");
        player.click("Other Team");
        review(player, " Lineup - ", "exhibition-lineup-other");
        player.click("Cancel");
        player.stopProgram();
    });
    const league::StoredGame game = composedGame();
    for (const int side : {0, 1}) {
        const league::TeamBlock& team = game.teams.at(side);
        // What the options showed must agree with the card. If the box is checked there is a
        // hitter and the starter bats nowhere. If it is not, there is no hitter and the starter
        // bats exactly once.
        EXPECT_EQ(league::isPlayer(team.fielders[league::FieldPosition::DesignatedHitter]), shown.at(side))
            << team.name;
        EXPECT_EQ(std::ranges::count(team.battingOrder, team.starter), shown.at(side) ? 0 : 1) << team.name;
    }
}

TEST(Journey, TheArcadeButtonsButStartLieOnTheStripOfKeys)
{
    launch([](Script& player) {
        player.click("Arcade Play");
        const Image picture = headless::screenshot(player.waitForWindow("ScreenWnd"));
        // The gold rule between the keys and the park, seen on a row between the banner and the keys.
        constexpr Point PastTheEdge{4, 90};
        // Walks to the right along row 90 until the rule's colour is met. If the colour is not
        // there, the walk ends at the picture's width, and the check on Start Game fails for any
        // button that begins inside the picture.
        int rule = PastTheEdge.x;
        while (rule < picture.width() && picture.colorAt({rule, PastTheEdge.y}) != Color::hex(0xe8b23a))
            ++rule;
        for (const char* button : {"Change Visiting Team", "Change Home Team", "Return"})
            EXPECT_LE(player.control(button).bounds().right(), rule) << button;
        EXPECT_GT(player.control("Start Game").bounds().x, rule);
        player.stopProgram();
    });
}

constexpr int VisitorBox = 1021;
// Six hours in milliseconds, 21,600,000, as the limit for a game played to its end.
constexpr int WholeGame = 6 * 60 * 60 * 1000;

/// Every team has lost its shortstop and the starter whose turn it is since its lineups were saved, and names a man of
/// another team as its catcher.
void breakSavedLineups()
{
    using namespace league;
    Association association;
    EXPECT_EQ(association.open(AssociationFolder, DefaultAssociation, Association::Mode::Whole), 0);
    const std::span<Team* const> teams = association.teamList();
    for (std::size_t index = 0; index < teams.size(); ++index) {
        Team& team = *teams[index];
        // The braces copy both alignments before the first man is removed, so taking him off the
        // roster cannot change which shortstop is found for the second.
        for (const Alignment& fielders : {team.fieldersVsLeft(), team.fieldersVsRight()})
            team.roster().removePlayer(fielders[FieldPosition::Shortstop]);
        team.roster().removePlayer(team.rotationStarter(0));
        // The remainder makes the last team borrow from the first, so no team needs special
        // treatment.
        const PlayerId stranger = teams[(index + 1) % teams.size()]->fieldersVsRight()[FieldPosition::Catcher];
        SavedLineups& lineups = team.roster().edit().lineups;
        // The alignment against right-handers must come last, because it also tells which man to
        // replace. If it were changed first, the other lists would be searched for the stranger
        // and would keep the old catcher.
        for (const std::span<PlayerId> places : std::initializer_list<std::span<PlayerId>>{
                 lineups.orderVsLeft, lineups.orderVsRight, lineups.fieldersVsLeft, lineups.fieldersVsRight})
            std::ranges::replace(places, lineups.fieldersVsRight[FieldPosition::Catcher], stranger);
    }
    // The damage has to be on disk before the launcher starts, since the shell opens the league
    // for itself.
    EXPECT_EQ(association.save(), 0);
}

/// A starter and nine distinct men of the side's roster in the field, the pitcher among them when he bats, and all nine
/// bat once.
void expectNineMen(const league::TeamBlock& block)
{
    using namespace league;
    const bool hasHitter = isPlayer(block.fielders[FieldPosition::DesignatedHitter]);
    EXPECT_TRUE(isPlayer(block.starter) && std::ranges::find(block.roster, block.starter) != block.roster.end())
        << block.name << " starts " << block.starter;
    std::set<PlayerId> playing;
    // Without a designated hitter the last place is empty and is left out, so eight fielders are
    // looked at and the starter is added below as the ninth man.
    for (const PlayerId id : std::span(block.fielders).first(FieldPositionCount - (hasHitter ? 0 : 1))) {
        EXPECT_TRUE(isPlayer(id) && std::ranges::find(block.roster, id) != block.roster.end())
            << block.name << " fields " << id;
        playing.insert(id);
    }
    if (!hasHitter) {
        // The pitcher not only has to bat, he has to bat last.
        EXPECT_EQ(block.battingOrder.back(), block.starter) << block.name;
        playing.insert(block.starter);
    }
    // A set drops duplicates, so a man standing at two positions would leave only eight.
    EXPECT_EQ(playing.size(), 9U) << block.name;
    // The order has nine slots. If it holds the same nine different men as the field, then nobody
    // bats twice and nobody is left out.
    EXPECT_EQ(std::set(block.battingOrder.begin(), block.battingOrder.end()), playing) << block.name;
}

TEST(Journey, SavedLineupsThatLostTheirMenAreFilledBeforeTheGame)
{
    breakSavedLineups();
    // Filled from inside the script, and empty if the script never gets as far as the park.
    std::optional<league::StoredGame> game;
    launch([&](Script& player) {
        player.click("Arcade Play");
        player.click("Change Home Team");
        player.choose("Select a team:", "Toronto");
        player.click(OkId);
        player.click("Start Game");
        // The visitors would otherwise be the player's own side, and the game would stop to wait
        // for his swing.
        player.choose(VisitorBox, "Computer");
        player.click(OkId);
        // The computer plays both sides, and its manager looks at every place in the order.
        const Window park = player.waitForWindow("KD98");
        // Read while the game is still running, so the check is on the lineups it began with.
        game = composedGame();
        // The park closes by itself at the end of the game, and the shell must come back without a
        // box having been shown on the way.
        player.waitForClose(park, WholeGame);
        player.waitForWindow("SuperShell");
        EXPECT_EQ(headless::boxesShown().size(), 0U);
        player.stopProgram();
    });
    // Without a game there is nothing to look into, so the test ends here instead of reading an
    // empty optional.
    ASSERT_TRUE(game);
    // Both play with the designated hitter, as the game's options say, though only Toronto's league has him.
    for (const league::TeamBlock& block : game->teams)
        EXPECT_TRUE(league::isPlayer(block.fielders[league::FieldPosition::DesignatedHitter])) << block.name;
    for (const league::TeamBlock& block : game->teams)
        expectNineMen(block);
}

TEST(Journey, LeagueManagementComesBackToQuickPlay)
{
    launch([](Script& player) {
        player.click("League Management");
        player.expectBox("Unable to load");
        // Finding the button shows that the main screen is back after the failure.
        player.control("Arcade Play");
        leave(player);
        // The program has to end by itself after leaving, so it is waited for and not stopped.
        player.waitForEnd();
    });
    EXPECT_EQ(headless::boxesShown().size(), 2U);
}

TEST(Journey, EveryScreenAndDialogIsLaidOutWell)
{
    // Choosing Custom opens the settings at once. Cancel returns to the dialog that has the box,
    // so this can be called several times in a row.
    const auto reviewCustom = [](Script& player, const char* box, std::string_view name) {
        player.choose(box, "Custom");
        review(player, "Difficulty Settings", name);
        player.click(CancelId);
    };
    launch([&](Script& player) {
        review(player, "ScreenWnd", "screen-main");

        player.click("Arcade Play");
        review(player, "ScreenWnd", "screen-arcade");
        player.click("Change Home Team");
        review(player, "Select Home Team", "dialog-team");
        player.click(CancelId);
        player.click("Start Game");
        review(player, "Select Controllers", "dialog-arcade-controls");
        // The screen is looked at a second time while the dialog is open over it.
        review(player, "ScreenWnd", "screen-controller");
        player.click(CancelId);
        player.click("Return");

        player.click("Exhibition Play");
        player.click("Change Visiting Team");
        // Another team than the one offered at first, so the picture shows the screen after a
        // change.
        player.choose("Select a team:", "Miami");
        player.click(OkId);
        review(player, "ScreenWnd", "screen-exhibition");
        player.click("Change Stadium");
        review(player, "Stadium/Weather", "dialog-stadium");
        player.selectTab("Weather");
        review(player, "Stadium/Weather", "dialog-weather");
        player.click(CancelId);
        // From here on a pad is connected, so the exhibition's dialog is seen with a joystick and
        // the arcade one above without.
        player.setPad(0, PadState{});
        player.click("Start Game");
        // The dialog is cancelled and opened again, so its picture is of a second opening.
        player.click(CancelId);
        player.click("Start Game");
        player.choose(1023, "Keyboard L");
        review(player, "Select Controllers", "dialog-exhibition-controls");
        reviewCustom(player, "Visitor Difficulty:", "dialog-visitor-difficulty");
        reviewCustom(player, "Home Difficulty:", "dialog-home-difficulty");
        player.click(CancelId);
        player.click("Return");

        player.click("Batting Practice");
        // The practice screen is reviewed with both men picked. They are also needed for Start
        // Practice to reach the controller's dialog.
        pickPlayer(player, "Change Batter", "Available Batters:");
        pickPlayer(player, "Change Pitcher", "Available Pitchers:");
        review(player, "ScreenWnd", "screen-practice");
        player.click("Change Batter");
        review(player, "Select Batter", "dialog-batter");
        player.click(CancelId);
        player.click("Change Pitcher");
        review(player, "Select Pitcher", "dialog-pitcher");
        player.click(CancelId);
        player.click("Start Practice");
        // Practice has one player to set up, so its dialog has a title of its own and a single
        // difficulty box.
        review(player, "Select Controller", "dialog-practice-controls");
        reviewCustom(player, "Difficulty:", "dialog-practice-difficulty");
        leave(player);
        player.waitForEnd();
    });
}

} // namespace
} // namespace clubhouse

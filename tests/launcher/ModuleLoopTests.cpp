/*
 * Checks which module the launcher runs next, given what the last one returned. Each test scripts
 * the calls as pairs of library and result, and the next pair in the list is the launcher's
 * expected answer to that result. Missing libraries show as boxes that the player has to answer,
 * and lasting effects are read back from the glue record, the remembered shell and the memory log.
 */
#include "launcher/LauncherFixture.h"
#include "league/Records/GlueRecord.h"
#include "platform/FatalError.h"
#include "platform/Files.h"
#include "platform/headless/Headless.h"
#include "platform/windows/MessageLoop.h"

using namespace platform;
using enum ModuleId;
using headless::Script;

namespace {

league::GlueRecord glue()
{
    // A new record is loaded at each call, so a check made inside a module sees what is stored at
    // that moment and not an earlier copy.
    league::GlueRecord record;
    EXPECT_TRUE(record.loadQuietly());
    return record;
}

auto followsModule(int id)
{
    return [id](const RQ_INFO&) { EXPECT_EQ(glue().lastModule(), id); };
}

TEST_F(Launcher, GoesFromQuickPlayThroughAGameAndItsStatisticsAndBack)
{
    install({"Clubhouse", "Ballpark", "Tallyman", "Dugout"});
    // The last module is already 10 at the first call, before anything has run. Ballpark then sees
    // 10 from Clubhouse, Tallyman sees 2 from Ballpark, and Clubhouse sees 6 from Tallyman.
    // Tallyman asks for LeagueShell and Dugout is installed, yet Clubhouse comes back, because 10
    // is the remembered shell.
    EXPECT_EQ(play({{"Clubhouse", Game, followsModule(10)},
                    {"Ballpark", Tallyman, followsModule(10)},
                    {"Tallyman", LeagueShell, followsModule(2)},
                    {"Clubhouse", End, followsModule(6)}}),
              launcher::NormalEnd);
    EXPECT_EQ(rememberedShell(), 10);
    EXPECT_FALSE(glue().startSwitch());
    EXPECT_FALSE(files::exists("memlog.out"));
}

TEST_F(Launcher, KeepsToTheLeagueShellOnceQuickPlayHasAskedForIt)
{
    install({"Clubhouse", "Ballpark", "Dugout"});
    // End from Dugout leads back to Clubhouse the first time. The second time the host window has
    // been closed, and the program ends.
    play({{"Clubhouse", LeagueShell},
          {"Dugout", Game, [](const RQ_INFO&) { glue().setAutoAdvanceCount(3); }},
          {"Ballpark", LeagueShell, [](const RQ_INFO&) { EXPECT_EQ(glue().autoAdvanceCount(), 3); }},
          {"Dugout", End},
          {"Clubhouse", LeagueShell},
          {"Dugout", End, [](const RQ_INFO&) {
               headless::closeHostWindow();
               runMessageLoop();
           }}});
}

TEST_F(Launcher, TellsOfAMissingLibraryOrEntryAndGoesBack)
{
    install({"Clubhouse", "Lineup"});
    // Lineup is installed but has no RunLineUp, so it fails at the entry; the other two fail at
    // loading. Each failure leads back to Clubhouse.
    play({{"Clubhouse", Game}, {"Clubhouse", Lineup}, {"Clubhouse", LeagueShell}, {"Clubhouse", End}},
         [](Script& player) {
             player.expectBox("Unable to load BALLPARK.DLL");
             player.expectBox("Unable to find Proc RunLineUp in LINEUP.DLL");
             player.expectBox("Unable to load DUGOUT.DLL");
         });
}

TEST_F(Launcher, QuickSwitchWithoutTheLeagueShellLeadsToQuickPlayForGood)
{
    install({"Clubhouse", "Ballpark"});
    // The switch makes Dugout the first choice. After its one box Clubhouse takes over, and
    // Ballpark's later LeagueShell goes there without a second box.
    play({{"Clubhouse", Game}, {"Ballpark", LeagueShell}, {"Clubhouse", End}},
         [](Script& player) { player.expectBox("Unable to load DUGOUT.DLL"); }, {"-x", "/Q"});
    EXPECT_TRUE(glue().startSwitch());
    EXPECT_EQ(rememberedShell(), 10);

    // "-quick" is not the switch, and this start clears the flag that the one before had stored.
    play({{"Clubhouse", End}}, {}, {"-quick"});
    EXPECT_FALSE(glue().startSwitch());
}

TEST_F(Launcher, EndsWhenNeitherShellLoads)
{
    const auto player = [](Script& script) {
        script.expectBox("Unable to load DUGOUT.DLL");
        script.expectBox("Unable to load CLUBHOUSE.DLL");
    };
    EXPECT_EQ(play({}, player, {"-q"}), launcher::NormalEnd);
}

TEST_F(Launcher, ANumberThatNamesNoModuleLeadsToQuickPlayUnlessItCameFromThere)
{
    install({"Clubhouse", "Ballpark"});
    // From Ballpark, 4 and -1 both lead to Clubhouse. From Clubhouse itself, 11 ends the program,
    // as going back there would only repeat the call.
    play({{"Clubhouse", Game},
          {"Ballpark", ModuleId{4}},
          {"Clubhouse", Game},
          {"Ballpark", ModuleId{-1}},
          {"Clubhouse", ModuleId{11}}});
}

TEST_F(Launcher, AFatalErrorOrNoMemoryEndsWithCodeOne)
{
    install({"Clubhouse"});
    EXPECT_EQ(play({{"Clubhouse", Game, [](const RQ_INFO&) { throw FatalError(); }}}), 1);
    headless::reset();
    EXPECT_EQ(play({{"Clubhouse", Game, [](const RQ_INFO&) { throw std::bad_alloc(); }}},
                   [](Script& player) {
                       const Dialog box = player.waitForBox("System Error");
                       EXPECT_THAT(headless::layoutFaults(box), testing::IsEmpty());
                       player.screenshot(support::previewPath("launcher/out-of-memory"), box);
                       player.click("OK");
                   }),
              1);
    EXPECT_THAT(headless::boxesShown().back().text,
                testing::StartsWith("not enough memory\r\n\r\nAn error has occurred in Pennantry."));
}

TEST_F(Launcher, TheStartDialogIsTheWayBackOnceItHasRun)
{
    install({"Clubhouse", "Tallyman"});
    const auto returnsToDialog = [](const RQ_INFO& record) { EXPECT_EQ(record.nextModule, StartDialog); };
    // Each start from the dialog comes back to it, whether the module ran or its library was
    // missing, until Escape ends the program.
    play({{"Clubhouse", StartDialog}, {"Tallyman", StartDialog, returnsToDialog}}, [](Script& player) {
        EXPECT_THAT(headless::layoutFaults(player.waitForWindow("Welcome To Zizodevu")), testing::IsEmpty());
        player.screenshot(support::previewPath("launcher/startDialog"));
        player.click("Tallyman");
        player.click("Head to Head");
        player.expectBox("Unable to load VERSUS.DLL");
        player.press(Key::Enter);
        player.expectBox("Unable to load BALLPARK.DLL");
        player.press(Key::Escape);
    });

    configure("Dugout", "DesktopShell", 1);
    play({{"Clubhouse", End}}, [](Script& player) { player.click("Shell Wrapper"); });
}

TEST_F(Launcher, AsksBeforeClosingOverAShellUnlessControlIsHeld)
{
    install({"Clubhouse"});
    const auto shell = [](const RQ_INFO& record) {
        Window::create({.style = Style::Child | Style::Visible,
                        .parent = record.desktopWindow,
                        .id = 1,
                        .procedure = [](const Message&) { return false; }});
        runMessageLoop();
    };
    play({{"Clubhouse", End, shell}}, [](Script& player) {
        player.closeHostWindow();
        // No must leave the desktop standing, or the second close would have nothing to act on.
        // With Control held no box is expected.
        player.expectBox("Exit to Windows?", Answer::No);
        EXPECT_TRUE(Window::find("TRV_Desktop"));
        player.keyDown(Key::Control);
        player.closeHostWindow();
    });
}

TEST_F(Launcher, LogsTheMemoryBeforeEachModule)
{
    install({"Clubhouse", "Ballpark"});
    configure("Debug", "MemAlloc", 1);
    play({{"Clubhouse", Game}, {"Ballpark", End}});
    // This is the entry written before Ballpark, with Clubhouse as the module that ran last.
    EXPECT_THAT(support::readText("memlog.out"),
                testing::ContainsRegex("\n\nidToRun: Sim, lastToRun: ShellWrap\n"
                                       "   pct in use:  [ 0-9]{12} {12}\\(-?[0-9]+\\)\n   phys size:   [ 0-9]{12,}\n"));
}

} // namespace

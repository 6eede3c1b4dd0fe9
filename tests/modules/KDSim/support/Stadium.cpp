/*
 * Runs the real game module inside a test process, driven by a script. SetUp() opens the settings
 * and composes a game record, which a test may alter before play() writes it to disk and starts
 * the module. The other helpers act on the running game through its windows and keys. A flag for
 * the whole process allows only one game.
 */
#include "modules/KDSim/support/Stadium.h"

#include "libraries/Prefstore/Prefstore.h"
#include "platform/Files.h"
#include "platform/headless/Headless.h"
#include "support/Home.h"

extern "C" platform::ModuleEntry RunSim;

namespace support {

namespace {

// Lives outside the fixture because googletest builds a new fixture object for each test, while
// the game's statics last as long as the process.
bool hasPlayed = false;

} // namespace

void Stadium::SetUp()
{
    // A skip in SetUp() also keeps the test's body from running, so a second game is never
    // started.
    if (hasPlayed)
        GTEST_SKIP() << "this process has played its game; run the test by itself";
    prefstore::open("PNTRY.9");
    desktop = simgames::createDesktop();
    game = simgames::composeGame(1, league::GameType::Normal);
    game.data().weather.rainKind = league::Weather::NoRain;
}

void Stadium::TearDown()
{
    prefstore::close();
}

void Stadium::giveTo(ballpark::Side side, std::uint8_t controller, league::ControlCode level)
{
    // Edits the record in memory, so it must come before play() writes the file.
    league::TeamBlock& team = game.block(side);
    team.controller.code = controller;
    team.control = {.personControlled = true,
                    .managing = level,
                    .pitching = level,
                    .batting = level,
                    .fielding = level,
                    .running = level};
}

void Stadium::holdPad(int pad, engine::Vec2 stick, std::uint32_t buttons)
{
    using platform::PadState;
    // The stick's -1, 0 and 1 are shifted to the indices 0, 1 and 2; any other value would read
    // outside the array.
    const int readings[] = {PadState::Low, PadState::Center, PadState::High};
    platform::headless::setPad(pad, PadState{readings[stick.x + 1], readings[stick.y + 1], buttons});
}

void Stadium::shrinkView()
{
    prefstore::writeInteger("Play", "MainW", 164);
    prefstore::writeInteger("Play", "MainH", 126);
}

platform::ModuleId Stadium::play(const std::function<void(Script&)>& script)
{
    // Set before the run, so a game that fails halfway counts as played too.
    hasPlayed = true;
    // A "game.in" that a test has put there wins, and then changes made to the game member have no
    // effect.
    if (!platform::files::exists("game.in"))
        simgames::writeGame(game);
    platform::RQ_INFO record{.desktopWindow = desktop};
    platform::ModuleId next = platform::ModuleId::End;
    platform::headless::run([&] { next = RunSim(&record); }, script);
    return next;
}

platform::Window Stadium::waitForMenu(Script& player)
{
    // Each round waits for either window and looks for the menu first. If only a dialog is up,
    // Enter answers it and the wait begins again, so several messages in a row are worked through.
    for (;;) {
        player.waitUntil([] { return Script::findWindow("JS_Menu") || Script::findWindow("Dialog"); }, "a menu",
                         AllDay);
        if (const platform::Window menu = Script::findWindow("JS_Menu"))
            return menu;
        player.press(platform::Key::Enter);
    }
}

void Stadium::exitStadium(Script& player)
{
    player.press(platform::Key::F4, {.control = true});
    player.expectBox("Exit Stadium?", platform::Answer::Yes);
    player.waitForEnd();
}

void Stadium::review(Script& player, platform::Window dialog, std::string_view name)
{
    // A layout without faults gives an empty list. The comparison prints the faults themselves if
    // there are some, and the test goes on to take the picture.
    EXPECT_EQ(platform::headless::layoutFaults(dialog), std::vector<std::string>{}) << name;
    player.screenshot(previewPath("dialogs/" + std::string(name)), dialog);
}

} // namespace support

/// People play through the real launcher, from a fresh folder, knowing only what the screen shows them.

#include "journeys/play/Launch.h"
#include "platform/Files.h"
#include "platform/headless/Script.h"
#include "simgames/season/Books.h"
#include "simgames/season/SeededGame.h"
#include "support/Home.h"
#include "support/XServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <unistd.h>

namespace {

using namespace platform;
using headless::Script;
using testing::IsEmpty;

constexpr int TickMs = 33;

/// A stick and a button, on the right half of the keyboard or on a pad.
struct Move {
    Key direction = Key::None;
    Key button = Key::None;
};

class Person {
public:
    explicit Person(Script& script, std::vector<int> pads = {}) : script_(script), pads_(std::move(pads)) {}

    void playUntil(const std::function<bool()>& isDone)
    {
        while (!isDone()) {
            if (Script::findWindow(" Update").child(ReportId))
                script_.press(Key::Enter);
            else if (Script::findWindow("Top View"))
                runOrField();
            else if (Script::findWindow("JS_Menu"))
                make({.button = Key::Enter});
            else
                watchThePitch();
        }
    }

private:
    static constexpr int ReportId = 1016;
    /// An arcade pitch takes 28 ticks, and a swing ten.
    static constexpr int TicksToWait = 17;

    /// He takes a step, and throws to first or sends his runners; then he gives the ball back to the pitcher.
    void runOrField()
    {
        constexpr Move Moves[] = {{Key::Up}, {Key::Right, Key::Enter}, {}, {}, {Key::Up, Key::Enter}, {}, {}, {},
                                  {},        {Key::None, Key::Slash},  {}, {}};
        make(Moves[moves_++ % std::size(Moves)]);
    }

    /// The green box appears as the ball leaves the hand. His timing varies a little.
    void watchThePitch()
    {
        script_.runFor(TickMs);
        const Window view = Script::findWindow("KD98");
        const bool isComing = view && showsGreenBox(headless::screenshot(view));
        if (isComing && !std::exchange(wasComing_, true)) {
            script_.runFor(TickMs * (TicksToWait + pitches_++ % 4));
            make({.button = Key::Enter});
        }
        wasComing_ = isComing;
    }

    static bool showsGreenBox(const Image& view)
    {
        constexpr Rect Zone{260, 200, 120, 150};
        for (int y = Zone.y; y < Zone.bottom(); ++y) {
            for (int x = Zone.x; x < Zone.right(); ++x) {
                if (const Color colour = Color::hex(view.row(y)[x]); colour.green > 240 && colour.red < 20)
                    return true;
            }
        }
        return false;
    }

    void make(Move move)
    {
        set(move, true);
        script_.runFor(4 * TickMs);
        set(move, false);
        script_.runFor(2 * TickMs);
    }

    void set(Move move, bool isDown)
    {
        for (const int pad : pads_)
            headless::setPad(pad, isDown ? onPad(move) : PadState{});
        for (const Key key : {move.direction, move.button}) {
            if (key != Key::None && pads_.empty())
                isDown ? headless::keyDown(key) : headless::keyUp(key);
        }
    }

    static PadState onPad(Move move)
    {
        PadState state;
        state.x = move.direction == Key::Right ? PadState::High : PadState::Center;
        state.y = move.direction == Key::Up ? PadState::Low : PadState::Center;
        state.buttons = move.button == Key::Enter ? PadState::South : move.button == Key::Slash ? PadState::East : 0;
        return state;
    }

    Script& script_;
    std::vector<int> pads_;
    std::size_t moves_ = 0;
    int pitches_ = 0;
    bool wasComing_ = false;
};

using journeys::launch;

std::function<bool()> seeing(std::string_view window)
{
    return [window] { return static_cast<bool>(Script::findWindow(window)); };
}

/// From the main screen, or from the arcade screen, where an arcade game leads back.
void startArcadeGame(Script& player)
{
    constexpr int ArcadePlayId = 201;
    if (Script::findWindow("ScreenWnd").child(ArcadePlayId))
        player.click("Arcade Play");
    player.click("Start Game");
    player.click(OkId);
    player.waitForWindow("outs");
}

void exitStadium(Script& player)
{
    player.press(Key::F4, {.control = true});
    player.expectBox("Exit Stadium?", Answer::Yes);
    player.runFor(1000);
    if (Script::findWindow("There is a game in progress."))
        player.click("Delete");
    player.waitForWindow("SuperShell");
    EXPECT_EQ(headless::boxesShown().size(), 1U);
    player.stopProgram();
}

double megabytesInUse()
{
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * getpagesize() / (1 << 20);
}

TEST(Playing, TwoWholeGamesByKeysLeaveNothingBehindButTheirRecords)
{
    launch([](Script& player) {
        std::vector<double> memory;
        for (int game = 0; game < 2; ++game) {
            startArcadeGame(player);
            Person(player).playUntil(seeing("SuperShell"));
            memory.push_back(megabytesInUse());

            const Bytes events = simgames::splitResults(support::readFile("game.bko")).at(0);
            EXPECT_THAT(simgames::audit(events), IsEmpty());
            EXPECT_GT(league::readExitGame(events).value().lines[league::VisitingSide].hits, 0);
            EXPECT_THAT(support::readText("game.txt"), testing::HasSubstr("Game Over"));
        }
        EXPECT_THAT(headless::boxesShown(), IsEmpty());
        EXPECT_LT(memory[1], std::min(200.0, memory[0] + 10));
        player.stopProgram();
    });
}

TEST(Playing, AnInningWithTwoPads)
{
    constexpr int VisitorList = 1021;
    constexpr int HomeList = 1023;
    headless::setPad(0, PadState{});
    headless::setPad(1, PadState{});
    launch([](Script& player) {
        player.click("Arcade Play");
        player.click("Start Game");
        player.choose(VisitorList, "Joystick");
        player.choose(HomeList, "Joystick");
        player.click(OkId);
        Person(player, {0, 1}).playUntil(seeing("Top of 2nd"));
        exitStadium(player);
    });
}

TEST(Playing, BattingPractice)
{
    launch([](Script& player) {
        player.click("Batting Practice");
        for (const auto& [button, list] :
             {std::pair("Change Batter", "Available Batters:"), std::pair("Change Pitcher", "Available Pitchers:")}) {
            player.click(button);
            player.choose(list, "a");
            player.click(OkId);
        }
        player.click("Start Practice");
        player.click(OkId);
        Person(player).playUntil(seeing("Top View"));
        player.waitForWindow("Swing");
        exitStadium(player);
    });
}

TEST(Playing, AGameGoesOnAfterTheHostWindowWasClosed)
{
    std::string caption;
    launch([&](Script& player) {
        startArcadeGame(player);
        Person(player).playUntil([] { return Script::findWindow("Bottom of 1st") && Script::findWindow("JS_Menu"); });
        caption = Script::findWindow("KD98").text();
        player.closeHostWindow();
        player.waitForEnd();
    });
    headless::reset();
    launch([&](Script& player) {
        player.click("Play / Watch");
        EXPECT_EQ(player.waitForWindow("outs").text(), caption);
        EXPECT_THAT(headless::boxesShown(), IsEmpty());
        player.stopProgram();
    });
}

/// The program that ./play starts, under a real X server. Enter alone swings and pitches. A hit, an error, or an out
/// made by a fielder other than the catcher tells of a ball in play.
///
/// The first press after the ball leaves the hand swings, and the bat meets the ball only when that press comes
/// late in its flight. The presses keep to the wall clock, but the pitch keeps to the game's, which falls behind on
/// a busy machine: then every swing would be early. So each strikeout (the catcher's putout) stretches the time
/// between presses, and a slowed game still sees some of them come late enough.
///
/// The ball in play has to come while he bats. When the other side bats, his presses take over the fielder who gets
/// a batted ball, and Enter with no arrow makes no throw, so that play never ends: when his side is out without one,
/// he starts a new game in a folder of its own, with the presses as far apart as the last game left them.
TEST(Playing, RealKeysReachABallInPlay)
{
    support::writeText("drive.sh", R"sh(
        deadline=$((SECONDS + 600))
        playedBall="(Single|Double|Triple|Home Run|Assist|Error) for|putout by [^(]*\((P|1B|2B|3B|SS|LF|CF|RF)\)"
        isBallPlayed() { grep -Eqs "$playedBall" game.txt; }
        strikeouts() { cat "$@" 2>/dev/null | grep -c "putout by [^(]*(C)"; }
        isSideOut() { (($(strikeouts game.txt) >= 3)); }
        for (( try = 1; SECONDS < deadline; ++try )); do
            mkdir try$try && cd try$try
            PENNANTRY_HOME=$PWD "$game" &
            pid=$!
            window=$(timeout 120 xdotool search --sync --onlyvisible --name Pennantry | head -n 1)
            xdotool windowfocus --sync $window
            until isBallPlayed || isSideOut || ((SECONDS >= deadline)) || ! kill -0 $pid; do
                struckOut=$(strikeouts ../try*/game.txt)
                stretch=$((struckOut < 12 ? struckOut : 12))
                gap=$(( (600 + RANDOM % 301) * (4 + stretch) / 4 ))
                xdotool keydown Return sleep 0.08 keyup Return
                sleep $((gap / 1000)).$(printf %03d $((gap % 1000)))
            done
            kill -9 $pid
            wait $pid 2>/dev/null
            if isBallPlayed; then exit 0; fi
            echo "try $try: no ball in play"; tail -n 4 game.txt
            cd ..
        done
        exit 1)sh");
    const std::string command =
        fmt::format("cd '{}' && game='{}/Zizodevu' SDL_AUDIODRIVER=dummy env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                    "{} bash drive.sh >printed 2>&1",
                    support::homePath(), files::binaryFolder(), support::xvfbRun("1024x768x24"));
    EXPECT_EQ(std::system(command.c_str()), 0) << support::readText("printed");
}

} // namespace

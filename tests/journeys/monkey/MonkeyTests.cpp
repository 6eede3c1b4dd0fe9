/// An hour of random keys, clicks and window moves, across all the modules. PENNANTRY_MONKEY=n gives another hour.

#include "launcher/Launcher.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/support/LeagueDay.h"
#include "platform/Files.h"
#include "platform/headless/Script.h"
#include "support/Home.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace platform;
using headless::Script;

// Twelve sittings of five minutes make the hour, measured in the time that wait() adds up.
constexpr int Sittings = 12;
constexpr int SittingMs = 5 * 60 * 1000;
constexpr Rect Screen{0, 0, 1024, 768};

// clang-format off
constexpr Key PlayingKeys[] = {
    Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Slash, Key::Space, Key::Space, Key::Digit2, Key::Up, Key::Down,
    Key::Left, Key::Right, Key::Home, Key::End, Key::PageUp, Key::PageDown, Key::W, Key::A, Key::D, Key::X, Key::Tab,
};
// Repeated keys weigh more: F5 and Escape each come up twice in eleven draws, as Enter does four
// times in twenty-one among the playing keys.
constexpr Key CommandKeys[] = {
    Key::F1, Key::F2, Key::F4, Key::F5, Key::F5, Key::F6, Key::F7, Key::F10, Key::Pause, Key::Escape, Key::Escape,
};
// clang-format on

class Monkey {
public:
    // The seed fixes the stream of random numbers for the whole sitting, across all the launches
    // in it.
    explicit Monkey(unsigned seed) : random_(seed) {}

    bool isTired() const { return playedMs_ >= SittingMs; }

    // The flag is taken by reference because the program's own callback sets it while this loop is
    // running.
    void play(Script& script, const bool& hasProgramEnded)
    {
        // Each launch brings its own Script, so the pointer is replaced here, while the time
        // played carries on from the launch before.
        script_ = &script;
        while (!isTired() && !hasProgramEnded) {
            act();
            wait(below(400));
        }
    }

private:
    // Gives 0 up to limit - 1. A limit of 0 or less counts as 1, so a window without width or
    // height gives 0 and not a division by zero.
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(std::max(limit, 1))); }
    auto oneOf(const auto& choices) { return choices[below(static_cast<int>(std::size(choices)))]; }

    Point pointIn(Rect area)
    {
        const int x = area.x + below(area.width);
        return {x, area.y + below(area.height)};
    }

    void wait(int ms)
    {
        // The condition never holds, so the call is there only to let the time pass. The time
        // asked for is what counts towards the end of the sitting.
        script_->runUntil([] { return false; }, ms);
        playedMs_ += ms;
    }

    void act()
    {
        const int choice = below(100);
        // The limits add up, so each share is the distance to the one before: 45 in 100 for
        // playing keys, 5 for commands, 7 for arbitrary keys, 28 for clicks on a window or
        // control, 7 for clicks anywhere, 6 for drags and 2 for the wheel.
        if (choice < 45)
            pressToPlay();
        else if (choice < 50)
            pressTogether(oneOf(CommandKeys), Key::None);
        else if (choice < 57)
            pressAnything();
        else if (choice < 85)
            click(pointIn(someWindow(true)), MouseButton::Left);
        else if (choice < 92)
            click(pointIn(Screen), below(3) == 0 ? MouseButton::Right : MouseButton::Left);
        else if (choice < 98)
            drag();
        else
            headless::turnWheel(below(7) - 3);
    }

    // Draws by number from 0 up to and including F12, so it relies on the order in which the keys
    // are declared.
    Key anyKey() { return static_cast<Key>(below(static_cast<int>(Key::F12) + 1)); }

    void pressAnything()
    {
        const Key first = below(2) == 0 ? anyKey() : oneOf(std::array{Key::Shift, Key::Control, Key::Alt});
        pressTogether(first, anyKey());
    }

    void pressToPlay()
    {
        const Key first = oneOf(PlayingKeys);
        pressTogether(first, below(3) == 0 ? oneOf(PlayingKeys) : Key::None);
    }

    // Holds the first key around the second, as with Shift and a letter, and lets go in reverse
    // order. Key::None as the second means a single key.
    void pressTogether(Key first, Key second)
    {
        headless::keyDown(first);
        if (second != Key::None)
            headless::keyDown(second);
        wait(below(200));
        if (second != Key::None)
            headless::keyUp(second);
        headless::keyUp(first);
    }

    /// Of the windows that take input, or of the controls in them.
    Rect someWindow(bool withControls)
    {
        std::vector<Window> windows;
        for (const Window window : Window::topLevel()) {
            // A disabled window is passed over together with all its controls.
            if (!window.isVisible() || !window.isEnabled())
                continue;
            windows.push_back(window);
            // Controls need only be visible, so disabled ones are clicked too. Each is an entry of
            // its own: a window with nine visible controls gives ten entries, and is itself hit
            // once in ten.
            if (withControls)
                std::ranges::copy_if(window.descendants(), std::back_inserter(windows), &Window::isVisible);
        }
        return windows.empty() ? Screen : oneOf(windows).screenBounds();
    }

    void click(Point at, MouseButton button)
    {
        headless::moveMouse(at);
        // One click in eight is double, and its second press follows the first release with no
        // wait between.
        for (int clicks = below(8) == 0 ? 2 : 1; clicks > 0; --clicks) {
            headless::mouseDown(button);
            wait(below(100));
            headless::mouseUp(button);
        }
    }

    /// By the title bar, by the corner, or from wherever.
    void drag()
    {
        const Rect window = someWindow(false);
        // The middle of the top edge, ten pixels down, then the last pixel inside the lower right
        // corner, then any point.
        const Point grips[] = {
            {window.x + window.width / 2, window.y + 10}, {window.right() - 1, window.bottom() - 1}, pointIn(window)};
        const Point from = oneOf(grips);
        headless::moveMouse(from);
        headless::mouseDown();
        wait(50);
        // The offset runs from -200 to 199 on each axis, so the drop can fall outside the screen.
        headless::moveMouse(from + pointIn({-200, -200, 400, 400}));
        wait(50);
        headless::mouseUp();
    }

    std::mt19937 random_;
    Script* script_ = nullptr;
    int playedMs_ = 0;
};

/// A third of the sittings begin in quick play, a third with a league day to simulate, and a third with one to play.
void setScene(int sitting)
{
    // Sittings 0, 3, 6 and 9 leave the preferences and the league files as they are.
    if (sitting % 3 == 0)
        return;
    prefstore::open("PNTRY.9");
    prefstore::writeInteger("Dugout", "DesktopShell", 1);
    prefstore::commit();
    prefstore::close();
    // Sittings 1, 4, 7 and 10 get the simulated day, and 2, 5, 8 and 11 the normal one. In both,
    // the home side belongs to a person at the keyboard.
    support::writeLeagueDay(
        {.type = sitting % 3 == 1 ? league::GameType::Simulated : league::GameType::Normal, .adjust = [](auto& game) {
             league::TeamBlock& home = game.teams[league::HomeSide];
             home.controller.code = league::Controller::KeyboardRight;
             constexpr auto Level = league::ControlCode::Advanced;
             home.control = {.personControlled = true,
                             .managing = Level,
                             .pitching = Level,
                             .batting = Level,
                             .fielding = Level,
                             .running = Level};
         }});
}

class RandomInput : public testing::TestWithParam<int> {};

TEST_P(RandomInput, NeitherCrashesNorHangs)
{
    const char* const hour = std::getenv("PENNANTRY_MONKEY");
    // Each hour has seeds of its own: with PENNANTRY_MONKEY=2, sitting 5 gets 2 * 12 + 5 = 29.
    // Unset, or not a number, it counts as 0, which gives seeds 0 to 11.
    Monkey monkey(static_cast<unsigned>((hour ? std::atoi(hour) : 0) * Sittings + GetParam()));
    // Random keys may well end the program early, so it is launched again until the five minutes
    // are used up.
    while (!monkey.isTired()) {
        // A game saved by the launch before is left alone, so that the next launch meets it.
        if (!files::exists("game.sav"))
            setScene(GetParam());
        bool hasEnded = false;
        headless::run(
            [&] {
                EXPECT_NE(launcher::LauncherMain(), launcher::FatalEnd);
                hasEnded = true;
            },
            [&](Script& script) {
                monkey.play(script, hasEnded);
                if (const Window box = Window::find(MessageBoxClass))
                    script.waitForBox("");
                // A program that still runs has to be stopped, or run() would go on after the
                // monkey is done.
                if (!hasEnded)
                    script.stopProgram();
            });
        for (const BoxSpec& box : headless::boxesShown()) {
            // Other boxes are ordinary answers to random input. Of the two kinds of report, one
            // that says there is no game to play is let through.
            const bool isReport = box.caption == "Assertion Failed" || box.caption == "System Error";
            EXPECT_FALSE(isReport && box.text.find("no game to play") == std::string::npos) << box.text;
        }
        // Comes after the boxes have been checked, so that the next launch starts with a fresh
        // platform.
        headless::reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Sitting, RandomInput, testing::Range(0, Sittings));

} // namespace

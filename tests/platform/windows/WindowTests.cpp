/*
 * Tests windows, the message loop, the keyboard, the clock and the limits of the headless
 * platform, with input and time supplied by the tests themselves. Most tests open a desktop window
 * whose procedure notes what it receives, cause some events, and dispatch them before comparing
 * the notes. Exact tick times can be expected because the clock moves when a test sleeps or waits.
 */
#include "platform/Clock.h"
#include "platform/Timers.h"
#include "platform/headless/Script.h"
#include "platform/windows/Compositor.h"
#include "platform/windows/MessageLoop.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using headless::Script;
using testing::ElementsAre;

constexpr Style Panel = Style::Child | Style::Visible | Style::Caption | Style::CloseBox;

Window open(Style style, Rect bounds, Window parent = {}, WindowProcedure procedure = {})
{
    registerClass({"Plain"});
    return Window::create({"Plain", "", style, bounds, parent, 0, std::move(procedure)});
}

Window openDesktop(WindowProcedure procedure = {})
{
    return open(Style::Desktop | Style::Visible, {}, {}, std::move(procedure));
}

TEST(Window, HearsOfItsSizeAtOnceAndMayDestroyItself)
{
    std::vector<Size> sizes;
    // The bounds are widened by the frame, so that the client area comes out at 640 by 400.
    const Window window = open(Panel, framed({50, 50, 640, 400}, Panel), openDesktop(), [&](const Message& message) {
        return message.match([&](const msg::Resized& resized) { sizes.push_back(resized.client); },
                             [&](const msg::Paint&) { message.window.destroy(); });
    });
    // Setting the placement it already has still reports the size, which gives the second entry.
    window.setPlacement(window.placement());
    EXPECT_THAT(sizes, ElementsAre(Size{640, 400}, Size{640, 400}));

    const Window owned = open(Style::Visible, {0, 0, 10, 10}, window);
    // The dispatch paints the window, whose handler destroys it together with the window it owns.
    // The sleep then lets the timer's time pass, and no message may come for a window that is
    // gone.
    window.setTimer(1, 1);
    dispatchPending();
    EXPECT_FALSE(window.exists() || owned.exists());
    EXPECT_EQ(Window::focused(), Window::topLevel().at(0));
    Clock::sleep(5);
    EXPECT_FALSE(pollMessage());
    // A new window must not compare equal to a destroyed one that somebody still holds.
    EXPECT_NE(openDesktop(), window);
}

TEST(Window, ItsFrameMovesSizesMaximisesAndCloses)
{
    const Window window = open(Panel | Style::Sizable | Style::MaximizeBox, {100, 100, 300, 200}, openDesktop());
    window.setSizeLimits({200, 150}, {500, 400});
    headless::run([&](Script& player) {
        // The caption is pulled by (30, 40), so the corner moves from (100, 100) to (130, 140).
        player.drag({200, 110}, {230, 150});
        EXPECT_EQ(window.bounds(), (Rect{130, 140, 300, 200}));
        // This is the last pixel of the bottom right corner. The drag asks for more than the
        // greatest width and less than the least height, so both limits apply: 500 by 150.
        player.drag({429, 339}, {900, 0});
        EXPECT_EQ(window.bounds(), (Rect{130, 140, 500, 150}));
        // Points are relative to the client area, so a negative y lies in the caption. The window
        // grows to its upper limit and remembers its former bounds for Restore.
        player.doubleClickAt(window, {100, -10});
        EXPECT_EQ(window.bounds().size(), (Size{500, 400}));
        EXPECT_EQ(window.placement().normalBounds, (Rect{130, 140, 500, 150}));
        player.clickAt(window, {10, -12});
        player.chooseMenuItem("Restore");
        EXPECT_EQ(window.showState(), ShowState::Normal);
        player.clickAt(window, {window.clientSize().width - 10, -12});
    });
    EXPECT_FALSE(window.exists());
}

TEST(Window, OneThatGoesLeavesThePictureAsItWasUnderIt)
{
    // A display shows the screen whenever a window is updated, as a button is when it takes the focus back.
    const Window desktop = openDesktop([](const Message& message) {
        return message.match([](const msg::Activate& activation) {
            if (activation.active)
                headless::screenshot();
        });
    });
    const Window owner = open(Panel, {100, 100, 400, 300}, desktop);
    // The owned window reaches past its owner on both sides, so closing it uncovers parts of the
    // owner and of the desktop.
    const Window owned = open(Style::Visible | Style::Caption | Style::CloseBox, {50, 150, 500, 200}, owner);
    owned.activate();
    headless::screenshot();
    owned.destroy();
    ASSERT_EQ(Window::active(), desktop);

    const Image shown = headless::screenshot();
    // Marking the whole screen as damaged forces it to be drawn afresh. Anything stale in the
    // first picture would make the two differ.
    damageScreen(Rect::of(ScreenSize));
    EXPECT_TRUE(shown == headless::screenshot()) << "the closed window's frame is still on the screen";
}

TEST(MessageLoop, GivesPostedThenInputThenPaintThenTimers)
{
    std::string order;
    const auto note = [&](std::string paint) {
        // The text is copied into the procedure, which outlives this call, while the notes are
        // shared by reference.
        return [&order, paint](const Message& message) {
            return message.match([&](const msg::User&) { order += "user "; },
                                 [&](const msg::KeyDown&) { order += "key "; },
                                 [&](const msg::Character& typed) {
                                     order += {static_cast<char>(typed.character), ' '};
                                 },
                                 [&](const msg::Paint&) { order += paint; },
                                 [&](const msg::Timer& timer) { order += "tick" + std::to_string(timer.id); });
        };
    };
    const Window desktop = openDesktop(note("parent "));
    open(Panel, {0, 0, 99, 99}, desktop, note("child "));
    desktop.setTimer(1, 10);
    desktop.setTimer(2, 10);
    // Both timers are long due, but the first is stopped before it is dispatched and gives no
    // tick. The second gives one tick for the ten periods that passed.
    Clock::sleep(100);
    desktop.killTimer(1);
    // The key is struck before the message is posted, yet the posted message must arrive first.
    strikeKey(Key::X);
    desktop.post(msg::User{});
    dispatchPending();
    EXPECT_EQ(order, "user key x parent child tick2");
}

TEST(Keyboard, HooksComeFirstAndSeeSlashAsTheKeypadsStar)
{
    std::string typed;
    openDesktop([&](const Message& message) {
        return message.match([&](const msg::Character& key) { typed += static_cast<char>(key.character); });
    });
    std::vector<std::tuple<Key, int, bool, bool>> seen;
    addKeyboardHook([&](const KeyEvent& key) {
        seen.emplace_back(key.key, key.scanCode, key.down, key.repeat);
        // The hook swallows W, so the slash alone reaches the window as a character.
        return key.key == Key::W;
    });
    headless::keyDown(Key::W);
    // W is still down, so this press counts as a repeat.
    headless::keyDown(Key::W);
    headless::keyDown(Key::Slash);
    // Losing the focus releases the keys that are held, and the hook hears of both releases.
    headless::setHostFocus(false);
    dispatchPending();
    EXPECT_THAT(seen,
                ElementsAre(std::tuple(Key::W, 0x11, true, false), std::tuple(Key::W, 0x11, true, true),
                            std::tuple(Key::KeypadMultiply, 0x37, true, false), std::tuple(Key::W, 0x11, false, false),
                            std::tuple(Key::KeypadMultiply, 0x37, false, false)));
    EXPECT_EQ(typed, "/");
    EXPECT_FALSE(isKeyDown(Key::W));
}

TEST(Desktop, ClosingTheHostWindowAsksItOnce)
{
    int asked = 0;
    const Window desktop = openDesktop([&](const Message& message) {
        return message.match([&](const msg::SystemCommand& command) {
            asked += command.action == SystemAction::Close;
            // The nested dispatch would bring out a second request, had one been queued, while the
            // first is still being handled.
            dispatchPending();
        });
    });
    headless::closeHostWindow();
    headless::closeHostWindow();
    dispatchPending();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(desktop.exists());
}

TEST(Clock, AWaitFiresTimersOnTimeAndMovesTheDate)
{
    std::vector<std::uint32_t> ticks;
    TimerId timer = TimerId::None;
    // The second tick sleeps from 60 to 160, past the ticks due at 90, 120 and 150. One late tick
    // at 160 stands for them, and the next falls on the old beat at 180.
    timer = startTimer(30, [&] {
        ticks.push_back(Clock::now());
        if (ticks.size() == 2)
            Clock::sleep(100);
        if (ticks.size() == 4)
            stopTimer(timer);
    });
    Clock::setDate({1999, 12, 31, 23, 59, 59});
    Clock::sleep(1000);
    EXPECT_THAT(ticks, ElementsAre(30, 60, 160, 180)) << "the ticks that a busy callback misses are merged";
    // One second carries the date over into the new year; the last 6 is Saturday, counted from
    // Sunday as 0.
    EXPECT_EQ(Clock::date(), (DateTime{2000, 1, 1, 0, 0, 0, 6}));
}

TEST(Headless, NothingHangs)
{
    // Nothing is pending that could end this wait, so it must fail instead of blocking.
    EXPECT_THROW(waitMessage(), headless::Failure);
    headless::setTimeLimit(1000);
    EXPECT_THROW(while (dispatchPending()){}, headless::Failure);
    headless::setTimeLimit(1000);
    // The timer keeps the loop supplied with messages, so it is the time limit that has to end it.
    openDesktop().setTimer(1, 10);
    EXPECT_THROW(runMessageLoop(), headless::Failure);
}

} // namespace

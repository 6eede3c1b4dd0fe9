/*
 * Acts on the running program from outside: input goes into the queues, while clock limit, pads,
 * expected boxes and records live in the one backend that `host()` returns. Mouse buttons and the
 * wheel act where `moveMouse()` last put the pointer. Screenshots compose the screen before they
 * read it.
 */
#include "platform/headless/Headless.h"

#include "platform/Housekeeping.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/windows/Compositor.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/InputQueue.h"
#include "platform/windows/KeyState.h"

namespace platform::headless {
namespace {

HeadlessBackend& host()
{
    return HeadlessBackend::instance();
}

void forgetWindows()
{
    // A procedure's captures may call the layer as they are destroyed, so the desktop is made whole first.
    const auto records = std::move(desktop().records);
    // A moved-from container has unspecified contents, so it is cleared explicitly. The old
    // records are destroyed when the function returns, after the desktop is consistent again.
    desktop().records.clear();
    desktop().topLevel.clear();
    desktop().active = desktop().focused = desktop().captor = desktop().hovered = {};
    damageScreen(Rect::of(ScreenSize));
}

} // namespace

// Defined out of line so that the exception's virtual table and type information have one home.
Failure::~Failure() = default;

void reset()
{
    const OriginTest everything = [](const void*) { return true; };
    forgetWindows();
    dropTimers(everything);
    dropHooks(everything);
    forgetMessages();
    forgetInput();
    forgetDate();
    // Assigning a fresh backend restores its fields together: time 0, no limit, watched, a browser
    // present and no script attached.
    host() = {};
}

void setWatched(bool watched)
{
    host().watched = watched;
}

void setTimeLimit(std::optional<std::int64_t> ms)
{
    // The limit is stored as an absolute instant: 1000 ms set at time 500 ends the run once the
    // clock passes 1500.
    host().timeLimit = ms ? host().now() + *ms : Never;
}

void keyDown(Key key)
{
    queueKey(pressOf(key, queuedModifiers()));
}

void keyUp(Key key)
{
    queueKey({.key = key, .scanCode = scanCodeOf(key)});
}

void type(std::string_view text)
{
    for (const char character : text) {
        const auto stroke = keystrokeFor(character);
        // Each character is looked up only when its turn comes, so those before an untypable one
        // are already queued when this throws.
        if (!stroke)
            throw Failure("no key types '" + std::string(1, character) + "'");
        if (stroke->shift)
            keyDown(Key::Shift);
        strikeKey(stroke->key);
        if (stroke->shift)
            keyUp(Key::Shift);
    }
}

void moveMouse(Point screen)
{
    // Stored at once, not when the program reads the move, because later presses, releases and
    // wheel turns take their position from here.
    host().mouse = screen;
    queueMouse({MouseInput::Action::Move, screen});
}

void mouseDown(MouseButton button)
{
    queueMouse({MouseInput::Action::Press, host().mouse, button});
}

void mouseUp(MouseButton button)
{
    queueMouse({MouseInput::Action::Release, host().mouse, button});
}

void turnWheel(int notches)
{
    queueMouse({.action = MouseInput::Action::Wheel, .at = host().mouse, .notches = notches});
}

void setPad(int number, std::optional<PadState> state)
{
    // `at()` throws `std::out_of_range` for a number that has no pad.
    host().pads.at(number) = state;
}

void closeHostWindow()
{
    queueHostInput(HostInput::Close);
}

void setHostFocus(bool focused)
{
    queueHostInput(focused ? HostInput::FocusGained : HostInput::FocusLost);
}

void answerBox(std::string_view text, Answer answer, bool checked)
{
    // Answers are searched in the order they were added, so two for the same text are used in call
    // order.
    host().expectedBoxes.push_back({std::string(text), {answer, checked}});
}

const std::vector<BoxSpec>& boxesShown()
{
    // This is the live list: it grows with further boxes and is emptied by a reset, so copy it to
    // keep it.
    return host().boxes;
}

const std::vector<std::string>& pagesOpened()
{
    return host().pages;
}

void setBrowserPresent(bool present)
{
    host().hasBrowser = present;
}

int beepCount()
{
    return host().beeps;
}

Image screenshot()
{
    composeScreen();
    return screenImage();
}

Image screenshot(Window window)
{
    composeScreen();
    // The crop clips to the screen, so a window partly outside gives a smaller image.
    return screenImage().cropped(window.screenBounds());
}

} // namespace platform::headless

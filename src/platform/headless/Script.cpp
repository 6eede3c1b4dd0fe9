/// The steps of a script that know nothing of controls.

#include "platform/headless/Script.h"

#include "platform/Text.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Turns.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/InputQueue.h"
#include "platform/windows/MessageLoop.h"
#include "platform/windows/ModalLoop.h"

#include <algorithm>

namespace platform::headless {
namespace {

std::vector<Key> keysFor(Modifiers modifiers)
{
    std::vector<Key> keys;
    if (modifiers.control)
        keys.push_back(Key::Control);
    if (modifiers.alt)
        keys.push_back(Key::Alt);
    if (modifiers.shift)
        keys.push_back(Key::Shift);
    return keys;
}

/// What a failure adds about the state of the screen.
std::string whatIsShown()
{
    if (Window::find(MessageBoxClass))
        return "; there is an unexpected " + describe(boxesShown().back());
    const Window active = Window::active();
    return active ? "; the active window is \"" + active.text() + "\"" : "";
}

} // namespace

// Each root goes in before its descendants and the whole list is then reversed: root A with
// descendants a1 and a2, then root B, come out as B, a2, a1, A. Searches that take the first hit
// rely on this order.
std::vector<Window> shownWindows()
{
    std::vector<Window> windows;
    for (const Window root : Window::topLevel()) {
        windows.push_back(root);
        std::ranges::copy(root.descendants(), std::back_inserter(windows));
    }
    std::erase_if(windows, [](Window window) { return !window.isVisible(); });
    std::ranges::reverse(windows);
    return windows;
}

// Lets the program empty its queue. The result is dropped, so running out of `Patience` is no
// failure here, but `await` may still throw to unwind a stopped run.
void Script::settle()
{
    turns_.await([] { return !hasWaitingMessages(); }, Patience);
}

void Script::refuseOpenBox() const
{
    // `claimedBox` is null until `waitForBox` accepts a box, so before that any open box is
    // unexpected.
    if (const Window box = Window::find(MessageBoxClass); box && box != turns_.claimedBox)
        throw Failure("unexpected " + describe(boxesShown().back()));
}

bool Script::runUntil(const std::function<bool()>& condition, int timeoutMs)
{
    // A condition that holds already returns at once, without the program getting a turn.
    return condition() || turns_.await(condition, timeoutMs);
}

void Script::runFor(int ms)
{
    refuseOpenBox();
    const Instant end = backend().now() + ms;
    turns_.await([&] { return backend().now() >= end; }, ms);
    settle();
}

void Script::waitUntil(const std::function<bool()>& condition, std::string_view what, int timeoutMs)
{
    // The inner parentheses make a `std::string` of the second part first, since two plain
    // literals cannot be added.
    if (!runUntil(condition, timeoutMs))
        throw Failure((turns_.hasProgramEnded() ? "the program ended" : "time ran out") +
                      (" while the script waited for " + std::string(what)) + whatIsShown());
}

Dialog Script::findWindow(std::string_view titleOrClass)
{
    std::vector<Window> windows = shownWindows();
    std::erase_if(windows, [](Window window) { return widgetOf<Widget>(window) && recordOf(window)->transparent; });
    // The exact pass goes over all windows before the partial one starts, so a title "Game"
    // further down wins over "Game Options" on top.
    for (const Window window : windows)
        if (equalIgnoringCase(window.className(), titleOrClass) || window.text() == titleOrClass)
            return Dialog(window);
    for (const Window window : windows)
        if (window.text().find(titleOrClass) != std::string::npos)
            return Dialog(window);
    return {};
}

Dialog Script::waitForWindow(std::string_view titleOrClass, int timeoutMs)
{
    Dialog found;
    waitUntil([&] { return static_cast<bool>(found = findWindow(titleOrClass)); },
              "the window \"" + std::string(titleOrClass) + "\"", timeoutMs);
    settle();
    return found;
}

void Script::waitForClose(Window window, int timeoutMs)
{
    waitUntil([&] { return !window.isVisible(); }, "\"" + window.text() + "\" to close", timeoutMs);
}

void Script::waitForEnd(int timeoutMs)
{
    // When the program ends, `await` tries the condition once more and now gets true, so the end
    // does not count as a failure here.
    waitUntil([&] { return turns_.hasProgramEnded(); }, "the program's end", timeoutMs);
}

void Script::press(Key key, Modifiers modifiers)
{
    refuseOpenBox();
    const std::vector<Key> held = keysFor(modifiers);
    // The chord is queued as a whole and settled once: Control+F4 is Control down, F4, Control up,
    // with no settling in between.
    std::ranges::for_each(held, headless::keyDown);
    strikeKey(key);
    std::ranges::for_each(held, headless::keyUp);
    settle();
}

void Script::hold(Key key, int ms)
{
    keyDown(key);
    // This condition never holds, so the wait lasts until `ms` virtual milliseconds are over or
    // the program ends.
    turns_.await([] { return false; }, ms);
    headless::keyUp(key);
    settle();
}

void Script::keyDown(Key key)
{
    refuseOpenBox();
    headless::keyDown(key);
    settle();
}

void Script::keyUp(Key key)
{
    // An open box is not refused here, nor in `mouseUp`: the press before may have opened it, and
    // the release must still go through before the script can deal with the box.
    headless::keyUp(key);
    settle();
}

void Script::type(std::string_view text)
{
    refuseOpenBox();
    headless::type(text);
    settle();
}

void Script::setPad(int number, std::optional<PadState> state)
{
    headless::setPad(number, state);
    settle();
}

void Script::clickScreen(Point at, MouseButton button)
{
    moveMouse(at);
    mouseDown(button);
    mouseUp(button);
}

void Script::clickAt(Window window, Point at, MouseButton button)
{
    clickScreen(window.toScreen(at), button);
}

void Script::doubleClickAt(Window window, Point at)
{
    // Worked out once, so that both presses land on the same screen point even if the first click
    // moves the window.
    const Point screen = window.toScreen(at);
    clickScreen(screen);
    queueMouse({.action = MouseInput::Action::Press, .at = screen, .doubleClick = true});
    settle();
    mouseUp();
}

void Script::moveMouse(Point screen)
{
    refuseOpenBox();
    headless::moveMouse(screen);
    settle();
}

void Script::mouseDown(MouseButton button)
{
    refuseOpenBox();
    headless::mouseDown(button);
    settle();
}

void Script::mouseUp(MouseButton button)
{
    headless::mouseUp(button);
    settle();
}

void Script::drag(Point screenFrom, Point screenTo)
{
    moveMouse(screenFrom);
    mouseDown();
    moveMouse(screenTo);
    mouseUp();
}

void Script::turnWheel(int notches)
{
    refuseOpenBox();
    headless::turnWheel(notches);
    settle();
}

void Script::closeHostWindow()
{
    refuseOpenBox();
    headless::closeHostWindow();
    settle();
}

void Script::screenshot(const std::string& path, Window window)
{
    // The picture shows the program after it has dealt with the last step. An open box is not
    // refused, so it can be pictured too.
    settle();
    if (!(window ? headless::screenshot(window) : headless::screenshot()).savePng(path))
        throw Failure("cannot write " + path);
}

void Script::stopProgram()
{
    refuseOpenBox();
    turns_.stopProgram();
}

void run(const std::function<void()>& program, const std::function<void(Script&)>& script)
{
    Turns turns;
    turns.run(program, [&] {
        Script player(turns);
        // The script begins when the program first waits.
        turns.await([] { return true; }, 0);
        script(player);
        if (Window::find(MessageBoxClass))
            throw Failure("the script has left open the " + describe(boxesShown().back()));
    });
}

void run(const std::function<void(Script&)>& script)
{
    run(runMessageLoop, [&](Script& player) {
        script(player);
        // This throws, so the check for a box left open in the other overload is not reached; the
        // `refuseOpenBox` inside `stopProgram` takes its place.
        player.stopProgram();
    });
}

} // namespace platform::headless

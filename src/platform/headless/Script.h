#pragma once

/// The player's part in a headless run, as straight-line code beside the program's own nested loops:
///
///     headless::run([] { LauncherMain(""); }, [](Script& player) {
///         player.click("Exhibition Play");
///         player.waitForWindow("Stadium");
///         player.hold(Key::Space, 200);
///         player.press(Key::F4, {.control = true});
///         player.expectBox("Exit Stadium?", Answer::Yes);
///         player.stopProgram();
///     });
///
/// The two take turns and never run at once, so a script may look at any window or object of the game. After each
/// step the program runs until it has dealt with all that the step caused.

#include "platform/dialogs/Dialog.h"
#include "platform/headless/Headless.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform::headless {

class Turns;

/// A control as a script names it: by id, by text or tool tip (without its "&"), or by handle. The topmost shown window
/// that has such a control is meant, and a step waits for it to appear and be enabled.
struct Target {
    Target(int controlId) : id(controlId) {}
    Target(const char* controlText) : text(controlText) {}
    Target(std::string controlText) : text(std::move(controlText)) {}
    Target(Window control) : window(control) {}

    std::optional<int> id;
    std::string text;
    Window window;
};

/// A step that cannot be done throws `Failure`, which ends the run. Times are virtual milliseconds.
class Script {
public:
    static constexpr int Patience = 60'000;

    explicit Script(Turns& turns) : turns_(turns) {}

    // Waiting

    void runFor(int ms);
    /// `what` is for the failure's text. The condition is tried whenever the program waits or finds its queue empty.
    void waitUntil(const std::function<bool()>& condition, std::string_view what, int timeoutMs = Patience);
    /// The same, but running out of time is no failure.
    bool runUntil(const std::function<bool()>& condition, int timeoutMs);
    /// A shown window or dialog of that class, or with that title, or else with a title that holds the text.
    Dialog waitForWindow(std::string_view titleOrClass, int timeoutMs = Patience);
    void waitForClose(Window window, int timeoutMs = Patience);
    void waitForEnd(int timeoutMs = Patience);
    /// Null when no such window is shown now.
    static Dialog findWindow(std::string_view titleOrClass);
    Control control(const Target& target);

    // Boxes. One that is still open when the script takes any other step fails the run with its text.

    /// Waits for a box whose text or caption holds `text`, and presses the button. Gives the whole text.
    std::string expectBox(std::string_view text, Answer answer = Answer::Ok, int timeoutMs = Patience);
    /// Leaves it open, for the script to work as any dialog.
    Dialog waitForBox(std::string_view text, int timeoutMs = Patience);

    // The keyboard and the pads

    void press(Key key, Modifiers modifiers = {});
    void hold(Key key, int ms);
    void keyDown(Key key);
    void keyUp(Key key);
    void type(std::string_view text);
    void setPad(int number, std::optional<PadState> state);

    // The mouse. It really goes there, so a control that is covered cannot be clicked.

    void click(const Target& target);
    /// A point of a window's client area.
    void clickAt(Window window, Point at, MouseButton button = MouseButton::Left);
    void doubleClickAt(Window window, Point at);
    void moveTo(const Target& target);
    void moveMouse(Point screen);
    void mouseDown(MouseButton button = MouseButton::Left);
    void mouseUp(MouseButton button = MouseButton::Left);
    void drag(Point screenFrom, Point screenTo);
    void turnWheel(int notches);
    /// Clicks the first item of a list box or drop list that is, or else holds, the text.
    void choose(const Target& list, std::string_view itemText);
    /// Clicks into an edit and types over what it holds.
    void fill(const Target& edit, std::string_view text);
    /// In the property sheet that is open.
    void selectTab(std::string_view title);
    /// In the popup menu that is open; the text is without its "&" and its key.
    void chooseMenuItem(std::string_view text);
    void closeHostWindow();

    /// Writes the screen, or one window, as a PNG file of the host.
    void screenshot(const std::string& path, Window window = {});

    /// Ends the run here: the program is unwound from wherever it waits, and the script goes no further.
    [[noreturn]] void stopProgram();

private:
    void settle();
    void refuseOpenBox() const;
    /// For a label, the control that it names.
    Control enabledControl(const Target& target);
    void clickScreen(Point at, MouseButton button = MouseButton::Left);

    Turns& turns_;
};

/// Runs the program, on this thread, with the script as its player, until both have ended. What either throws comes
/// out here.
void run(const std::function<void()>& program, const std::function<void(Script&)>& script);
/// For windows that exist already: the program is a plain message loop, which ends with the script.
void run(const std::function<void(Script&)>& script);

} // namespace platform::headless

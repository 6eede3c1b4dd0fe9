#pragma once

/// The layer without a display, as it is until `startDisplay`. Its clock is virtual: a wait jumps to the next timer or
/// deadline. What would hang or go unnoticed throws `Failure` instead. Script.h plays the player's part.

#include "platform/Pads.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/drawing/Image.h"
#include "platform/windows/Keyboard.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::headless {

/// A box that nobody expected, a wait that nothing can end, the time limit, or a step of a script that cannot be done.
class [[gnu::visibility("default")]] Failure : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
    ~Failure() override;
};

/// Forgets every window, timer, hook, message, key, pad and expected box, without telling them, and sets the clock
/// back. Window classes and the palette stay, since the libraries set those up as they load.
void reset();

/// Unwatched, the windows keep no pixels: drawing costs next to nothing, and a screenshot is black. For runs that only
/// count what happens. A reset makes the screen watched again.
void setWatched(bool watched);

/// The virtual time from now after which the run fails; nothing for no limit, as it is at the start.
void setTimeLimit(std::optional<std::int64_t> ms);

// Input is queued, and arrives when the program next looks for a message.

/// It types what it would on an American keyboard, with Shift if that is held.
void keyDown(Key key);
void keyUp(Key key);
/// The presses and releases that type the text.
void type(std::string_view text);
void moveMouse(Point screen);
void mouseDown(MouseButton button = MouseButton::Left);
void mouseUp(MouseButton button = MouseButton::Left);
void turnWheel(int notches);
/// Nothing unplugs it.
void setPad(int number, std::optional<PadState> state);
void closeHostWindow();
void setHostFocus(bool focused);

/// The next box whose text or caption holds `text` gets this answer at once, and is never shown. Each call serves one
/// box.
void answerBox(std::string_view text, Answer answer = Answer::Ok, bool checked = false);
/// Every box since the reset, however it was answered.
const std::vector<BoxSpec>& boxesShown();
/// The files that `openWebPage` would have shown, or tried to on a machine without a browser.
const std::vector<std::string>& pagesOpened();
void setBrowserPresent(bool present);
int beepCount();

/// The screen as the player would see it now. It does not paint what is invalid.
Image screenshot();
/// The part of it that the window and its frame cover.
Image screenshot(Window window);

/// What is wrong with the shown controls of a window and its page: each that lies outside it, overlaps another,
/// or cuts off its text. Empty when all is well.
std::vector<std::string> layoutFaults(Window window);

} // namespace platform::headless

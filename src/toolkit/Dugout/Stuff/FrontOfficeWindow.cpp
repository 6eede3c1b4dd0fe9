/*
 * Makes the shell's child window and handles its messages. Mouse, size and timer messages go to
 * handleInput first, which updates the shared pointer state and runs an input cycle; the rest are
 * painting, closing, palette and placement. The window is centred in the desktop window and is put
 * back there when its position changes. The procedure keeps the desktop's handle, to which it also
 * passes on a request to close.
 */
#include "toolkit/Dugout/Stuff/FrontOfficeWindow.h"

#include "libraries/palette/Tintbox.h"
#include "platform/windows/Message.h"
#include "toolkit/Vm/drawing/DrawApi.h"

#include <algorithm>

namespace toolkit {
namespace {

namespace msg = platform::msg;
using platform::SystemAction;

// Moves the shell's screen by the distance between the two centres. On a desktop smaller than the
// screen, the origin comes out negative.
Rect centredIn(platform::Window desktop)
{
    return ShellScreen.moved(desktop.clientRect().center() - ShellScreen.center());
}

void recentre(platform::Window desktop)
{
    // A minimized desktop has no middle worth following, so the window stays put until a later
    // message.
    if (!desktop.isMinimized())
        ShellWindow().moveTo(centredIn(desktop).origin());
}

void notePointer(Point at, platform::MouseButtons held)
{
    // The pointer must be up to date before the cycle runs, as the cycle takes no arguments of its
    // own.
    thePointer.at = at;
    thePointer.held = held;
    ShellProcessInputOnce();
}

bool handleInput(const platform::Message& message)
{
    return message.match(
        // A button that was let go outside the window is found to be up as the pointer comes back.
        [](const msg::MouseMove& move) {
            // A button counts as held only if it was held before and still is, so a move can end a
            // press but not begin one.
            notePointer(move.at, {thePointer.held.left && move.held.left, thePointer.held.right && move.held.right});
        },
        [](const msg::MouseDown& down) {
            // Any button other than the left counts as the right one, and a new press replaces the
            // one held before.
            const bool left = down.button == platform::MouseButton::Left;
            ShellWindow().focus();
            notePointer(down.at, {.left = left, .right = !left});
        },
        [](const msg::MouseUp& up) { notePointer(up.at, {}); },
        [](const msg::Resized& resized) {
            thePointer.client = resized.client;
            ShellProcessInputOnce();
        },
        [](const msg::Timer&) {
            // Ticks alone do not cause an input cycle; the tick handlers decide whether one is
            // due.
            if (theShellApp.runTickHandlers())
                ShellProcessInputOnce();
        });
}

/// True for what the window does not do: it is not moved, and it is restored only from an icon.
bool refuseSystemCommand(SystemAction action)
{
    return action == SystemAction::Move || (action == SystemAction::Restore && !ShellWindow().isMinimized());
}

} // namespace

bool IsNewPictureMessage(const platform::Message& message)
{
    const auto* user = message.as<msg::User>();
    return user && user->code == NewPictureCode;
}

void CreateFrontOfficeWindow(platform::Window desktop)
{
    // Captures the desktop by value, because the registered class goes on using the procedure
    // after this function has returned.
    const auto procedure = [=](const platform::Message& message) {
        if (IsNewPictureMessage(message)) {
            SetShellPicture();
            DrawShow();
            return true;
        }
        // The second group is tried only when handleInput has not taken the message.
        return handleInput(message) ||
               message.match(
                   [](const msg::Paint& paint) { vm_paint(paint.canvas); },
                   [](const msg::Destroy&) { SetShellWindow({}); },
                   [&](const msg::Close&) { desktop.post(msg::Close{}); },
                   [&](const msg::PositionChanged&) { recentre(desktop); },
                   [&](const msg::DisplayChanged&) {
                       // A hidden window is not moved when the display changes.
                       if (ShellWindow().isVisible())
                           recentre(desktop);
                   },
                   [&](const msg::QueryPalette&) { return tintbox::pal_OnQueryNewPalette(message.window) != 0; },
                   [](const msg::SystemCommand& command) { return refuseSystemCommand(command.action); });
    };
    // With no pointer of its own, the window keeps whichever the screens have set.
    platform::registerClass({.name = std::string(FrontOfficeClass),
                             .procedure = procedure,
                             .background = std::nullopt,
                             .cursor = platform::Cursor::None});

    const Rect centred = centredIn(desktop);
    // The class has to be registered by now, since it is named here. The origin is held at 0 or
    // more: with a screen 40 wider than the desktop, x would be -20 and becomes 0.
    SetShellWindow(
        platform::Window::create({.className = std::string(FrontOfficeClass),
                                  .title = "TRV_FrontOffice",
                                  .style = platform::Style::Child,
                                  .bounds = Rect::at({std::max(centred.x, 0), std::max(centred.y, 0)}, centred.size()),
                                  .parent = desktop,
                                  .id = 1}));
}

} // namespace toolkit

#include "toolkit/Dugout/Stuff/FrontOfficeWindow.h"

#include "libraries/palette/Tintbox.h"
#include "platform/windows/Message.h"
#include "toolkit/Vm/Music.h"
#include "toolkit/Vm/drawing/DrawApi.h"

#include <algorithm>

namespace toolkit {
namespace {

namespace msg = platform::msg;
using platform::SystemAction;

Rect centredIn(platform::Window desktop)
{
    return ShellScreen.moved(desktop.clientRect().center() - ShellScreen.center());
}

void recentre(platform::Window desktop)
{
    if (!desktop.isMinimized())
        ShellWindow().moveTo(centredIn(desktop).origin());
}

void followWithMusic(const ModuleHooks& hooks, bool playing)
{
    if (ShellWindow() && hooks.musicFollowsWindow && hooks.musicFollowsWindow())
        MusicNotify(!playing);
}

void notePointer(Point at, platform::MouseButtons held)
{
    thePointer.at = at;
    thePointer.held = held;
    ShellProcessInputOnce();
}

bool handleInput(const platform::Message& message)
{
    return message.match(
        // A button that was let go outside the window is found to be up as the pointer comes back.
        [](const msg::MouseMove& move) {
            notePointer(move.at, {thePointer.held.left && move.held.left, thePointer.held.right && move.held.right});
        },
        [](const msg::MouseDown& down) {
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
            if (theShellApp.runTickHandlers())
                ShellProcessInputOnce();
        });
}

bool handleSystemCommand(SystemAction action, bool subclassParent, const ModuleHooks& hooks)
{
    if (action == SystemAction::Close && subclassParent) {
        if (hooks.closeRequest)
            hooks.closeRequest();
        ShellProcessInputOnce();
    }
    return action == SystemAction::Move || action == SystemAction::Close ||
           (action == SystemAction::Restore && !ShellWindow().isMinimized());
}

} // namespace

bool IsNewPictureMessage(const platform::Message& message)
{
    const auto* user = message.as<msg::User>();
    return user && user->code == NewPictureCode;
}

void CreateFrontOfficeWindow(platform::Window desktop, bool subclassParent, const ModuleHooks& hooks)
{
    const auto procedure = [=](const platform::Message& message) {
        if (IsNewPictureMessage(message)) {
            SetShellPicture();
            DrawShow();
            return true;
        }
        return handleInput(message) ||
               message.match(
                   [](const msg::Paint& paint) { vm_paint(paint.canvas); },
                   [](const msg::Destroy&) { SetShellWindow({}); },
                   [&](const msg::Close&) { desktop.post(msg::Close{}); },
                   [&](const msg::Shown& shown) { followWithMusic(hooks, shown.visible); },
                   [&](const msg::PositionChanged&) { recentre(desktop); },
                   [&](const msg::DisplayChanged&) { recentre(desktop); },
                   [&](const msg::QueryPalette&) { return tintbox::pal_OnQueryNewPalette(message.window) != 0; },
                   [&](const msg::SystemCommand& command) {
                       return handleSystemCommand(command.action, subclassParent, hooks);
                   });
    };
    // With no pointer of its own, the window keeps whichever the screens have set.
    platform::registerClass({.name = std::string(FrontOfficeClass),
                             .procedure = procedure,
                             .background = std::nullopt,
                             .cursor = platform::Cursor::None});

    const Rect centred = centredIn(desktop);
    SetShellWindow(
        platform::Window::create({.className = std::string(FrontOfficeClass),
                                  .title = "TRV_FrontOffice",
                                  .style = platform::Style::Child,
                                  .bounds = Rect::at({std::max(centred.x, 0), std::max(centred.y, 0)}, centred.size()),
                                  .parent = desktop,
                                  .id = 1}));
}

platform::FilterId WatchDesktop(platform::Window desktop, const ModuleHooks& hooks)
{
    return desktop.addFilter([hooks](const platform::Message& message) {
        if (const auto* activation = message.as<msg::AppActivate>(); activation && ShellWindow().isVisible())
            followWithMusic(hooks, activation->active);
        return false;
    });
}

} // namespace toolkit

/*
 * Runs the desktop window, which shows the start pictures and the background picture and holds the
 * modules' windows. Its messages arrive in one procedure that paints the picture, passes focus,
 * moves and display changes on to the modules, and leaves the palette to Tintbox. When the player
 * closes it, a flag is set and a quit is posted, but the window is not destroyed there. The
 * cursors have to be loaded before the window is created, since its class takes one of them.
 */
#include "launcher/DesktopWindow.h"

#include "launcher/SavedPalette.h"
#include "launcher/StartWarnings.h"
#include "libraries/palette/Tintbox.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/drawing/Art.h"
#include "platform/windows/MessageLoop.h"

namespace launcher {

using namespace platform;

DesktopWindow theDesktop;

bool isLeftClick(const Message& message)
{
    const auto* press = message.as<msg::MouseDown>();
    return press && press->button == MouseButton::Left;
}

namespace {

/// The ids of the modules' main windows.
constexpr int ShellWindowId = 1;
constexpr int GameWindowId = 2;

constexpr int PassFocusOn = 1;
constexpr int PictureTimer = 1;

Cursor loadCursor(std::string_view name, Point hotSpot, Cursor fallback)
{
    // An empty image gives the fallback, so there is a cursor even without its art.
    const Image image = loadArt(name);
    return image.empty() ? fallback : createCursor(image, hotSpot);
}

/// True when it is the quit that ends the wait.
bool waitForPlayerOrTimer(Window window)
{
    for (;;) {
        const Message message = waitMessage();
        // A timer of another window, or one with another id, does not end the wait; it is
        // dispatched like other messages.
        const auto* timer = message.window == window ? message.as<msg::Timer>() : nullptr;
        if (message.is<msg::Quit>())
            return true;
        const auto* key = message.as<msg::KeyDown>();
        // System keys go on to dispatch instead of ending the wait. The key or click that does end
        // it is used up here and reaches no window.
        if ((key && !isSystemKey(*key)) || isLeftClick(message) || (timer && timer->id == PictureTimer))
            return false;
        dispatch(message);
    }
}

} // namespace

void DesktopWindow::loadCursors()
{
    cursors_ = {.opening = loadCursor("launcher\\ball", {12, 12}, Cursor::Arrow),
                .normal = loadCursor("launcher\\arrow", {1, 1}, Cursor::Arrow),
                .wait = loadCursor("launcher\\hourglass", {12, 14}, Cursor::Wait)};
}

bool DesktopWindow::CreateDesktopWindow()
{
    // The procedure holds a pointer to this object, which therefore must not move or go away while
    // the window exists.
    registerClass({.name = std::string(ClassName),
                   .procedure = [this](const Message& message) { return DesktopWndProc(message); },
                   .cursor = cursors_.normal,
                   .icon = loadArt("launcher\\Zizodevu")});
    window_ = Window::create({.className = std::string(ClassName),
                              .title = std::string(caption()),
                              .style = Style::Desktop | Style::Caption | Style::CloseBox});
    window_.show(ShowState::Maximized);
    return window_.exists();
}

void DesktopWindow::destroy()
{
    window_.destroy();
    // No loop is left to take the quit that it has posted.
    discardMessages([](const Message& message) { return message.is<msg::Quit>(); });
}

bool DesktopWindow::ShowTimedPicture(std::string_view baseName, int milliseconds)
{
    // False here means that there was nothing to wait for, and the caller goes on as if the time
    // were up.
    if (!LoadStartPicture(baseName))
        return false;
    setCursor(cursors_.opening);
    window_.setTimer(PictureTimer, milliseconds);
    const bool hasQuit = waitForPlayerOrTimer(window_);
    // The wait may have ended by a key or a click, with the timer still running.
    window_.killTimer(PictureTimer);
    setCursor(cursors_.wait);
    return hasQuit;
}

bool DesktopWindow::LoadStartPicture(std::string_view baseName)
{
    const bool isLoaded = picture_.loadLargest(baseName, "", systemInfo().screen.width).has_value();
    // Needed after a failure too, because the search has already removed the old picture.
    repaint();
    return isLoaded;
}

void DesktopWindow::LoadDesktopPicture()
{
    pictureNumber_ = picture_.loadLargest("TRVDT", "D", systemInfo().screen.width).value_or(DefaultPictureNumber);
    // Set even when no file could be loaded, so that a change of display tries again.
    showsDesktopPicture_ = true;
    repaint();
}

void DesktopWindow::removePicture()
{
    picture_.remove();
    showsDesktopPicture_ = false;
    repaint();
}

void DesktopWindow::repaint() const
{
    // The update paints at once, without waiting for a message loop. CallModule counts on this,
    // since it repaints just before it loads a library.
    window_.invalidate(Erase::Yes);
    window_.update();
}

bool DesktopWindow::DesktopWndProc(const Message& message)
{
    const Window window = message.window;
    return message.match([&](const msg::Paint& paint) { picture_.PaintDesktop(paint.canvas, window.clientRect()); },
                         [&](const msg::Destroy&) {
                             picture_.remove();
                             window_ = {};
                             postQuit(0);
                         },
                         [&](const msg::SystemCommand& command) {
                             if (command.action == SystemAction::Close)
                                 askToClose();
                             // Close, Move, and Restore from any state but minimized are answered
                             // with true; Restore of a minimized window is not.
                             return command.action == SystemAction::Close || command.action == SystemAction::Move ||
                                    (command.action == SystemAction::Restore && !window.isMinimized());
                         },
                         [&](const msg::FocusGained&) { window.post(msg::User{PassFocusOn}); },
                         [&](const msg::User& user) {
                             // Focus is passed on by a posted message, so that it moves after the
                             // desktop has finished taking the focus itself.
                             if (user.code == PassFocusOn)
                                 focusModule();
                         },
                         [&](const msg::PositionChanged&) { tellDescendants(msg::PositionChanged{}); },
                         [&](const msg::DisplayChanged&) { followDisplay(); },
                         [&](const msg::Activate& activate) { tintbox::pal_OnActivate(window, activate.active); },
                         [&](const msg::QueryPalette&) { return tintbox::pal_OnQueryNewPalette(window) != 0; },
                         [&](const msg::PaletteChanged& change) { tintbox::pal_OnPaletteChanged(window, change.by); });
}

void DesktopWindow::focusModule() const
{
    // A game window comes before the shell, which gets the focus only while it can be seen.
    if (const Window game = window_.child(GameWindowId))
        game.focus();
    else if (const Window shell = window_.child(ShellWindowId); shell.isVisible())
        shell.focus();
}

/// The window stays until the module that is running has put its things away.
void DesktopWindow::askToClose()
{
    // The question is asked only while the shell's window exists. Holding Control skips it, and
    // without a shell the program closes at once.
    if (window_.child(ShellWindowId) && !isKeyDown(Key::Control) &&
        messageBox(window_, "Exit to Windows?", caption(), BoxIcon::Question, BoxButtons::YesNo) != Answer::Yes)
        return;
    // Tells this quit apart from the one that is posted when the window is destroyed, which leaves
    // the flag alone.
    wasClosed_ = true;
    postQuit(0);
}

void DesktopWindow::followDisplay()
{
    ShowStartWarnings(systemInfo(), ReadMachineFlags(), Warnings::OnlyColors);
    if (showsDesktopPicture_) {
        // The module that is running keeps its colours.
        const SavedPalette palette;
        // Searches again by the new width: going from 800 to 1024 starts at size 10 instead of 8.
        LoadDesktopPicture();
    }
    // Comes last, so that the desktop's picture and its number are up to date when the modules
    // hear of the change.
    tellDescendants(msg::DisplayChanged{});
}

void DesktopWindow::tellDescendants(const Event& event) const
{
    for (const Window descendant : window_.descendants())
        descendant.send(event);
}

} // namespace launcher

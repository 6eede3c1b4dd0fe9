#pragma once

/// What a window is told. Each kind of message is a small struct, and a procedure picks out those it cares for:
///
///     return message.match(
///         [&](const msg::Paint& paint) { paint.canvas.draw(picture_, {}); },
///         [&](const msg::SystemCommand& command) { return command.action == SystemAction::Move; });

#include "platform/drawing/Canvas.h"
#include "platform/windows/Keyboard.h"
#include "platform/windows/Mouse.h"
#include "platform/windows/Window.h"

#include <cstdint>
#include <type_traits>
#include <variant>

namespace platform {

class Menu;

/// What the player asks of a window's frame.
enum class SystemAction { Close, Move, Size, Minimize, Maximize, Restore };

/// Why a command was sent. Only the player's doings are reported: a control that the program changes says nothing.
enum class Notice {
    /// A button, check box or radio button; also Enter, Escape and the close box of a dialog, and a command that the
    /// program sends itself.
    Clicked,
    Menu,
    Accelerator,
    /// A list or drop list.
    SelectionChanged,
    /// A list's item.
    DoubleClicked,
    /// An edit.
    TextChanged,
    Scrolled,
    /// An edit, list or drop list, however the focus moved. Buttons do not report it.
    FocusGained,
    FocusLost,
};

enum class ScrollAction { LineBack, LineForward, PageBack, PageForward, ToStart, ToEnd, Drag, Drop };

/// A number that the program keeps with an item of a list.
using ItemData = std::int64_t;

namespace msg {

// A window's life

struct Create {};
/// A dialog's controls exist and it is about to be shown. Unless the procedure focuses one, the first tab stop gets
/// the focus.
struct InitDialog {};
/// The default is to destroy the window; a dialog gets the command `CancelId` instead.
struct Close {};
struct Destroy {};
/// The last message: the children are gone.
struct Destroyed {};
/// To the parent, before the child's `Destroy`.
struct ChildDestroyed {
    Window child;
    int id = 0;
};
/// The default is to do it: `Close` sends `msg::Close`, and `Move` and `Size` let the drag begin.
struct SystemCommand {
    SystemAction action = SystemAction::Close;
};

// Place, focus and activation

struct Resized {
    Size client;
};
/// With neither flag, the window was shown, hidden, raised or lowered.
struct PositionChanged {
    bool moved = false;
    bool sized = false;
};
struct Shown {
    bool visible = false;
};
/// To a top-level window.
struct Activate {
    bool active = false;
    Window other{};
};
/// A child with a frame was clicked and has come to the top.
struct ChildActivated {};
/// To every top-level window: the host window gained or lost the focus.
struct AppActivate {
    bool active = false;
};
struct FocusGained {
    Window from{};
};
struct FocusLost {
    Window to{};
};

// The display

/// The area counts as valid already, and the canvas is clipped to it.
struct Paint {
    Canvas canvas{};
    Rect area{};
};
/// To the parent of an owner-drawn button or list. A button asks whenever it is pressed, released, focused or enabled.
struct DrawItem {
    int id = 0;
    Window control{};
    Canvas canvas{};
    Rect bounds{};
    /// A list's item; -1 for a button.
    int index = -1;
    ItemData data = 0;
    /// A button is held down, or an item is the chosen one.
    bool selected = false;
    bool focused = false;
    bool disabled = false;
};
/// To the active window, when the player comes back to the game: time to put its colours into the palette.
struct QueryPalette {};
/// To the other top-level windows, after that.
struct PaletteChanged {
    Window by{};
};
/// To every top-level window: the host window went to the full screen or came back.
struct DisplayChanged {};

// Keys go to the window with the focus

struct KeyDown : KeyEvent {};
struct KeyUp : KeyEvent {};
/// Follows the dispatch of a key that types something.
struct Character {
    std::uint8_t character = 0;
    std::uint8_t scanCode = 0;
};
/// F1 in a dialog. What a page leaves alone goes to its sheet.
struct Help {};

// The mouse, in client coordinates

struct MouseMove {
    Point at;
    MouseButtons held{};
};
struct MouseDown {
    Point at;
    MouseButton button = MouseButton::Left;
    MouseButtons held{};
    bool doubleClick = false;
};
struct MouseUp {
    Point at;
    MouseButton button = MouseButton::Left;
    MouseButtons held{};
};
/// Positive is away from the player.
struct MouseWheel {
    int notches = 0;
};

// Controls and menus

struct Command {
    int id = 0;
    Notice notice = Notice::Clicked;
    /// The control that sent it, if one did.
    Window control{};
    /// For a command that the program sends with a place.
    Point at{};
};
/// A scroll bar or trackbar has moved itself to `position`.
struct Scroll {
    int id = 0;
    Window control{};
    ScrollAction action = ScrollAction::Drop;
    int position = 0;
};
/// To a popup menu's owner: the time to tick and grey its items.
struct MenuOpening {
    Menu* menu = nullptr;
};
struct MenuClosed {};

// The pages of a property sheet

struct PageShown {};
struct PageHidden {};
/// OK or Apply, to every page that has been shown.
struct PageApply {};
struct PageCancel {};

// The rest

struct Timer {
    int id = 0;
};
/// The program's own.
struct User {
    int code = 0;
    std::int64_t value = 0;
};
/// Goes to no window: it ends the loop that takes it.
struct Quit {
    int exitCode = 0;
};

} // namespace msg

/// Any one of the messages.
struct Event : std::variant<msg::User, msg::Create, msg::InitDialog, msg::Close, msg::Destroy, msg::Destroyed,
                            msg::ChildDestroyed, msg::SystemCommand, msg::Resized, msg::PositionChanged, msg::Shown,
                            msg::Activate, msg::ChildActivated, msg::AppActivate, msg::FocusGained, msg::FocusLost,
                            msg::Paint, msg::DrawItem, msg::QueryPalette, msg::PaletteChanged, msg::DisplayChanged,
                            msg::KeyDown, msg::KeyUp, msg::Character, msg::Help, msg::MouseMove, msg::MouseDown,
                            msg::MouseUp, msg::MouseWheel, msg::Command, msg::Scroll, msg::MenuOpening, msg::MenuClosed,
                            msg::PageShown, msg::PageHidden, msg::PageApply, msg::PageCancel, msg::Timer, msg::Quit> {
    using variant::variant;
};

/// An event and the window that it is for.
struct Message {
    Window window;
    Event event;

    /// Null when the message is of another kind.
    template <class Kind>
    const Kind* as() const
    {
        return std::get_if<Kind>(&event);
    }
    /// True when it is of any of these kinds.
    template <class... Kinds>
    bool is() const
    {
        return (std::holds_alternative<Kinds>(event) || ...);
    }

    /// Calls the handler that takes this kind of message. The result is the handler's, true when that returns
    /// nothing, and false when there is no such handler.
    template <class... Handlers>
    bool match(Handlers... handlers) const
    {
        return (offerTo(handlers, &Handlers::operator()) || ...);
    }

private:
    template <class Handler, class Result, class Parameter>
    bool offerTo(const Handler& handler, Result (Handler::*)(Parameter) const) const
    {
        const auto* content = as<std::remove_cvref_t<Parameter>>();
        if (!content)
            return false;
        if constexpr (std::is_void_v<Result>) {
            handler(*content);
            return true;
        } else {
            return handler(*content);
        }
    }
};

} // namespace platform

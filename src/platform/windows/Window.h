#pragma once

/// Windows on the game's desktop.

#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Image.h"
#include "platform/windows/Mouse.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Event;
struct Message;
struct WindowSpec;

/// Returns true when it has dealt with the message, false to leave it to the default handling.
/// It may destroy its own window.
using WindowProcedure = Callback<bool(const Message&)>;

enum class Style : std::uint32_t {
    /// A bare top-level window, hidden until it is shown.
    None = 0,
    /// Lies in its parent's client area. Any other window floats above its parent, which is then called its owner.
    Child = 1 << 0,
    Visible = 1 << 1,
    /// A frame with a title bar, by which the window can be moved.
    Caption = 1 << 2,
    CloseBox = 1 << 3,
    MaximizeBox = 1 << 4,
    Sizable = 1 << 5,
    /// The desktop. It fills the screen, and the host window is its frame: that takes its title and icon, and
    /// closing it gives the desktop `SystemAction::Close`.
    Desktop = 1 << 6,
    /// Tab, the arrows, mnemonics, Enter and Escape work among its controls. Every dialog has this.
    KeyNavigation = 1 << 7,
};

constexpr Style operator|(Style a, Style b)
{
    return static_cast<Style>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr bool has(Style style, Style flag)
{
    return (static_cast<std::uint32_t>(style) & static_cast<std::uint32_t>(flag)) != 0;
}

/// The configuration store keeps these numbers.
enum class ShowState { Hidden = 0, Normal = 1, Minimized = 2, Maximized = 3 };

struct Placement {
    ShowState state = ShowState::Normal;
    /// The bounds that the window has when it is not maximised.
    Rect normalBounds;
};

/// Whether the area is filled with the class's background before it is painted.
enum class Erase { No, Yes };

enum class FilterId : std::uint32_t { None };

/// A handle to a window: 32 bits, never used again. A call on a null or dead handle does nothing, and a query
/// gives an empty answer.
class Window {
public:
    constexpr Window() = default;
    constexpr explicit Window(std::uint32_t handle) : handle_(handle) {}

    /// Sends `msg::Create`, `msg::Resized` and `msg::PositionChanged` before it returns. Null when the parent is dead,
    /// or when there is neither a registered class nor a procedure.
    static Window create(const WindowSpec& spec);
    /// Destroys the windows that it owns and its children too. `msg::Destroy` comes before the children go,
    /// `msg::Destroyed` after.
    void destroy() const;

    /// Not null. The window may have died since: `exists` tells.
    constexpr explicit operator bool() const { return handle_ != 0; }
    bool exists() const;
    constexpr std::uint32_t handle() const { return handle_; }
    bool operator==(const Window&) const = default;

    // The family

    /// Null unless it is a child.
    Window parent() const;
    Window owner() const;
    /// The top-level window that it lies in, or is.
    Window root() const;
    Window child(int id) const;
    /// From the bottom to the top.
    std::vector<Window> children() const;
    std::vector<Window> descendants() const;
    /// True for the window itself and for its descendants.
    bool contains(Window other) const;
    int id() const;
    std::string className() const;
    Style style() const;

    static std::vector<Window> topLevel();
    /// The topmost window of that class and, unless it is empty, title.
    static Window find(std::string_view className, std::string_view title = {});

    // The look

    /// The title, or a control's text.
    std::string text() const;
    void setText(std::string_view text) const;
    void setIcon(const Image& icon) const;
    /// The pointer's shape over this window. Gives the one that it had.
    Cursor setCursor(Cursor cursor) const;
    /// Shown when the mouse rests on the window.
    void setToolTip(std::string_view text) const;
    /// The last item of the menu under the title bar's icon. A tab sets off the name of its key.
    void setCloseItemText(std::string_view text) const;

    // Place and size

    /// With the frame; in the parent's client area, or on the screen for a top-level window.
    Rect bounds() const;
    Rect screenBounds() const;
    Size clientSize() const;
    Rect clientRect() const { return Rect::of(clientSize()); }
    Point toScreen(Point client) const;
    Point fromScreen(Point screen) const;

    /// Each of these sends `msg::Resized` and `msg::PositionChanged` before it returns, when something changed.
    void setBounds(Rect bounds) const;
    void moveTo(Point origin) const;
    void raise() const;
    void lower() const;
    /// Over `other`, or on the screen when that is null.
    void centerOn(Window other) const;
    Placement placement() const;
    /// Always sends `msg::Resized` and `msg::PositionChanged`.
    void setPlacement(const Placement& placement) const;
    /// Of the whole window, for the player's sizing and for maximising.
    void setSizeLimits(Size smallest, Size largest) const;

    // Showing and enabling

    /// A top-level window becomes the active one as it appears.
    void show(ShowState state = ShowState::Normal) const;
    void hide() const { show(ShowState::Hidden); }
    /// Shows or hides it and nothing more: it is not activated, and stays maximised if it was.
    void setVisible(bool visible) const;
    ShowState showState() const;
    bool isMinimized() const { return showState() == ShowState::Minimized; }
    /// It is shown, and so are its ancestors.
    bool isVisible() const;
    /// A disabled window and its children take neither mouse nor keys.
    void setEnabled(bool enabled) const;
    bool isEnabled() const;

    // Focus and capture

    /// Keys go to this window, and its top-level window becomes the active one.
    void focus() const;
    bool hasFocus() const { return *this && focused() == *this; }
    static Window focused();
    /// Brings its top-level window to the front, with the focus where that last had it.
    void activate() const;
    static Window active();
    /// Mouse messages go to this window, wherever the mouse is.
    void captureMouse() const;
    static void releaseMouse();
    static Window mouseCaptor();

    // Painting

    /// `msg::Paint` follows when the queue is otherwise empty, a parent's before its children's.
    void invalidate(Erase erase = Erase::No) const;
    void invalidate(Rect area, Erase erase = Erase::No) const;
    /// Paints now what is invalid of the window and its descendants.
    void update() const;

    // Messages

    /// Calls the window's procedure at once; true when that, a filter or a control dealt with it.
    bool send(const Event& event) const;
    /// Queues it. On a null handle the message goes to no window, and only the loop sees it.
    void post(const Event& event) const;
    /// `msg::Timer` comes every period, when nothing else is waiting. Setting a running timer starts it anew.
    void setTimer(int id, int periodMs) const;
    void killTimer(int id) const;
    /// A filter sees the window's messages before its procedure, and stops one by returning true. The newest is first.
    FilterId addFilter(WindowProcedure filter) const;
    void removeFilter(FilterId filter) const;

private:
    std::uint32_t handle_ = 0;
};

/// What the windows of one kind share.
struct WindowClass {
    std::string name;
    WindowProcedure procedure{};
    /// With none, a window is black until it is drawn on and is never erased.
    std::optional<Color> background = Black;
    Cursor cursor = Cursor::Arrow;
    Image icon{};
};

/// A class of the same name is replaced; windows that exist keep what they were made with.
void registerClass(WindowClass windowClass);
void unregisterClass(std::string_view name);
bool isClassRegistered(std::string_view name);

struct WindowSpec {
    std::string className;
    std::string title{};
    Style style = Style::None;
    /// With the frame: `framed` gives them for a client area.
    Rect bounds{};
    /// The parent of a child, or the owner of a top-level window.
    Window parent{};
    int id = 0;
    /// Takes the place of the class's procedure; the class need then not be registered.
    WindowProcedure procedure{};
};

constexpr int FrameThickness = 2;
constexpr int CaptionHeight = 22;
constexpr int ScrollBarThickness = 16;

/// The bounds of a window of that style whose client area is `client`.
Rect framed(Rect client, Style style);

/// The icon in the title bar of a window that has none of its own.
void setDefaultIcon(const Image& icon);

} // namespace platform

#pragma once

/// What lies behind the window handles. Only the layer itself includes this.

#include "platform/windows/Widget.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace platform {

struct WindowFilter {
    FilterId id;
    WindowProcedure procedure;
};

struct WindowRecord {
    Window self;
    Window parent;
    Window owner;
    /// From the bottom to the top.
    std::vector<Window> children;
    std::string className;
    int id = 0;
    Style style = Style::None;

    WindowProcedure procedure;
    std::vector<std::shared_ptr<WindowFilter>> filters;
    std::shared_ptr<Widget> widget;

    std::string text;
    std::string toolTip;
    std::string closeItemText = "&Close";
    Image icon;
    Cursor cursor = Cursor::Arrow;
    std::optional<Color> background;
    /// A control: its parent shows through.
    bool transparent = false;
    /// A menu, a dropped list or a tool tip: it floats over all, and never becomes active.
    bool popup = false;

    Rect bounds;
    Rect normalBounds;
    Size smallest;
    Size largest{1 << 15, 1 << 15};
    /// Never `Hidden`: a hidden window remembers whether it was maximised.
    ShowState state = ShowState::Normal;
    bool shown = false;
    bool enabled = true;
    bool dying = false;
    /// Of a top-level window.
    Window lastFocus;

    /// Empty until the program draws in the window.
    Image surface;
    bool followsPalette = false;
    Rect invalid;
    bool needsErasing = false;

    bool isOnScreen() const { return shown && state != ShowState::Minimized; }
};

/// Holding one keeps the record in memory while a procedure destroys its window.
using Record = std::shared_ptr<WindowRecord>;

struct Desktop {
    std::unordered_map<std::uint32_t, Record> records;
    /// From the bottom to the top.
    std::vector<Window> topLevel;
    std::map<std::string, WindowClass, std::less<>> classes;
    Image defaultIcon;

    Window active;
    Window focused;
    Window captor;
    Window hovered;

    std::uint32_t lastHandle = 0;
    std::uint32_t lastFilter = 0;
    bool mayNeedPainting = false;
};

Desktop& desktop();
/// Null for a null or dead handle.
Record recordOf(Window window);
/// The list that holds the window.
std::vector<Window>& siblingsOf(const WindowRecord& record);
/// The window of `Style::Desktop`, if there is one.
Window desktopWindow();

template <class Kind>
std::shared_ptr<Kind> widgetOf(Window window)
{
    const Record record = recordOf(window);
    return record ? std::dynamic_pointer_cast<Kind>(record->widget) : nullptr;
}

Window createWidgetWindow(const WindowSpec& spec, std::shared_ptr<Widget> widget, std::optional<Color> background);
/// Shown at once, moved as need be to lie on the screen.
Window createPopup(std::string_view className, Window owner, Rect bounds, std::shared_ptr<Widget> widget);
/// Destroys it without a word to its procedures, whose objects may be gone.
void discardWindow(Window window);

/// It is enabled, and so are its ancestors.
bool takesInput(Window window);
/// Takes the capture, the focus and the activation from a window that is being hidden or destroyed.
void withdraw(Window window);
/// Gives the host window the desktop's title and icon.
void dressHostWindow();

/// The paint message of the first window that needs one, which is valid from then on.
std::optional<Message> takePaint();
bool isPaintDue();

Rect keptOnScreen(Rect bounds);

} // namespace platform

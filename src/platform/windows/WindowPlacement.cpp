/// Where a window lies, how large it is, and whether it is shown.

#include "platform/windows/Compositor.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/Frame.h"

#include <algorithm>

namespace platform {
namespace {

// Whether Resized and PositionChanged are sent even when the bounds stay as they were.
enum class Report { WhenChanged, Always };

void place(const Record& record, Rect bounds, Report report)
{
    const Window window = record->self;
    // A desktop window covers the screen, whatever bounds are asked for.
    if (has(record->style, Style::Desktop))
        bounds = Rect::of(ScreenSize);
    const bool moved = bounds.origin() != record->bounds.origin();
    const bool sized = bounds.size() != record->bounds.size();
    if (moved || sized) {
        // Damaged at the old place and again at the new one, so that what lay beneath is drawn
        // again too.
        damageFrame(window);
        record->bounds = bounds;
        damageFrame(window);
    }
    if (sized) {
        // A surface of the old size is of no use now. The old invalid area goes with it, and the
        // whole client area is marked instead.
        record->surface = {};
        record->invalid = {};
        window.invalidate(Erase::Yes);
    }
    const bool always = report == Report::Always;
    if (sized || always)
        window.send(msg::Resized{window.clientSize()});
    if (moved || sized || always)
        window.send(msg::PositionChanged{moved || always, sized || always});
}

// A maximized window fills its parent's client area or the screen, but no more than its largest
// size, and is centred there: in a room 800 wide, a largest width of 640 leaves 80 on either side.
Rect boundsForState(const WindowRecord& record)
{
    if (record.state != ShowState::Maximized)
        return record.normalBounds;
    const Rect room = record.parent ? record.parent.clientRect() : Rect::of(ScreenSize);
    return room.centered({std::min(room.width, record.largest.width), std::min(room.height, record.largest.height)});
}

void changeState(const Record& record, ShowState state, Report report)
{
    const Window window = record->self;
    const bool wasShown = record->shown;
    const ShowState before = record->state;
    damageFrame(window);
    record->shown = state != ShowState::Hidden;
    // Hiding leaves the last state in the record, so setVisible(true) brings a maximized window
    // back maximized.
    if (record->shown)
        record->state = state;
    damageFrame(window);
    desktop().mayNeedPainting = true;

    place(record, boundsForState(*record), record->state != before ? Report::Always : report);
    // Must follow the change of the shown flag: withdraw looks for another window to activate and
    // would otherwise find this one still fit.
    if (!record->isOnScreen())
        withdraw(window);
    if (record->shown != wasShown) {
        window.send(msg::Shown{record->shown});
        window.send(msg::PositionChanged{});
    }
}

void showAndActivate(const Record& record, ShowState state, Report report)
{
    const bool wasOnScreen = record->isOnScreen();
    changeState(record, state, report);
    // Only a top-level window that has just come on screen is activated. setVisible calls
    // changeState directly and so leaves activation alone.
    if (!record->parent && !wasOnScreen && record->isOnScreen())
        record->self.activate();
}

// The end of a list is the top. The list must not be empty, and the result tells whether the order
// was touched.
bool moveToEnd(std::vector<Window>& windows, Window window)
{
    if (windows.back() == window)
        return false;
    std::erase(windows, window);
    windows.push_back(window);
    damageFrame(window);
    return true;
}

/// Owned windows stay above their owner, and everything stays above the desktop.
void raiseWithOwned(Window window)
{
    // A copy, because the recursion reorders the list being walked; it also keeps the owned
    // windows in their order. With B and C owned by A, raising A turns A B C D into D A B C.
    const std::vector<Window> before = Window::topLevel();
    if (has(window.style(), Style::Desktop))
        return;
    moveToEnd(desktop().topLevel, window);
    for (const Window other : before)
        if (other.owner().root() == window)
            raiseWithOwned(other);
}

} // namespace

Rect keptOnScreen(Rect bounds)
{
    // The outer max wins for a window larger than the screen: 1000 wide on a screen of 800, x is
    // first at most -200 and then 0, so the top left corner stays in view.
    bounds.x = std::max(0, std::min(bounds.x, ScreenSize.width - bounds.width));
    bounds.y = std::max(0, std::min(bounds.y, ScreenSize.height - bounds.height));
    return bounds;
}

Rect Window::bounds() const
{
    const Record record = recordOf(*this);
    return record ? record->bounds : Rect{};
}

Rect Window::screenBounds() const
{
    return bounds().moved(parent().toScreen({}));
}

Size Window::clientSize() const
{
    const Record record = recordOf(*this);
    return record ? clientArea(record->bounds, record->style).size() : Size{};
}

Point Window::toScreen(Point client) const
{
    const Record record = recordOf(*this);
    // Adds up the client origins from parent to parent and ends at a handle without a record,
    // which returns the point unchanged.
    return record ? record->parent.toScreen(client + clientArea(record->bounds, record->style).origin()) : client;
}

Point Window::fromScreen(Point screen) const
{
    return screen - toScreen({});
}

void Window::setBounds(Rect bounds) const
{
    if (const Record record = recordOf(*this)) {
        // The normal bounds of a maximized window are left alone, as boundsForState needs them
        // when it is restored.
        if (record->state != ShowState::Maximized)
            record->normalBounds = bounds;
        place(record, bounds, Report::WhenChanged);
    }
}

void Window::moveTo(Point origin) const
{
    setBounds(Rect::at(origin, bounds().size()));
}

void Window::raise() const
{
    const Record record = recordOf(*this);
    if (!record)
        return;
    const std::vector<Window> before = siblingsOf(*record);
    if (record->parent)
        moveToEnd(siblingsOf(*record), *this);
    else
        raiseWithOwned(*this);
    // Compares whole orders, since raiseWithOwned may shuffle and end where it began: A with its
    // owned B on top goes from A B to B A and back to A B, and no message is sent.
    if (siblingsOf(*record) != before)
        send(msg::PositionChanged{});
}

void Window::lower() const
{
    const Record record = recordOf(*this);
    if (!record)
        return;
    auto& siblings = siblingsOf(*record);
    const std::vector<Window> before = siblings;
    std::erase(siblings, *this);
    // The window goes directly above its owner's root or, without an owner, above the desktop. If
    // that one is not among the siblings, it goes to the very bottom.
    const Window floor = record->owner ? record->owner.root() : desktopWindow();
    const auto below = std::ranges::find(siblings, floor);
    siblings.insert(below == siblings.end() ? siblings.begin() : below + 1, *this);
    if (siblings != before) {
        damageFrame(*this);
        send(msg::PositionChanged{});
    }
}

void Window::centerOn(Window other) const
{
    const Rect over = other.exists() ? other.screenBounds() : Rect::of(ScreenSize);
    // Worked out in screen coordinates, then turned into the parent's client coordinates, which
    // moveTo expects.
    moveTo(parent().fromScreen(keptOnScreen(over.centered(bounds().size())).origin()));
}

Placement Window::placement() const
{
    const Record record = recordOf(*this);
    return {showState(), record ? record->normalBounds : Rect{}};
}

void Window::setPlacement(const Placement& placement) const
{
    if (const Record record = recordOf(*this)) {
        // Stored first, because changeState takes the new bounds from here.
        record->normalBounds = placement.normalBounds;
        showAndActivate(record, placement.state, Report::Always);
    }
}

void Window::setSizeLimits(Size smallest, Size largest) const
{
    if (const Record record = recordOf(*this)) {
        record->smallest = smallest;
        record->largest = largest;
    }
}

void Window::show(ShowState state) const
{
    if (const Record record = recordOf(*this))
        showAndActivate(record, state, Report::WhenChanged);
}

void Window::setVisible(bool visible) const
{
    if (const Record record = recordOf(*this); record && record->shown != visible)
        changeState(record, visible ? record->state : ShowState::Hidden, Report::WhenChanged);
}

ShowState Window::showState() const
{
    const Record record = recordOf(*this);
    // Looks at the window's own flag only, whereas isVisible also asks every ancestor.
    return record && record->shown ? record->state : ShowState::Hidden;
}

bool Window::isVisible() const
{
    const Record record = recordOf(*this);
    return record && record->shown && (!record->parent || record->parent.isVisible());
}

} // namespace platform

/*
 * Turns mouse input into messages for windows and keeps the pointer's position, held buttons and
 * shape. `routeMouse` records the input first, then gives a held frame the chance to take it, and
 * only after that finds the receiver, updates hover and activation, and returns a message if the
 * client area was hit. The receiver is the mouse captor or else the innermost window found from
 * the top down. All of this shares one state object, so `messageFor` reports the buttons as
 * `skipMouse` last noted them.
 */
#include "platform/windows/Mouse.h"

#include "platform/Housekeeping.h"
#include "platform/windows/Compositor.h"
#include "platform/windows/Frame.h"
#include "platform/windows/Pointer.h"
#include "platform/windows/ToolTip.h"

#include <deque>
#include <utility>

namespace platform {
namespace {

using Action = MouseInput::Action;

// Made shapes are numbered from here, clear of the built-in values of `Cursor`: the first is 64
// and lies at index 0 of `shapes`.
constexpr std::uint32_t FirstMadeCursor = 64;

struct Mouse {
    Point position;
    MouseButtons held;
    Cursor cursor = Cursor::Arrow;
    // A deque, because adding at its end leaves the earlier elements in place, and `shapeOf` hands
    // out pointers to them.
    std::deque<CursorShape> shapes;
};

Mouse& theMouse()
{
    return everlasting<Mouse>();
}

Window topmostAt(const std::vector<Window>& windows, Point screen)
{
    // The lists run from bottom to top, so the search starts at the back and the first hit is the
    // topmost.
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        const Record record = recordOf(*window);
        if (!record->isOnScreen() || !grabArea(*record).contains(screen))
            continue;
        // A widget that lets the mouse through is still found if it has a tip, since the tip is
        // only awaited for a hovered window.
        if (record->widget && !record->widget->takesMouse() && record->toolTip.empty())
            continue;
        // On the frame the children are not searched, and the window itself is the answer.
        const bool inClient = window->clientRect().contains(window->fromScreen(screen));
        const Window child = inClient ? topmostAt(record->children, screen) : Window();
        return child ? child : *window;
    }
    return {};
}

/// Null when that window is disabled.
Window receiverAt(Point screen)
{
    // A disabled window gives null rather than the window beneath it, so it still blocks the
    // mouse.
    const Window window = Window::mouseCaptor() ? Window::mouseCaptor() : windowAt(screen);
    return takesInput(window) ? window : Window();
}

void hover(Window window, FramePart part)
{
    hoverFrame(window, part);
    const Record record = recordOf(window);
    // Over a client area, a window whose cursor is `None` leaves the pointer as it was.
    if (!record || part.kind != FramePart::Kind::None)
        setCursor(cursorFor(part));
    else if (record->cursor != Cursor::None)
        setCursor(record->cursor);

    const Window left = std::exchange(desktop().hovered, window);
    // Moving about within one window must neither redraw it nor start the tip's delay again.
    if (left == window)
        return;
    // The look of a widget may depend on the hover, so both the window left and the one entered
    // are redrawn.
    for (const Window changed : {left, window})
        if (widgetOf<Widget>(changed))
            damageClient(changed, changed.clientRect());
    awaitToolTip(window);
}

void bringForward(Window clicked)
{
    clicked.activate();
    // Raises each captioned child on the way up. The loop stops before the top-level window, which
    // has no parent and is left to `activate`. If a procedure destroys the window, its parent
    // reads as null and the loop ends.
    for (Window window = clicked; window.parent(); window = window.parent())
        if (has(window.style(), Style::Caption)) {
            window.raise();
            window.send(msg::ChildActivated{});
        }
}

} // namespace

Cursor createCursor(const Image& image, Point hotSpot)
{
    if (image.empty())
        return Cursor::Arrow;
    theMouse().shapes.push_back({image, hotSpot});
    return static_cast<Cursor>(FirstMadeCursor + theMouse().shapes.size() - 1);
}

const CursorShape* shapeOf(Cursor cursor)
{
    // The subtraction is unsigned: for `Arrow`, 1 - 64 wraps to a huge index, which fails the test
    // below and gives null.
    const std::uint32_t index = static_cast<std::uint32_t>(cursor) - FirstMadeCursor;
    return index < theMouse().shapes.size() ? &theMouse().shapes[index] : nullptr;
}

Cursor setCursor(Cursor cursor)
{
    const Cursor before = std::exchange(theMouse().cursor, cursor);
    if (cursor != before)
        backend().showCursor(cursor);
    return before;
}

Cursor currentCursor()
{
    return theMouse().cursor;
}

Point mousePosition()
{
    return theMouse().position;
}

Window windowAt(Point screen)
{
    return topmostAt(desktop().topLevel, screen);
}

void noteButtons(MouseButtons& held, const MouseInput& mouse)
{
    // Moves and wheel turns leave the buttons alone.
    if (mouse.action == Action::Press || mouse.action == Action::Release)
        (mouse.button == MouseButton::Left ? held.left : held.right) = mouse.action == Action::Press;
}

void skipMouse(const MouseInput& mouse)
{
    theMouse().position = mouse.at;
    noteButtons(theMouse().held, mouse);
}

Message messageFor(const MouseInput& mouse)
{
    const Window window = receiverAt(mouse.at);
    const Point at = window.fromScreen(mouse.at);
    const MouseButtons held = theMouse().held;
    switch (mouse.action) {
    case Action::Press: return {window, msg::MouseDown{at, mouse.button, held, mouse.doubleClick}};
    case Action::Release: return {window, msg::MouseUp{at, mouse.button, held}};
    case Action::Wheel: return {window, msg::MouseWheel{mouse.notches}};
    case Action::Move: break;
    }
    return {window, msg::MouseMove{at, held}};
}

std::optional<Message> routeMouse(const MouseInput& mouse)
{
    skipMouse(mouse);
    // Read before `releaseFrame` can change it, so that the release which ends a drag is not
    // passed on to a window as well.
    const bool wasFrameHeld = isFrameHeld();
    if (!theMouse().held.left)
        releaseFrame(mouse.at);
    else if (wasFrameHeld)
        dragFrame(mouse.at);
    if (wasFrameHeld)
        return std::nullopt;

    const Message message = messageFor(mouse);
    const Window window = message.window;
    // While the mouse is captured no frame part is looked for, and a press activates nothing.
    const bool isCaptured = static_cast<bool>(Window::mouseCaptor());
    const FramePart part = isCaptured ? FramePart{} : framePartAt(window, mouse.at);
    hover(window, part);
    if (mouse.action == Action::Press) {
        hideToolTip();
        if (!isCaptured)
            bringForward(window);
    }
    // The receiver may be null, or may have been destroyed by a procedure that ran during the
    // activation above.
    if (part.kind == FramePart::Kind::None)
        return window.exists() ? std::optional(message) : std::nullopt;
    if (mouse.action == Action::Press && mouse.button == MouseButton::Left)
        pressFrame(window, mouse.at, mouse.doubleClick);
    return std::nullopt;
}

void forgetMouse()
{
    // The made shapes stay, so cursors from `createCursor` remain valid.
    theMouse().position = {};
    theMouse().held = {};
    theMouse().cursor = Cursor::Arrow;
}

} // namespace platform

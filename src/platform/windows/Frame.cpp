/*
 * Works out where a window's frame, title bar, boxes and shadow lie, draws them, and turns the
 * mouse on them into moves, new sizes and commands. Measures start from `insetsOf`, and drawing
 * and hit testing both place the boxes through `boxOf`, so that a click meets what is seen. A drag
 * runs from `pressFrame` through `dragFrame` to `releaseFrame`, which share `held`; `hoverFrame`
 * keeps the box under the mouse in `lit` for `drawBoxes`.
 */
#include "platform/windows/Frame.h"

#include "platform/drawing/Pixels.h"
#include "platform/drawing/TextLines.h"
#include "platform/drawing/Theme.h"
#include "platform/windows/Compositor.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using Kind = FramePart::Kind;

constexpr int ShadowReach = 8;
constexpr int ShadowDrop = 2;
constexpr int GrabReach = 4;
constexpr int CornerReach = 16;
constexpr int IconSide = 16;
constexpr int BoxSide = 20;
/// This much of a title bar stays in reach however far it is dragged.
constexpr int Handhold = 48;

// A drag is measured from the point and bounds at the press, not from the last mouse position.
// Limits on the way so leave no trace: back at the start, the window has its old bounds again.
struct Grip {
    Window window;
    FramePart part;
    Point start;
    Rect startBounds;
};

Grip held;
Grip lit;

struct Insets {
    int side = 0;
    int top = 0;
};

// Zero insets mean that there is no frame. The title bar adds to the top alone; the bottom is as
// thick as the sides.
Insets insetsOf(Style style)
{
    if (has(style, Style::Desktop) || !has(style, Style::Caption | Style::Sizable))
        return {};
    return {FrameThickness, FrameThickness + (has(style, Style::Caption) ? CaptionHeight : 0)};
}

// Asks the insets and not the style, so a desktop window has no title bar even if its style names
// a caption.
bool hasTitleBar(Style style)
{
    return insetsOf(style).top > FrameThickness;
}

bool canBeSized(const WindowRecord& record)
{
    return has(record.style, Style::Sizable) && insetsOf(record.style).side > 0 && record.state == ShowState::Normal;
}

/// Empty when the frame has no such box.
Rect boxOf(Kind kind, Rect bounds, Style style)
{
    const Rect last{bounds.right() - FrameThickness - BoxSide - 1, bounds.y + 1, BoxSide, BoxSide};
    const bool closes = has(style, Style::CloseBox);
    if (kind == Kind::Icon)
        return {bounds.x + FrameThickness + 2, last.y, BoxSide, BoxSide};
    if (kind == Kind::CloseBox)
        return closes ? last : Rect{};
    // The maximize box stands one box width, 20 pixels, left of the close box, or takes the corner
    // itself when there is none.
    return has(style, Style::MaximizeBox) ? last.moved({closes ? -BoxSide : 0, 0}) : Rect{};
}

void drawShadow(const Canvas& canvas, Rect bounds)
{
    // Draws rings from the inside out. The opacity falls with the square of the distance, from 64
    // for the first ring to 1 for the eighth. The corners are cut by half the distance, and the
    // side strips begin below the top strip, so no ring tints a pixel twice.
    for (int distance = 0; distance < ShadowReach; ++distance) {
        const Rect ring = bounds.inset(1 - distance).moved({0, ShadowDrop});
        const int opacity = (ShadowReach - distance) * (ShadowReach - distance);
        const int corner = distance / 2;
        canvas.tint({ring.x + corner, ring.y, ring.width - 2 * corner, 1}, Black, opacity);
        canvas.tint({ring.x + corner, ring.bottom() - 1, ring.width - 2 * corner, 1}, Black, opacity);
        canvas.tint({ring.x, ring.y + corner + 1, 1, ring.height - 2 * corner - 2}, Black, opacity);
        canvas.tint({ring.right() - 1, ring.y + corner + 1, 1, ring.height - 2 * corner - 2}, Black, opacity);
    }
}

void drawBoxes(const Canvas& canvas, const WindowRecord& record, Rect bounds, Color ink)
{
    const auto isLit = [&](Kind kind) { return lit.window == record.self && lit.part.kind == kind; };
    if (const Rect box = boxOf(Kind::CloseBox, bounds, record.style); !box.empty()) {
        if (isLit(Kind::CloseBox))
            canvas.fillRounded(box.inset(1), theme::CornerRadius, theme::Red);
        const Rect cross = box.inset(6);
        canvas.stroke(cross.origin(), {cross.right() - 1, cross.bottom() - 1}, ink, 1.6f);
        canvas.stroke({cross.x, cross.bottom() - 1}, {cross.right() - 1, cross.y}, ink, 1.6f);
    }
    if (const Rect box = boxOf(Kind::MaximizeBox, bounds, record.style); !box.empty()) {
        if (isLit(Kind::MaximizeBox))
            canvas.fillRounded(box.inset(1), theme::CornerRadius, theme::SelectionHover);
        // The square is 8 pixels wide when the window is maximised, and 10 otherwise.
        const Rect square = box.inset(record.state == ShowState::Maximized ? 6 : 5);
        canvas.outline(square, ink);
        canvas.fill({square.x, square.y, square.width, 2}, ink);
    }
}

void drawTitleBar(const Canvas& canvas, const WindowRecord& record, Rect bounds, Color color, bool active)
{
    constexpr int Stripe = 2;
    constexpr int Sheen = 34;
    // One pixel is left free for the outline, and two at the bottom for the stripe, which so ends
    // just where the client area begins.
    const Rect bar{bounds.x + 1, bounds.y + 1, bounds.width - 2, FrameThickness + CaptionHeight - 1 - Stripe};
    // The amount of the lighter colour falls row by row, from 3 * 34 = 102 at the top towards
    // zero.
    for (int row = 0; row < bar.height; ++row)
        canvas.fill({bar.x, bar.y + row, bar.width, 1},
                    mixed(color, theme::SelectionHover, 3 * Sheen * (bar.height - row) / bar.height));
    canvas.fill({bounds.x + FrameThickness, bar.bottom(), bounds.width - 2 * FrameThickness, Stripe},
                active ? theme::Red : theme::Border);

    const Color ink = active ? theme::Cream : theme::Rule;
    const Image& icon = record.icon.empty() ? desktop().defaultIcon : record.icon;
    const Rect iconBox = boxOf(Kind::Icon, bounds, record.style).centered({IconSide, IconSide});
    if (!icon.empty())
        canvas.draw(icon.scaled(iconBox.size()), iconBox.origin());

    const Rect boxes =
        boxOf(Kind::CloseBox, bounds, record.style).united(boxOf(Kind::MaximizeBox, bounds, record.style));
    // The text runs from the icon to the leftmost box; where either is missing, it gets that room
    // as well.
    const Rect title = Rect::fromEdges(icon.empty() ? iconBox.x + 2 : iconBox.right() + theme::Gap, bar.y,
                                       boxes.empty() ? bar.right() : boxes.x, bar.bottom());
    canvas.textBox(shortened(record.text, Font::bold(), title.width), title,
                   {.font = Font::bold(), .color = ink, .verticalAlign = Align::Center});
    drawBoxes(canvas, record, bounds, ink);
}

Rect sizedBounds(const WindowRecord& record, Point pull)
{
    // The frame around a client area of 96 by 0 pixels: no window is sized smaller than this,
    // whatever its own limits say.
    const Rect least = framed({0, 0, 2 * Handhold, 0}, record.style);
    // The smallest size wins if the two limits contradict each other, a case that `std::clamp`
    // does not allow.
    const auto limited = [](int wanted, int smallest, int largest) {
        return std::max(smallest, std::min(wanted, largest));
    };
    // A side is -1 for left or top, 1 for right or bottom, and 0 for an edge that is not held.
    // Pulling the left edge by -10 adds -1 * -10 = 10 to the width.
    const Rect from = held.startBounds;
    const Point side = held.part.side;
    const int width =
        limited(from.width + side.x * pull.x, std::max(record.smallest.width, least.width), record.largest.width);
    const int height =
        limited(from.height + side.y * pull.y, std::max(record.smallest.height, least.height), record.largest.height);
    // The place follows from the limited size, so the opposite edge stays put, and a window at its
    // smallest is not pushed along.
    return {side.x < 0 ? from.right() - width : from.x, side.y < 0 ? from.bottom() - height : from.y, width, height};
}

Point movedOrigin(const WindowRecord& record, Point pull)
{
    const Size room = record.parent ? record.parent.clientSize() : ScreenSize;
    const Rect bounds = held.startBounds.moved(pull);
    // A window 300 wide in a room of 800 may go from x = 48 - 300 = -252 to 800 - 48 = 752. Its
    // top stays at or below the room's top, so that the title bar can be caught again.
    return {std::max(Handhold - bounds.width, std::min(bounds.x, room.width - Handhold)),
            std::max(0, std::min(bounds.y, room.height - CaptionHeight))};
}

void toggleMaximized(Window window)
{
    const bool isMaximized = window.showState() == ShowState::Maximized;
    window.post(msg::SystemCommand{isMaximized ? SystemAction::Restore : SystemAction::Maximize});
}

} // namespace

Rect framed(Rect client, Style style)
{
    const auto [side, top] = insetsOf(style);
    return {client.x - side, client.y - top, client.width + 2 * side, client.height + top + side};
}

// Undoes `framed`. Bounds smaller than the frame give an empty area, not a negative size.
Rect clientArea(Rect bounds, Style style)
{
    const auto [side, top] = insetsOf(style);
    return {bounds.x + side, bounds.y + top, std::max(0, bounds.width - 2 * side),
            std::max(0, bounds.height - top - side)};
}

// Has to hold every pixel that `drawShadow` touches, or bits of shadow would stay behind when a
// window moves. It reaches 8 - 2 = 6 pixels above the bounds and 8 + 2 = 10 below.
Rect withShadow(Rect bounds)
{
    return bounds.inset(-ShadowReach).moved({0, ShadowDrop});
}

void drawFrame(const Canvas& canvas, const WindowRecord& record, Rect bounds)
{
    const bool isFramed = insetsOf(record.style).side > 0;
    // A popup casts a shadow even without a frame. The shadow comes first, so that the window is
    // painted over its inner rings.
    if (isFramed || record.popup)
        drawShadow(canvas, bounds);
    if (!isFramed)
        return;
    // The panels around the game never have the keys, and should not look asleep for that.
    const bool active = record.parent ? takesInput(record.self) : record.self == desktop().active;
    const Color color = active ? theme::Navy : theme::InactiveFrame;
    canvas.outline(bounds, color, FrameThickness);
    if (hasTitleBar(record.style))
        drawTitleBar(canvas.clipped(bounds), record, bounds, color, active);
}

// A window that can be sized is also caught up to 4 pixels outside its bounds, as the frame itself
// is a narrow target.
Rect grabArea(const WindowRecord& record)
{
    return record.self.screenBounds().inset(canBeSized(record) ? -GrabReach : 0);
}

FramePart framePartAt(Window window, Point screen)
{
    const Record record = recordOf(window);
    const Rect bounds = window.screenBounds();
    if (!record || !grabArea(*record).contains(screen) || clientArea(bounds, record->style).contains(screen))
        return {};
    // The edges are tested before the boxes, so the outermost pixels of a title bar size the
    // window.
    if (canBeSized(*record) && !bounds.inset(FrameThickness).contains(screen)) {
        // Gives 1 within 16 pixels of the high end, -1 near the low end and 0 between. From 0 to
        // 200, 190 gives 1, 10 gives -1 and 100 gives 0. Along an edge this makes the last 16
        // pixels a corner, which sizes both ways.
        const auto sideOf = [](int at, int low, int high) {
            return (at >= high - CornerReach) - (at < low + CornerReach);
        };
        return {Kind::Edge, {sideOf(screen.x, bounds.x, bounds.right()), sideOf(screen.y, bounds.y, bounds.bottom())}};
    }
    if (hasTitleBar(record->style))
        for (const Kind kind : {Kind::CloseBox, Kind::MaximizeBox, Kind::Icon})
            if (boxOf(kind, bounds, record->style).contains(screen))
                return {kind};
    // What is left of the frame drags the window like its title bar, even when it has none.
    return {Kind::Caption};
}

Cursor cursorFor(FramePart part)
{
    if (part.kind != Kind::Edge)
        return Cursor::Arrow;
    if (part.side.x == 0 || part.side.y == 0)
        return part.side.x == 0 ? Cursor::SizeUpDown : Cursor::SizeAcross;
    // Equal sides are the top left or bottom right corner, whose diagonal falls; the other two
    // corners rise.
    return part.side.x == part.side.y ? Cursor::SizeFalling : Cursor::SizeRising;
}

void hoverFrame(Window window, FramePart part)
{
    const bool isBox = part.kind == Kind::CloseBox || part.kind == Kind::MaximizeBox;
    const Grip now = isBox ? Grip{window, part} : Grip{};
    if (now.window == lit.window && now.part == lit.part)
        return;
    // The old window is damaged before `lit` is replaced, because its box has to lose the light.
    damageFrame(lit.window);
    lit = now;
    damageFrame(lit.window);
}

void pressFrame(Window window, Point screen, bool doubleClick)
{
    const FramePart part = framePartAt(window, screen);
    if (part.kind == Kind::Caption && doubleClick && has(window.style(), Style::MaximizeBox))
        return toggleMaximized(window);
    // A maximised window stays where it is. A true answer to the command, here or for an edge,
    // means that no drag begins.
    if (part.kind == Kind::Caption &&
        (window.showState() == ShowState::Maximized || window.send(msg::SystemCommand{SystemAction::Move})))
        return;
    if (part.kind == Kind::Edge && window.send(msg::SystemCommand{SystemAction::Size}))
        return;
    // Boxes are held too, for `releaseFrame` to compare. The bounds are read after the command was
    // sent, and so include what its procedure changed.
    held = {window, part, screen, window.bounds()};
}

// A window that is disabled during a drag no longer counts as held, although `held` keeps it until
// the release.
bool isFrameHeld()
{
    return takesInput(held.window);
}

void dragFrame(Point screen)
{
    // The window may have been destroyed since the press, which leaves no record and nothing to
    // drag.
    const Record record = recordOf(held.window);
    if (record && held.part.kind == Kind::Caption)
        record->self.moveTo(movedOrigin(*record, screen - held.start));
    else if (record && held.part.kind == Kind::Edge)
        record->self.setBounds(sizedBounds(*record, screen - held.start));
}

void releaseFrame(Point screen)
{
    // The hold ends before anything else happens, whichever way the function returns.
    const Grip grip = std::exchange(held, {});
    // A box acts only if the mouse is let go on the part where it was pressed, so sliding off it
    // cancels the click.
    if (!takesInput(grip.window) || framePartAt(grip.window, screen) != grip.part)
        return;
    if (grip.part.kind == Kind::CloseBox)
        grip.window.post(msg::SystemCommand{SystemAction::Close});
    else if (grip.part.kind == Kind::MaximizeBox)
        toggleMaximized(grip.window);
    else if (grip.part.kind == Kind::Icon && has(grip.window.style(), Style::CloseBox))
        popUpWindowMenu(grip.window);
}

} // namespace platform

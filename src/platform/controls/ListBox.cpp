/*
 * Lays out, scrolls and paints a list of rows between two optional scroll bars. The position of
 * down_ is the index of the top row, while across_ moves the text sideways by pixels. Bars, items
 * area and row bounds are worked out afresh from the area and the scrollers, so itemsChanged must
 * set the ranges again when items or size change. Mouse messages go to the bars first and only
 * then to the rows. An owner-drawn list sends its rows to the parent to paint, but still draws its
 * own bars and border.
 */
#include "platform/controls/ListBox.h"

#include "platform/drawing/Theme.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int UsualLines = 6;
constexpr int UsualWidth = 100;
// Rows begin inside the border, so the border is taken off to leave the text TextInset from the
// outer edge.
constexpr int TextIndent = theme::TextInset - ListBox::Border;

} // namespace

ListBox::ListBox(const ControlSpec& spec) : ListWidget(spec)
{
    across_.setLineStep(2 * font().averageWidth());
}

void ListBox::select(int index)
{
    ListWidget::select(index);
    reveal(index);
}

void ListBox::setTopIndex(int index)
{
    down_.setPosition(index);
    redraw();
}

void ListBox::reveal(int index)
{
    // An index that the list does not hold moves nothing, so select can pass on whatever it was
    // given.
    if (holds(index))
        down_.reveal(index);
    redraw();
}

Size ListBox::naturalSize() const
{
    const int lines = spec_.lines > 0 ? spec_.lines : UsualLines;
    // Room for the down bar is added only when the items outnumber the lines: with 6 lines, the
    // seventh item widens the list.
    const int text = widestItem() + 2 * theme::TextInset + (count() > lines ? ScrollBarThickness : 0);
    return {std::max(widthOr(UsualWidth), spec_.scrollsAcross ? 0 : text),
            lines * itemHeight() + 2 * Border + (spec_.scrollsAcross ? ScrollBarThickness : 0)};
}

bool ListBox::cutsOffText() const
{
    return !isOwnerDrawn() && !spec_.scrollsAcross && TextIndent + widestItem() > itemsArea().width;
}

int ListBox::pageLength() const
{
    // Only whole rows count, and at least one, so that a very low list can still page.
    return std::max(1, (area().height - 2 * Border - acrossBar().height) / itemHeight());
}

Rect ListBox::downBar() const
{
    const Rect inside = area().inset(Border);
    const int width = down_.canMove() ? ScrollBarThickness : 0;
    return {inside.right() - width, inside.y, width, inside.height - acrossBar().height};
}

Rect ListBox::acrossBar() const
{
    const Rect inside = area().inset(Border);
    const int height = spec_.scrollsAcross ? ScrollBarThickness : 0;
    return {inside.x, inside.bottom() - height, inside.width, height};
}

Rect ListBox::itemsArea() const
{
    // A bar that is not shown has no thickness but still lies at the inner edge, so its x or y
    // serves as the limit either way.
    return Rect::fromEdges(Border, Border, downBar().x, acrossBar().y);
}

Rect ListBox::itemBounds(int index) const
{
    const Rect view = itemsArea();
    // In a list of one line the row fills the whole view, whatever the height of an item.
    const int height = spec_.lines == 1 ? view.height : itemHeight();
    return {view.x, view.y + (index - topIndex()) * height, view.width, height};
}

int ListBox::endOfView() const
{
    // One row past the page is included for the part of a row at the bottom: with top 3, page 5
    // and 20 items the end is 9, so rows 3 to 8 are drawn. Callers clip that last row to
    // itemsArea().
    return std::min(count(), topIndex() + pageLength() + 1);
}

int ListBox::itemAt(Point at) const
{
    for (int index = topIndex(); index < endOfView(); ++index)
        if (itemBounds(index).intersected(itemsArea()).contains(at))
            return index;
    return List::NoItem;
}

void ListBox::itemsChanged()
{
    // The down range must come first: it decides whether the down bar shows, and with that the
    // width of itemsArea() used for the across range.
    down_.setRange(0, count() - 1, pageLength());
    if (spec_.scrollsAcross)
        across_.setRange(0, widestItem() + 2 * TextIndent, itemsArea().width);
    redraw();
}

bool ListBox::scroll(const Message& message)
{
    // The hold is read before track sees the message. Moves and releases during a drag then count
    // as the bar's even when track reports nothing, and do not go on to the rest of handle.
    const bool wasHeld = down_.isHeld() || across_.isHeld();
    const auto* wheel = message.as<msg::MouseWheel>();
    if (wheel)
        down_.turnWheel(wheel->notches);
    if (wheel || down_.track(message, downBar()) || across_.track(message, acrossBar())) {
        redraw();
        return true;
    }
    return wasHeld && message.is<msg::MouseMove, msg::MouseUp>();
}

bool ListBox::handle(const Message& message)
{
    if (message.is<msg::MouseDown>())
        window().focus();
    // The order matters: a press that a scroll bar takes ends here and does not reach click, so it
    // cannot choose the row beside it.
    return scroll(message) ||
           message.match([&](const msg::Resized&) { itemsChanged(); }, [&](const msg::Paint&) { askParentToDraw(); },
                         [&](const msg::MouseDown& mouse) { click(mouse); }) ||
           ListWidget::handle(message);
}

void ListBox::click(const msg::MouseDown& mouse)
{
    const int index = itemAt(mouse.at);
    if (mouse.button != MouseButton::Left || index == List::NoItem)
        return;
    // A double click counts only on the row already chosen; on another row it chooses that row
    // like a single click.
    if (mouse.doubleClick && index == selection())
        return notify(Notice::DoubleClicked);
    // A click on the chosen item is reported too: the lineup card takes it as picking that player up again.
    select(index);
    notify(Notice::SelectionChanged);
}

void ListBox::askParentToDraw() const
{
    if (!isOwnerDrawn())
        return;
    // The background is painted before the rows are sent, since the parent paints over it. Each
    // row's canvas is clipped to the view, but its bounds stay whole, so a row cut off at the
    // bottom is still laid out at full height.
    const Canvas canvas(window());
    canvas.fill(area(), theme::Face);
    drawField(canvas);
    for (int index = topIndex(); index < endOfView(); ++index)
        window().parent().send(msg::DrawItem{.id = spec_.id,
                                             .control = window(),
                                             .canvas = canvas.clipped(itemBounds(index).intersected(itemsArea())),
                                             .bounds = itemBounds(index),
                                             .index = index,
                                             .data = items()[index].data,
                                             .selected = index == selection(),
                                             .focused = hasFocus() && index == selection(),
                                             .disabled = !isEnabled()});
}

void ListBox::draw(const Canvas& canvas) const
{
    if (!isOwnerDrawn()) {
        drawField(canvas);
        const Canvas view = canvas.clipped(itemsArea());
        for (int index = topIndex(); index < endOfView(); ++index) {
            const bool chosen = index == selection();
            if (chosen)
                view.fillRounded(itemBounds(index), Border, isEnabled() ? theme::Selection : theme::DisabledText);
            // Only the text moves with the across bar: at position 30 it starts 30 pixels further
            // left, while the highlight stays across the view.
            drawItemText(view, items()[index], itemBounds(index).moved({TextIndent - across_.position(), 0}),
                         chosen ? theme::SelectedText : textStyle().color);
        }
    }
    if (!downBar().empty())
        down_.draw(canvas, downBar(), isEnabled());
    if (!acrossBar().empty())
        across_.draw(canvas, acrossBar(), isEnabled());
    drawFieldBorder(canvas);
}

} // namespace platform

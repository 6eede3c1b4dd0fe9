/*
 * Keeps a list of items with at most one selected, moves the selection by keys, and measures and
 * draws texts with tabs. The selection is an index, so insert() and remove() shift it along with
 * its item. select() sets it silently, while choose() also tells the parent. The widest width is
 * cached in widest_, and whatever could make it too large or wrong must reset it.
 */
#include "platform/controls/parts/ListWidget.h"

#include "platform/Text.h"
#include "platform/controls/parts/Scroller.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int UsualTabStop = 48;
constexpr int ItemPadding = 2;

} // namespace

ListWidget::ListWidget(const ControlSpec& spec) : ControlWidget(spec)
{
    // Fills items_ directly, because itemsChanged() called from a constructor would not reach a
    // derived class's override.
    for (const std::string& text : spec.choices)
        items_.insert(items_.begin() + sortedPlaceOf({text}), {text});
}

int ListWidget::sortedPlaceOf(const Item& item) const
{
    if (!spec_.sorted)
        return count();
    // Stops at the first item that sorts after the new one, so equal texts stay in the order they
    // were added.
    const auto place =
        std::ranges::find_if(items_, [&](const Item& other) { return compareIgnoringCase(other.text, item.text) > 0; });
    return static_cast<int>(place - items_.begin());
}

int ListWidget::add(Item item)
{
    const int index = sortedPlaceOf(item);
    insert(index, std::move(item));
    return index;
}

void ListWidget::insert(int index, Item item)
{
    // An index outside the list appends. This includes count() itself, which add() passes for an
    // item that belongs at the end.
    if (!holds(index))
        index = count();
    // Must come before the item is moved away below. An unmeasured list stays unmeasured.
    if (widest_)
        widest_ = std::max(*widest_, widthOf(item));
    items_.insert(items_.begin() + index, std::move(item));
    // The selection stays on its item. This needs List::NoItem to be negative, or it would be
    // shifted too.
    if (selection_ >= index)
        ++selection_;
    itemsChanged();
}

void ListWidget::remove(int index)
{
    if (!holds(index))
        return;
    items_.erase(items_.begin() + index);
    widest_.reset();
    // With item 4 selected, removing item 2 makes it 3, and removing item 4 leaves none.
    if (selection_ >= index)
        selection_ = selection_ == index ? List::NoItem : selection_ - 1;
    itemsChanged();
}

void ListWidget::clear()
{
    items_.clear();
    widest_.reset();
    selection_ = List::NoItem;
    itemsChanged();
}

void ListWidget::setItemData(int index, ItemData data)
{
    if (holds(index))
        items_[index].data = data;
    redraw();
}

void ListWidget::select(int index)
{
    selection_ = holds(index) ? index : List::NoItem;
    redraw();
}

void ListWidget::choose(int index)
{
    if (!holds(index) || index == selection_)
        return;
    // Selects first, so that a parent asking on the notice finds the new selection.
    select(index);
    notify(Notice::SelectionChanged);
}

void ListWidget::setFont(const Font& font)
{
    // Goes first, as the base class sends a Resized that may lead to measuring.
    widest_.reset();
    ControlWidget::setFont(font);
}

void ListWidget::setTabStops(std::span<const int> pixels)
{
    tabStops_.assign(pixels.begin(), pixels.end());
    widest_.reset();
    itemsChanged();
}

int ListWidget::itemHeight() const
{
    return spec_.itemHeight > 0 ? spec_.itemHeight : font().height() + 2 * ItemPadding;
}

void ListWidget::setItemHeight(int pixels)
{
    spec_.itemHeight = pixels;
    itemsChanged();
}

bool ListWidget::handle(const Message& message)
{
    reportFocus(message);
    return message.match([&](const msg::KeyDown& key) { moveByKey(key.key); },
                         [&](const msg::Character& typed) { moveToInitial(printableOf(typed)); });
}

void ListWidget::moveByKey(Key key)
{
    const auto action = Scroller::actionOf(key);
    if (!action)
        return;
    Scroller cursor;
    // Makes the cursor's last position the last item: 10 items with a page of 4 give 12, and 12 -
    // 4 + 1 = 9.
    cursor.setRange(0, count() + pageLength() - 2, pageLength());
    cursor.setPosition(selection_);
    // Without a selection, a key just picks the first item and does not step past it; only End
    // goes on to the last. In an empty list choose() turns the index down.
    if (selection_ != List::NoItem || action == ScrollAction::ToEnd)
        cursor.apply(*action);
    choose(cursor.position());
}

void ListWidget::moveToInitial(char initial)
{
    // Starts after the selection and wraps round to it, so typing a letter again finds the next
    // match. With item 3 of 5 selected the order is 4, 0, 1, 2, 3.
    for (int ahead = 1; initial != 0 && ahead <= count(); ++ahead) {
        const int index = (selection_ + ahead) % count();
        if (equalIgnoringCase(trimmed(items_[index].text).substr(0, 1), {&initial, 1}))
            return choose(index);
    }
}

int ListWidget::tabStopAfter(int x) const
{
    // Takes the first stop beyond x, which requires the stops to be in ascending order.
    if (const auto stop = std::ranges::upper_bound(tabStops_, x); stop != tabStops_.end())
        return *stop;
    // Past the stops, tabs fall on multiples of a spacing, for which a single stop serves: with
    // 30, x = 35 goes to 60. With no stops, x = 50 goes to 96.
    const int spacing = tabStops_.size() == 1 && tabStops_[0] > 0 ? tabStops_[0] : UsualTabStop;
    return (x / spacing + 1) * spacing;
}

int ListWidget::layOut(std::string_view text, const std::function<void(std::string_view, int)>& visit) const
{
    for (int x = 0;;) {
        const std::string_view piece = text.substr(0, text.find('\t'));
        visit(piece, x);
        x += font().width(piece);
        // Only the last piece is as long as what remains. A text ending in a tab still gets an
        // empty last piece, so the tab counts in the width.
        if (piece.size() == text.size())
            return x;
        text.remove_prefix(piece.size() + 1);
        x = tabStopAfter(x);
    }
}

int ListWidget::widthOf(const Item& item) const
{
    // Uses the same walk as the drawing, so the two agree on where the tabs lead.
    return layOut(item.text, [](std::string_view, int) {});
}

int ListWidget::widestItem() const
{
    if (!widest_) {
        widest_ = 0;
        for (const Item& item : items_)
            widest_ = std::max(*widest_, widthOf(item));
    }
    return *widest_;
}

void ListWidget::drawItemText(const Canvas& canvas, const Item& item, Rect box, Color color) const
{
    const int top = box.y + (box.height - font().height()) / 2;
    layOut(item.text, [&](std::string_view piece, int x) { canvas.text(piece, {box.x + x, top}, {font(), color}); });
}

} // namespace platform

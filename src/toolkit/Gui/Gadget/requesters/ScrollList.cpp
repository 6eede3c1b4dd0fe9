/*
 * Keeps a window of rows on a longer run of items and holds slider, arrows and lists to the same
 * top and selection. A gadget that fires arrives through notify, which changes the state and then
 * passes it on to the slider and the linked lists.
 */
#include "toolkit/Gui/Gadget/requesters/ScrollList.h"

#include "toolkit/Gui/Gadget/kinds/GadList.h"
#include "toolkit/Gui/Gadget/kinds/GadSlide.h"

#include <algorithm>
#include <utility>

namespace toolkit {

ScrollList::ScrollList(GadSlide& slider, int visibleRows, const ScrollListSpec& spec)
    : slider_(&slider), visibleRows_(visibleRows), spec_(spec)
{
    bind(spec.top);
}

void ScrollList::setCount(int count, bool keepTop)
{
    spec_.count = count;
    // With 10 rows and a top of 5, a count of 15 keeps the top, while 12 sends it back to 0.
    bind(keepTop && top_ <= count - visibleRows_ ? top_ : 0);
}

void ScrollList::bind(int top)
{
    // The range comes first, since setValue clamps to it. The top is then read back because it may
    // have been clamped.
    slider_->setRange(visibleRows_, spec_.count);
    slider_->setValue(top);
    top_ = slider_->getValue();
    selectedRow_ = spec_.selectable ? 1 : 0;
    forgetPick();
    for (GadList* list : lists())
        list->setSelectable(spec_.selectable, selectedRow_);
}

int ScrollList::selectedItem() const
{
    // Rows count from 1 and items from 0: top 5 with row 3 is item 7.
    return selectedRow_ > 0 && top_ + selectedRow_ <= spec_.count ? top_ + selectedRow_ - 1 : NoItem;
}

bool ScrollList::notify(int gadgetId)
{
    const std::vector<Gadget*> group = slider_->linked();
    const auto source = std::ranges::find(group, gadgetId, &Gadget::id);
    if (source == group.end())
        return false;

    forgetPick();
    if (const auto* list = dynamic_cast<const GadList*>(*source)) {
        const int row = list->selectedCell();
        if (row <= visibleRows_ && top_ + row <= spec_.count)
            pick_ = std::exchange(selectedRow_, row);
    } else if (gadgetId == spec_.sliderId) {
        top_ = slider_->getValue();
        selectedRow_ = std::min(selectedRow_, 1);
    } else if (gadgetId == spec_.upId) {
        stepUp();
    } else if (gadgetId == spec_.downId) {
        stepDown();
    }
    // A slider that fired keeps its thumb, which setValue would pull away from the pointer during
    // a drag.
    if (gadgetId != spec_.sliderId)
        slider_->setValue(top_);
    redraw();
    return true;
}

void ScrollList::stepUp()
{
    if (selectedRow_ > 1)
        --selectedRow_;
    else if (top_ > 0)
        --top_;
}

/// The window moves before the selection reaches its last row, so that the player sees what comes next.
void ScrollList::stepDown()
{
    // With 10 rows the window starts to move at row 9. Row 10 is reached only when no items are
    // left below.
    const bool nearEnd = !spec_.selectable || selectedRow_ + 1 >= visibleRows_;
    if (nearEnd && canScrollDown())
        ++top_;
    else if (spec_.selectable && selectedRow_ < visibleRows_ && top_ + selectedRow_ < spec_.count)
        ++selectedRow_;
}

void ScrollList::redraw()
{
    slider_->redraw();
    for (GadList* list : lists()) {
        list->setSelectable(spec_.selectable, selectedRow_);
        list->redraw();
    }
}

std::vector<GadList*> ScrollList::lists() const
{
    std::vector<GadList*> found;
    for (Gadget* gadget : slider_->linked()) {
        if (auto* list = dynamic_cast<GadList*>(gadget))
            found.push_back(list);
    }
    return found;
}

} // namespace toolkit

#pragma once

/// Ties a slider and two arrows to the lists that are linked with them, which then show a window on many items.

#include <vector>

namespace toolkit {

class GadList;
class GadSlide;

struct ScrollListSpec {
    int sliderId = 0;
    int upId = 0;
    int downId = 0;
    int listId = 0; ///< Any one of its columns.
    int count = 0;
    int top = 0;          ///< The first item to show.
    bool keepTop = false; ///< For a list that is set up again: it stays where it was, if it still can.
    bool selectable = true;
};

class ScrollList {
public:
    static constexpr int NoItem = -1;

    ScrollList(GadSlide& slider, int visibleRows, const ScrollListSpec& spec);

    int sliderId() const { return spec_.sliderId; }
    /// Selects the first row again.
    void setCount(int count, bool keepTop);

    /// From 1 within the window; 0 for none.
    /// Items and these rows count from 0.
    int itemAt(int row) const { return row > visibleRows_ ? NoItem : top_ + row; }
    int selectedItem() const;
    /// The selected item, if the player has just clicked it a second time.
    int pickedItem() const { return pick_ == selectedRow_ ? selectedItem() : NoItem; }
    void forgetPick() { pick_ = NoItem; }

    /// False when the gadget that fired is none of this group's.
    bool notify(int gadgetId);
    void redraw();

private:
    void bind(int top);
    void stepUp();
    void stepDown();
    std::vector<GadList*> lists() const;
    bool canScrollDown() const { return top_ + visibleRows_ < spec_.count; }

    GadSlide* slider_;
    int visibleRows_;
    ScrollListSpec spec_;
    int top_ = 0;
    int selectedRow_ = 0;
    int pick_ = NoItem;
};

} // namespace toolkit

#pragma once

/// What list boxes and drop lists share: the items, the selection, and choosing by the keys.

#include "platform/controls/parts/ControlWidget.h"

namespace platform {

class ListWidget : public ControlWidget {
public:
    struct Item {
        std::string text;
        ItemData data = 0;
    };

    explicit ListWidget(const ControlSpec& spec);

    const std::vector<Item>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    bool holds(int index) const { return index >= 0 && index < count(); }
    int add(Item item);
    void insert(int index, Item item);
    void remove(int index);
    void clear();
    void setItemData(int index, ItemData data);

    int selection() const { return selection_; }
    virtual void select(int index);

    const std::vector<int>& tabStops() const { return tabStops_; }
    void setFont(const Font& font) override;
    void setTabStops(std::span<const int> pixels);
    int itemHeight() const;
    void setItemHeight(int pixels);

    bool handle(const Message& message) override;

protected:
    virtual void itemsChanged() { redraw(); }
    /// How many items Page Down passes.
    virtual int pageLength() const = 0;
    /// The player has chosen the item.
    void choose(int index);

    int widthOf(const Item& item) const;
    int widestItem() const;
    void drawItemText(const Canvas& canvas, const Item& item, Rect box, Color color) const;

private:
    int sortedPlaceOf(const Item& item) const;
    int tabStopAfter(int x) const;
    /// Calls `visit` with each piece of the text between its tabs and where that starts. Gives the whole width.
    int layOut(std::string_view text, const std::function<void(std::string_view, int)>& visit) const;
    void moveByKey(Key key);
    void moveToInitial(char initial);

    std::vector<Item> items_;
    std::vector<int> tabStops_;
    int selection_ = List::NoItem;
    /// Kept once measured, since a log that grows by a line should not be measured all over again.
    mutable std::optional<int> widest_;
};

} // namespace platform

#pragma once

#include "platform/controls/parts/ListWidget.h"
#include "platform/controls/parts/Scroller.h"

namespace platform {

/// A list that shows several of its items, with scroll bars when they do not all fit.
class ListBox : public ListWidget {
public:
    explicit ListBox(const ControlSpec& spec);

    void select(int index) override;
    int topIndex() const { return down_.position(); }
    void setTopIndex(int index);
    void reveal(int index);
    Rect itemBounds(int index) const;

    Size naturalSize() const override;
    bool cutsOffText() const override;
    bool isOwnerDrawn() const override { return spec_.ownerDrawn; }
    bool handle(const Message& message) override;
    void draw(const Canvas& canvas) const override;

    static constexpr int Border = 2;

protected:
    /// `List::NoItem` outside the items.
    int itemAt(Point at) const;
    /// True when the message was the scroll bars' business.
    bool scroll(const Message& message);

private:
    void itemsChanged() override;
    int pageLength() const override;
    Rect itemsArea() const;
    Rect downBar() const;
    Rect acrossBar() const;
    int endOfView() const;
    void click(const msg::MouseDown& mouse);
    void askParentToDraw() const;

    Scroller down_;
    Scroller across_{false};
};

} // namespace platform

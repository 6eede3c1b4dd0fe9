#pragma once

#include "platform/controls/parts/ControlWidget.h"

namespace platform {

/// The tabs of a property sheet, and the panel in which its pages lie. Tabs that do not fit along the top of the panel
/// stand in a column at its left. It reports `Notice::SelectionChanged`.
class TabStrip : public ControlWidget {
public:
    TabStrip(int id, std::vector<std::string> titles, Size page);

    int count() const { return static_cast<int>(spec_.choices.size()); }
    int selection() const { return selection_; }
    /// Counts on round the ends.
    void choose(int index);
    Rect tabBounds(int index) const;
    Rect pageBounds() const;

    Size naturalSize() const override;
    bool handle(const Message& message) override;
    void draw(const Canvas& canvas) const override;

private:
    int tabWidth(int index) const;
    Rect panel() const;
    int tabAt(Point at) const;
    void drawTab(const Canvas& canvas, int index) const;

    Size page_;
    /// 0 when the tabs lie along the top.
    int columnWidth_ = 0;
    int selection_ = List::NoItem;
    int pointedAt_ = List::NoItem;
};

} // namespace platform

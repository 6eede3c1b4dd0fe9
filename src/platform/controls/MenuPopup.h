#pragma once

#include "platform/controls/Menu.h"
#include "platform/windows/Widget.h"

namespace platform {

/// A menu while it is open.
class MenuPopup : public Widget {
public:
    static constexpr std::string_view ClassName = "Menu";

    /// Lets the player choose, and gives the command. The owner is told of the opening and the closing.
    static std::optional<int> run(Menu& menu, Window owner, Point at);

    explicit MenuPopup(std::vector<MenuItem> items);

    const std::vector<MenuItem>& items() const { return items_; }
    Rect itemBounds(int index) const;
    /// An item's text without its key, still with its "&".
    static std::string_view nameOf(const MenuItem& item);

    bool handle(const Message& message) override;
    void draw(const Canvas& canvas) const override;

private:
    int count() const { return static_cast<int>(items_.size()); }
    bool canChoose(int index) const;
    int itemAt(Point at) const;
    void light(int index);
    void choose(int index);
    void press(Key key);
    void drawItem(const Canvas& canvas, int index) const;

    std::vector<MenuItem> items_;
    Size size_;
    int lit_ = -1;
    bool isOver_ = false;
    std::optional<int> chosen_;
};

} // namespace platform

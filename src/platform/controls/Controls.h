#pragma once

/// Handles to the controls. Each is a `Window` that can do a little more; one that is made from a window of another
/// kind does none of that. Controls are made by a dialog's layout or by `createControl` (dialogs/Layout.h), and report
/// to their parent with `msg::Command` and `msg::Scroll`.

#include "platform/drawing/Font.h"
#include "platform/windows/Message.h"

#include <span>
#include <string>
#include <string_view>

namespace platform {

class Control : public Window {
public:
    Control() = default;
    explicit Control(Window window) : Window(window) {}

    void setFont(const Font& font) const;
    Font font() const;
};

/// A push button, check box or radio button.
class Button : public Control {
public:
    using Control::Control;

    bool isChecked() const;
    /// Checking a radio button clears the others of its set.
    void setChecked(bool checked) const;
    /// As if the player had: the parent is told.
    void click() const;
};

class Edit : public Control {
public:
    using Control::Control;

    /// The most characters that the player can type; 0 for any number.
    void setLimit(int characters) const;
    void setReadOnly(bool readOnly) const;
    void selectAll() const;
};

/// A list box or a drop list.
class List : public Control {
public:
    using Control::Control;

    static constexpr int NoItem = -1;

    /// At the end, or at its place in a sorted list. Gives the item's index.
    int add(std::string_view text, ItemData data = 0) const;
    void insert(int index, std::string_view text, ItemData data = 0) const;
    void remove(int index) const;
    void clear() const;
    int count() const;

    std::string itemText(int index) const;
    /// 0 when there is no such item.
    ItemData itemData(int index) const;
    void setItemData(int index, ItemData data) const;

    /// The first such item, or `NoItem`. Texts are compared without regard to case.
    int find(std::string_view text) const;
    int findPrefix(std::string_view prefix) const;
    int findData(ItemData data) const;

    int selection() const;
    /// Scrolls the item into view. An index that names no item clears the selection.
    void select(int index) const;
    std::string selectedText() const { return itemText(selection()); }
    ItemData selectedData() const { return itemData(selection()); }

    /// Where the text goes on after each tab, in pixels from its start. A single stop repeats.
    void setTabStops(std::span<const int> pixels) const;
    int itemHeight() const;
    void setItemHeight(int pixels) const;
    /// The first item in view.
    int topIndex() const;
    void setTopIndex(int index) const;
};

/// A scroll bar or a trackbar. It moves itself, and then tells its parent.
class Slider : public Control {
public:
    using Control::Control;

    /// A scroll bar stops at maximum - page + 1. A trackbar reaches the maximum, and moves by `page` for Page Up.
    void setRange(int minimum, int maximum, int page = 1) const;
    int position() const;
    /// Kept within the range.
    void setPosition(int position) const;
};

class Picture : public Control {
public:
    using Control::Control;

    /// Shown in the middle, and reduced if it is too large.
    void setImage(const Image& image) const;
};

} // namespace platform

#pragma once

/// Popup menus.

#include "platform/windows/Window.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    /// `{}` is a separator.
    int command = 0;
    /// "&" marks the mnemonic; a tab or "\b" sets off the name of a key at the right.
    std::string text{};
    bool enabled = true;
    bool checked = false;

    bool isSeparator() const { return text.empty(); }
};

class Menu {
public:
    Menu() = default;
    Menu(std::initializer_list<MenuItem> items) : items_(items) {}

    void add(MenuItem item) { items_.push_back(std::move(item)); }
    const std::vector<MenuItem>& items() const { return items_; }

    /// A command that the menu does not hold is passed over.
    void setEnabled(int command, bool enabled);
    void setChecked(int command, bool checked);

    /// Shows the menu at a point of the screen until the player chooses or leaves. The owner is sent
    /// `msg::MenuOpening` and `msg::MenuClosed`, and the chosen command is posted to it.
    void popUp(Window owner, Point at);

private:
    std::vector<MenuItem> items_;
};

} // namespace platform

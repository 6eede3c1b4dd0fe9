#pragma once

/// The thirteen control menus, with their commands in the order in which they are shown.

#include "libraries/controllers/Joyset.h"
#include "libraries/controlmaps/Commands.h"

namespace pilot {

using joyset::CommandId;

/// What a command does in a manager's menu.
enum class ItemKind {
    /// Is switched on and off, and waits for the commit.
    Toggle,
    /// Is sent at once; the menu stays open.
    Immediate,
    /// Switches every toggle off.
    Reset,
    /// Sends the toggles that are on and ends the menu.
    Commit,
};

struct MenuItem {
    CommandId command = 0;
    std::string_view key;
    std::string_view name;
    ItemKind kind = ItemKind::Toggle;
    std::span<const CommandId> excludes{};
};

struct MenuDefinition {
    /// Null for a command of another menu.
    const MenuItem* find(CommandId command) const;
    /// The menu's command set, bound as that map says. The caller closes it.
    joyset::JoysetContext* openOn(std::string_view mapFile) const;

    MenuId id;
    /// Of a control map.
    std::string_view section;
    std::string_view title;
    std::span<const MenuItem> items;
};

std::span<const MenuDefinition> allMenus();
/// Null for a number that is no menu.
const MenuDefinition* findMenu(int number);
std::vector<CommandId> menuCommandIds(int number);

/// A menu's title or a command's name; empty for any other number.
std::string_view MenuItemString(int number);

} // namespace pilot

/*
 * Sets the state of every item that bears a command, and posts a chosen command only after the
 * popup has closed; leaving the menu without a choice posts nothing.
 */
#include "platform/controls/Menu.h"

#include "platform/controls/MenuPopup.h"

namespace platform {

void Menu::setEnabled(int command, bool enabled)
{
    for (MenuItem& item : items_)
        if (item.command == command)
            item.enabled = enabled;
}

void Menu::setChecked(int command, bool checked)
{
    for (MenuItem& item : items_)
        if (item.command == command)
            item.checked = checked;
}

void Menu::popUp(Window owner, Point at)
{
    if (const auto command = MenuPopup::run(*this, owner, at))
        owner.post(msg::Command{*command, Notice::Menu});
}

} // namespace platform

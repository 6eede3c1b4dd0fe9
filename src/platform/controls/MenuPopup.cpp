/*
 * Runs a menu as a popup window in a modal loop and returns the chosen command, or nothing when
 * the player leaves. Mouse and key handlers move lit_, the highlighted index, with -1 for none;
 * choose stores the command and sets isOver_, which ends the loop. Layout is a stack of rows whose
 * bounds serve measuring, hit testing and drawing alike. The window menu at the end uses the same
 * loop but posts a system command.
 */
#include "platform/controls/MenuPopup.h"

#include "platform/controls/parts/ControlWidget.h"
#include "platform/controls/parts/MarkedText.h"
#include "platform/drawing/Theme.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/Frame.h"
#include "platform/windows/ModalLoop.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int ItemHeight = 22;
constexpr int SeparatorHeight = 7;
constexpr int Padding = 4;
constexpr int TickWidth = 24;
constexpr int KeyGap = 28;

std::string_view keyOf(const MenuItem& item)
{
    // The separator is skipped by the 1: in "&Save\tCtrl+S" the name has 5 characters, so the key
    // starts at 6. Without a separator the start is held to the text's size, which gives an empty
    // key where substr would otherwise throw.
    return std::string_view(item.text).substr(std::min(MenuPopup::nameOf(item).size() + 1, item.text.size()));
}

} // namespace

std::optional<int> MenuPopup::run(Menu& menu, Window owner, Point at)
{
    // The owner hears of the opening before the items are copied, so changes it makes to the menu
    // in answer still show in the popup.
    owner.send(msg::MenuOpening{&menu});
    const auto popup = std::make_shared<MenuPopup>(menu.items());
    const Window window = createPopup(ClassName, owner, Rect::at(at, popup->size_), popup);
    // With the mouse captured, a press outside the popup still reaches it and can close it. Losing
    // the capture ends the loop too, as does the loss of the window.
    window.captureMouse();
    // The focus stays where it is, so that window still hears of the keys that come up.
    runModalLoop([&] { return popup->isOver_ || !window.exists() || Window::mouseCaptor() != window; },
                 [&](const Message& message) { return message.is<msg::KeyDown>() && window.send(message.event); });
    window.destroy();
    owner.send(msg::MenuClosed{});
    // The shared pointer keeps the popup alive after its window is destroyed, so the choice can
    // still be read here.
    return popup->chosen_;
}

MenuPopup::MenuPopup(std::vector<MenuItem> items) : items_(std::move(items))
{
    int names = 0;
    int keys = 0;
    for (const MenuItem& item : items_) {
        names = std::max(names, Font().width(MarkedText(nameOf(item)).plain()));
        keys = std::max(keys, Font().width(keyOf(item)));
    }
    size_.width = 2 * Padding + TickWidth + names + KeyGap + keys + theme::Gap;
    // The last row's bottom already includes the top padding. An item, a separator and an item end
    // at 26, 33 and 55, which makes the height 59.
    size_.height = Padding + (items_.empty() ? 0 : itemBounds(count() - 1).bottom());
}

std::string_view MenuPopup::nameOf(const MenuItem& item)
{
    // With no separator find_first_of gives npos, and the whole text is the name. The view points
    // into the item's own string, so the item must outlive it.
    return std::string_view(item.text).substr(0, item.text.find_first_of("\t\b"));
}

Rect MenuPopup::itemBounds(int index) const
{
    // Rows differ in height, so each takes its top from the bottom of the one before, back to the
    // first.
    return {Padding, index > 0 ? itemBounds(index - 1).bottom() : Padding, size_.width - 2 * Padding,
            items_[index].isSeparator() ? SeparatorHeight : ItemHeight};
}

bool MenuPopup::canChoose(int index) const
{
    return index >= 0 && items_[index].enabled && !items_[index].isSeparator();
}

int MenuPopup::itemAt(Point at) const
{
    int index = count() - 1;
    while (index >= 0 && !itemBounds(index).contains(at))
        --index;
    return index;
}

void MenuPopup::light(int index)
{
    // Separators, disabled items and -1 all put the light out, so lit_ is either -1 or an item
    // that can be chosen.
    lit_ = canChoose(index) ? index : -1;
    redraw();
}

void MenuPopup::choose(int index)
{
    // A choice that is not allowed leaves the menu open.
    if (!canChoose(index))
        return;
    chosen_ = items_[index].command;
    isOver_ = true;
}

void MenuPopup::press(Key key)
{
    if (key == Key::Escape)
        isOver_ = true;
    else if (key == Key::Enter || key == Key::Space)
        choose(lit_);
    // The search goes round from the lit item and passes over what cannot be chosen. With 5 items
    // and item 2 lit, Up first tries (2 + 5 - 1) % 5 = 1; with none lit, Up starts at 4 and Down
    // at 0. A mnemonic on a disabled item chooses nothing, so a later item with the same letter
    // can still answer. An empty menu never enters the loop, which keeps the remainder from
    // dividing by zero.
    const bool upward = key == Key::Up;
    for (int ahead = 1; ahead <= count() && !isOver_; ++ahead) {
        const int index = (upward ? std::max(lit_, 0) + count() - ahead : lit_ + ahead) % count();
        if (canChoose(index) && (upward || key == Key::Down))
            return light(index);
        if (MarkedText(nameOf(items_[index])).answersTo(key))
            choose(index);
    }
}

bool MenuPopup::handle(const Message& message)
{
    return message.match([&](const msg::KeyDown& key) { press(key.key); },
                         [&](const msg::MouseMove& mouse) { light(itemAt(mouse.at)); },
                         [&](const msg::MouseDown& mouse) { isOver_ = !area().contains(mouse.at); },
                         [&](const msg::MouseUp& mouse) {
                             // The button that opened the menu comes up before the mouse has pointed at anything.
                             if (itemAt(mouse.at) == lit_)
                                 choose(lit_);
                         },
                         [&](const msg::AppActivate&) { isOver_ = true; });
}

void MenuPopup::drawItem(const Canvas& canvas, int index) const
{
    const MenuItem& item = items_[index];
    const Rect row = itemBounds(index);
    if (item.isSeparator())
        return canvas.fill({row.x + theme::Gap, row.center().y, row.width - 2 * theme::Gap, 1}, theme::Rule);
    const bool isLit = index == lit_;
    if (isLit)
        canvas.fillRounded(row, theme::CornerRadius - 1, theme::Selection);
    const Color ink = isLit ? theme::SelectedText : item.enabled ? theme::Text : theme::DisabledText;
    if (item.checked)
        drawTick(canvas, {row.x, row.y, TickWidth, row.height}, ink);
    // Name and key share this rectangle from opposite ends. The constructor made it as wide as the
    // widest name, KeyGap and the widest key together, so they do not meet.
    const Rect text = Rect::fromEdges(row.x + TickWidth, row.y, row.right() - theme::Gap, row.bottom());
    MarkedText(nameOf(item)).draw(canvas, text, {.color = ink, .verticalAlign = Align::Center});
    canvas.textBox(keyOf(item), text,
                   {.color = isLit || !item.enabled ? ink : theme::InactiveFrame,
                    .align = Align::End,
                    .verticalAlign = Align::Center});
}

void MenuPopup::draw(const Canvas& canvas) const
{
    canvas.fill(area(), theme::QuietField);
    canvas.outline(area(), theme::Border);
    for (int index = 0; index < count(); ++index)
        drawItem(canvas, index);
}

void popUpWindowMenu(Window window)
{
    const auto item = [](SystemAction action, std::string text, bool enabled) {
        return MenuItem{static_cast<int>(action), std::move(text), enabled};
    };
    // Only one of Restore and Maximize is enabled at a time, according to the present state of the
    // window.
    const bool isMaximized = window.showState() == ShowState::Maximized;
    Menu menu;
    if (has(window.style(), Style::MaximizeBox))
        menu = {item(SystemAction::Restore, "&Restore", isMaximized),
                item(SystemAction::Maximize, "Ma&ximize", !isMaximized),
                {}};
    menu.add(item(SystemAction::Close, recordOf(window)->closeItemText, true));
    // The actions travel as plain command numbers and are cast back here. Calling run directly
    // lets the choice be posted as a SystemCommand rather than as a menu Command.
    if (const auto action = MenuPopup::run(menu, window, window.toScreen({})))
        window.post(msg::SystemCommand{static_cast<SystemAction>(*action)});
}

} // namespace platform

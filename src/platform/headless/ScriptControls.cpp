/// The steps of a script that work controls, boxes, tabs and menus.

#include "platform/headless/Script.h"

#include "platform/controls/ListBox.h"
#include "platform/controls/MenuPopup.h"
#include "platform/controls/TabStrip.h"
#include "platform/controls/parts/MarkedText.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Turns.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/KeyNavigation.h"
#include "platform/windows/Pointer.h"

namespace platform::headless {
namespace {

std::string inQuotes(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

std::string nameOf(const Target& target)
{
    if (target.window)
        return "the control " + std::to_string(target.window.id());
    return "the control " + (target.id ? std::to_string(*target.id) : inQuotes(target.text));
}

bool reads(std::string_view marked, std::string_view text)
{
    // "&Play" is read by "Play" and also, letter for letter, by "&Play".
    return MarkedText(marked).plain() == text || marked == text;
}

bool isMeant(const Target& target, Window window, const ControlWidget& control)
{
    if (target.id)
        return window.id() == *target.id;
    // The text of an edit is its contents and not its name, so an edit that holds "Boston" is not
    // meant by "Boston". The tool tip is tried only when the text differs.
    return reads(window.text(), target.text) ? control.spec().kind != ControlSpec::Kind::Edit
                                             : recordOf(window)->toolTip == target.text;
}

/// Within one window, a button goes before a label that reads the same.
Window findControl(const Target& target)
{
    if (target.window)
        return target.window.isVisible() ? target.window : Window();
    Window label;
    for (const Window window : shownWindows()) {
        const auto control = widgetOf<ControlWidget>(window);
        // Once a label is found, the search goes on only among windows of the same root, so a
        // button in a window further down cannot win over it.
        if (!control || !isMeant(target, window, *control) || (label && label.root() != window.root()))
            continue;
        if (control->takesFocus())
            return window;
        label = window;
    }
    return label;
}

template <class Kind>
std::shared_ptr<Kind> findShown()
{
    for (const Window window : shownWindows())
        if (auto widget = widgetOf<Kind>(window))
            return widget;
    return nullptr;
}

int indexOfItem(List list, std::string_view text)
{
    int index = list.find(text);
    // Runs only when `find` gave nothing, and stops at the first item that holds the text, since
    // `index` then changes.
    for (int other = 0; index == List::NoItem && other < list.count(); ++other)
        if (list.itemText(other).find(text) != std::string::npos)
            index = other;
    if (index == List::NoItem)
        throw Failure("the list " + std::to_string(list.id()) + " has no item " + inQuotes(text));
    return index;
}

Point reachablePoint(Window window, Point at)
{
    const Point screen = window.toScreen(at);
    // A window that holds the target or lies inside it does not count as cover; another one at
    // that point does.
    if (const Window top = windowAt(screen); !window.contains(top) && !top.contains(window))
        throw Failure(nameOf(window) + " is covered by " + inQuotes(top.root().text()));
    return screen;
}

} // namespace

Control Script::control(const Target& target)
{
    Window found;
    waitUntil([&] { return static_cast<bool>(found = findControl(target)); }, nameOf(target));
    return Control(found);
}

Control Script::enabledControl(const Target& target)
{
    refuseOpenBox();
    Window found;
    // `found` keeps what the last try gave, so after the wait it is the window that passed. A
    // label is exchanged for its control only then.
    waitUntil([&] { return takesInput(found = findControl(target)); }, nameOf(target) + " to be shown and enabled");
    return Control(controlNamedBy(found));
}

Dialog Script::waitForBox(std::string_view text, int timeoutMs)
{
    waitUntil([] { return static_cast<bool>(Window::find(MessageBoxClass)); }, "a box with " + inQuotes(text),
              timeoutMs);
    // Any box ends the wait, so a wrong one fails at once with its own text instead of after the
    // whole timeout.
    if (!mentions(boxesShown().back(), text))
        throw Failure("the script waited for " + inQuotes(text) + " and met the " + describe(boxesShown().back()));
    // From here on `refuseOpenBox` lets this box pass; without that, the click in `expectBox`
    // would fail on the very box it answers.
    turns_.claimedBox = Window::find(MessageBoxClass);
    return Dialog(turns_.claimedBox);
}

std::string Script::expectBox(std::string_view text, Answer answer, int timeoutMs)
{
    const Window button = waitForBox(text, timeoutMs).child(static_cast<int>(answer));
    // A copy, because the click lets the program run on, and it may show further boxes before the
    // text is returned.
    const BoxSpec box = boxesShown().back();
    if (!button)
        throw Failure("there is no such button in the " + describe(box));
    click(button);
    return box.text;
}

void Script::click(const Target& target)
{
    const Control control = enabledControl(target);
    clickScreen(reachablePoint(control, control.clientRect().center()));
}

void Script::moveTo(const Target& target)
{
    const Control found = control(target);
    moveMouse(reachablePoint(found, found.clientRect().center()));
}

void Script::choose(const Target& target, std::string_view itemText)
{
    const List list(enabledControl(target));
    // Looked up before a drop list is opened, so a missing item fails with the list still closed.
    const int index = indexOfItem(list, itemText);
    if (!widgetOf<ListBox>(list))
        click(list);
    // A drop list is no `ListBox` itself. After the click, the list that it dropped is found as
    // the window that has captured the mouse.
    const auto box = widgetOf<ListBox>(widgetOf<ListBox>(list) ? Window(list) : Window::mouseCaptor());
    if (!box)
        throw Failure(nameOf(target) + " does not drop its list");
    // Must come before `itemBounds`, since the click goes to where the item lies once it is
    // revealed.
    box->reveal(index);
    clickScreen(reachablePoint(box->window(), box->itemBounds(index).center()));
}

void Script::fill(const Target& target, std::string_view text)
{
    click(target);
    press(Key::A, {.control = true});
    // Typing replaces the selection, but an empty text types nothing, so the old contents need a
    // Delete.
    if (text.empty())
        press(Key::Delete);
    type(text);
}

void Script::selectTab(std::string_view title)
{
    std::shared_ptr<TabStrip> tabs;
    waitUntil([&] { return (tabs = findShown<TabStrip>()) != nullptr; }, "a property sheet");
    for (int index = 0; index < tabs->count(); ++index)
        if (reads(tabs->spec().choices[index], title))
            return clickScreen(reachablePoint(tabs->window(), tabs->tabBounds(index).center()));
    throw Failure("the sheet has no tab " + inQuotes(title));
}

void Script::chooseMenuItem(std::string_view text)
{
    std::shared_ptr<MenuPopup> menu;
    waitUntil([&] { return (menu = findShown<MenuPopup>()) != nullptr; }, "a menu");
    // A disabled item is passed over, so it ends in the same failure as one that is not there.
    for (int index = 0; index < std::ssize(menu->items()); ++index)
        if (const MenuItem& item = menu->items()[index]; item.enabled && reads(MenuPopup::nameOf(item), text))
            return clickAt(menu->window(), menu->itemBounds(index).center());
    throw Failure("the menu has no enabled item " + inQuotes(text));
}

} // namespace platform::headless

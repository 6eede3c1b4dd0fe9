/*
 * Works a dialog's keys: Tab and arrows move the focus, letters answer to marked texts, and Enter
 * and Escape become commands. `navigate` is the entry, and its result says whether the key is used
 * up. Most steps ask `controlsAfter` for the enabled controls in order from the present one and
 * take the first that fits. The lists are collected anew for each request, so controls may come,
 * go or be disabled between keys.
 */
#include "platform/windows/KeyNavigation.h"

#include "platform/controls/TabStrip.h"
#include "platform/controls/parts/ButtonWidget.h"
#include "platform/controls/parts/MarkedText.h"
#include "platform/windows/Desktop.h"

#include <algorithm>

namespace platform {
namespace {

using Controls = std::vector<std::shared_ptr<ControlWidget>>;

/// The outermost one, so that the keys of a page reach its sheet's tabs and buttons.
Window containerOf(Window window)
{
    Window container;
    for (; window; window = window.parent())
        if (has(window.style(), Style::KeyNavigation))
            container = window;
    return container;
}

/// In the order of the table. The container itself need not be shown yet.
void collectShown(Window parent, Controls& controls)
{
    for (const Window child : parent.children()) {
        // A hidden window takes its children with it, so the controls of a hidden page are not
        // reached.
        if (child.showState() == ShowState::Hidden)
            continue;
        if (auto control = widgetOf<ControlWidget>(child))
            controls.push_back(std::move(control));
        collectShown(child, controls);
    }
}

/// The enabled controls that follow `start`, round the end and back to it.
Controls controlsAfter(Window container, Window start, bool backward = false)
{
    Controls controls;
    collectShown(container, controls);
    if (backward)
        std::ranges::reverse(controls);
    // From A B C D with start B this makes C D A B, or backward A D C B. The start comes last, so
    // a lone control finds itself again. If it is not in the list, as with an empty window, the
    // order stays unrotated.
    const auto here = std::ranges::find_if(controls, [&](const auto& control) { return control->window() == start; });
    if (here != controls.end())
        std::rotate(controls.begin(), here + 1, controls.end());
    // Comes after the rotation, since the start may itself be disabled and must still mark the
    // place.
    std::erase_if(controls, [](const auto& control) { return !takesInput(control->window()); });
    return controls;
}

bool isPushButton(const ControlWidget& control)
{
    return control.spec().kind == ControlSpec::Kind::Button;
}

// False when nothing fits, which leaves the key unused.
bool enterFirst(const Controls& controls, const std::function<bool(const ControlWidget&)>& isWanted)
{
    for (const auto& control : controls)
        if (control->isTabStop() && isWanted(*control)) {
            control->enter();
            return true;
        }
    return false;
}

bool anyControl(const ControlWidget&)
{
    return true;
}

bool turnPage(Window container, bool backward)
{
    // Looks at direct children and turns the first tab strip found.
    for (const Window child : container.children())
        if (const auto tabs = widgetOf<TabStrip>(child)) {
            tabs->choose(tabs->selection() + (backward ? -1 : 1));
            return true;
        }
    return false;
}

bool workMnemonic(Window container, Window start, Key key)
{
    // The search begins after the focused control, so repeating a letter that several controls
    // share moves on from one to the next.
    for (const auto& control : controlsAfter(container, start))
        if (control->isNamedByText() && MarkedText(control->text()).answersTo(key)) {
            if (control->takesFocus())
                control->answerMnemonic();
            else
                enterFirst(controlsAfter(container, control->window()), anyControl);
            return true;
        }
    return false;
}

void pressDefault(Window container, const std::shared_ptr<ControlWidget>& focused)
{
    // A focused button goes before the default one.
    if (focused && isPushButton(*focused))
        return Button(focused->window()).click();
    Controls controls;
    // Collected with the disabled ones, so that a disabled default button is found and blocks
    // Enter, instead of letting `OkId` through in its place.
    collectShown(container, controls);
    const auto marked = std::ranges::find_if(controls, [](const auto& control) { return control->spec().isDefault; });
    const Button button(marked != controls.end() ? (*marked)->window() : container.child(OkId));
    // With no such button at all the command is still sent, so Enter works in a dialog without
    // buttons.
    if (!button)
        container.send(msg::Command{OkId});
    else if (button.isEnabled())
        button.click();
}

} // namespace

bool navigate(Window target, const KeyEvent& key)
{
    const Window container = containerOf(target);
    if (!container)
        return false;
    const auto focused = widgetOf<ControlWidget>(target);
    // In this method `control` is the Ctrl key, not a widget.
    const auto [shift, control, alt] = key.modifiers;
    if (key.key == Key::F1) {
        target.send(msg::Help{});
        return true;
    }
    // Without a tab strip the key falls through, and Ctrl+Tab can still move the focus as Tab
    // does.
    if (control && (key.key == Key::Tab || key.key == Key::PageUp || key.key == Key::PageDown) &&
        turnPage(container, shift || key.key == Key::PageUp))
        return true;
    // Tested before the focused control is asked, so an edit field cannot hold back an Alt letter.
    // With Alt the keys below have no effect here.
    if (alt)
        return workMnemonic(container, target, key.key);
    // From here on the focused control goes first and may keep keys such as arrows or letters for
    // itself.
    if (focused && focused->wantsKey(key))
        return false;

    switch (key.key) {
    case Key::Tab: return enterFirst(controlsAfter(container, target, shift), anyControl);
    case Key::Enter:
    case Key::Escape:
        // A key that is held from the game, or from the box before, must not answer unread.
        if (!key.repeat && key.key == Key::Enter)
            pressDefault(container, focused);
        else if (!key.repeat)
            container.send(msg::Command{CancelId});
        // Repeats are used up as well, so a held key does not reach the focused control.
        return true;
    default: break;
    }
    // Arrows move among buttons and skip other controls; Left and Up go backward.
    if (isArrow(key.key))
        return enterFirst(controlsAfter(container, target, key.key == Key::Left || key.key == Key::Up),
                          [](const ControlWidget& other) { return dynamic_cast<const ButtonWidget*>(&other); });
    // A letter without Alt works too, once the focused control has declined it.
    return !control && !key.repeat && workMnemonic(container, target, key.key);
}

void focusFirstControl(Window container)
{
    // An empty start leaves the order unrotated, so the search begins at the first control.
    enterFirst(controlsAfter(container, {}), anyControl);
}

// Leads from a label to the control that it names, the next one that takes the focus. A control
// that takes it itself, or a label with none to find, is given back unchanged.
Window controlNamedBy(Window control)
{
    if (const auto widget = widgetOf<ControlWidget>(control); widget && !widget->takesFocus())
        for (const auto& next : controlsAfter(control.parent(), control))
            if (next->takesFocus())
                return next->window();
    return control;
}

} // namespace platform

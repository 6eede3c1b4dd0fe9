/// Finds what a player would see as a fault in a dialog's layout.

#include "platform/headless/Headless.h"

#include "platform/controls/parts/ControlWidget.h"
#include "platform/windows/Desktop.h"

namespace platform::headless {
namespace {

std::string nameOf(Window control)
{
    return "control " + std::to_string(control.id()) + " \"" + control.text() + '"';
}

/// A group box may hold others.
bool collide(Window lower, Window upper)
{
    // `lower` comes from `earlier`, which takes only controls, so the widget is not null here. The
    // exemption goes one way: a group box is excused when it comes before a control that lies
    // wholly inside it, not when it comes after.
    const bool isGroup = widgetOf<ControlWidget>(lower)->spec().kind == ControlSpec::Kind::GroupBox;
    return lower.bounds().overlaps(upper.bounds()) && !(isGroup && lower.bounds().contains(upper.bounds()));
}

void checkChildren(Window parent, std::vector<std::string>& faults)
{
    std::vector<Window> earlier;
    for (const Window child : parent.children()) {
        if (child.showState() == ShowState::Hidden)
            continue;
        // The recursion comes before the test for a control, so that a plain container, though not
        // judged itself, still has its children checked. A hidden child was skipped above with all
        // that it holds.
        checkChildren(child, faults);
        const auto control = widgetOf<ControlWidget>(child);
        if (!control)
            continue;
        if (!parent.clientRect().contains(child.bounds()))
            faults.push_back(nameOf(child) + " lies outside its window");
        if (control->cutsOffText())
            faults.push_back(nameOf(child) + " cuts off its text");
        for (const Window other : earlier)
            if (collide(other, child))
                faults.push_back(nameOf(child) + " overlaps " + nameOf(other));
        // Added only after the comparison, so that no control meets itself and each pair of
        // siblings is tried once.
        earlier.push_back(child);
    }
}

} // namespace

std::vector<std::string> layoutFaults(Window window)
{
    std::vector<std::string> faults;
    if (!window.exists())
        faults.emplace_back("there is no such window");
    if (window.bounds().width > ScreenSize.width || window.bounds().height > ScreenSize.height)
        faults.emplace_back("the window is larger than the screen");
    checkChildren(window, faults);
    return faults;
}

} // namespace platform::headless

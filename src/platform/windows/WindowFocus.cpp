/// Which window gets the keys and the mouse.

#include "platform/windows/Compositor.h"
#include "platform/windows/Desktop.h"

#include <utility>

namespace platform {
namespace {

// Climbs the parents: a window is on its way out as soon as it or an ancestor is dying or has no
// record any more.
bool isLeaving(Window window)
{
    const Record record = recordOf(window);
    return !record || record->dying || (record->parent && isLeaving(record->parent));
}

bool canBeActive(Window window)
{
    const Record record = recordOf(window);
    return record && record->isOnScreen() && record->enabled && !record->popup && !record->dying;
}

// The new focus is stored before any message goes out, so a procedure that asks during FocusLost
// already sees it. That procedure may itself move the focus again; FocusGained is then held back
// here, as the inner call has sent its own messages.
void moveFocus(Window to)
{
    const Window from = std::exchange(desktop().focused, to);
    if (from == to)
        return;
    // Kept on the root so that activate() can later return to the same child.
    if (const Record root = recordOf(to.root()))
        root->lastFocus = to;
    from.send(msg::FocusLost{to});
    if (desktop().focused == to)
        to.send(msg::FocusGained{from});
}

/// False when a procedure has meanwhile made another window the active one.
bool moveActivation(Window to)
{
    const Window from = std::exchange(desktop().active, to);
    if (from == to)
        return true;
    damageFrame(from);
    damageFrame(to);
    to.raise();
    from.send(msg::Activate{false, to});
    if (desktop().active == to)
        to.send(msg::Activate{true, from});
    return desktop().active == to;
}

// The owner's root comes first, then the last fit window of topLevel, which runs from bottom to
// top. The leaving window must already be hidden, disabled or dying in its record, or it could be
// picked itself.
Window successorOf(Window leaving)
{
    if (const Window owner = leaving.owner().root(); canBeActive(owner))
        return owner;
    Window topmost;
    for (const Window window : desktop().topLevel)
        if (canBeActive(window))
            topmost = window;
    return topmost;
}

} // namespace

// One disabled ancestor is enough to shut a window off from input.
bool takesInput(Window window)
{
    const Record record = recordOf(window);
    return record && record->enabled && (!record->parent || takesInput(record->parent));
}

void withdraw(Window window)
{
    if (window.contains(desktop().captor))
        Window::releaseMouse();
    if (window == desktop().active) {
        // The successor's activate() moves the focus too. With no successor, the focus is cleared
        // only if no procedure has activated another window in the meantime.
        if (const Window next = successorOf(window))
            next.activate();
        else if (moveActivation({}))
            moveFocus({});
    } else if (window.contains(desktop().focused)) {
        moveFocus(window.parent());
    }
}

void Window::setEnabled(bool enabled) const
{
    const Record record = recordOf(*this);
    if (!record || std::exchange(record->enabled, enabled) == enabled)
        return;
    damageFrame(*this);
    if (record->widget && record->widget->isOwnerDrawn())
        invalidate();
    if (enabled)
        return;
    // A disabled child gives up the focus as well as the mouse; a top-level window stays active
    // and lets go of the mouse only.
    if (record->parent)
        withdraw(*this);
    else if (contains(desktop().captor))
        releaseMouse();
}

bool Window::isEnabled() const
{
    const Record record = recordOf(*this);
    return record && record->enabled;
}

void Window::focus() const
{
    const Window window = *this;
    // Activation comes before focus and runs window procedures, which may destroy this window;
    // hence exists() is asked last.
    if (takesInput(window) && !isLeaving(window) && moveActivation(window.root()) && window.exists())
        moveFocus(window);
}

Window Window::focused()
{
    return desktop().focused.exists() ? desktop().focused : Window();
}

void Window::activate() const
{
    const Record top = recordOf(root());
    if (!top || top->popup || top->dying || !top->enabled || !moveActivation(top->self))
        return;
    // Needed when the window was active already, as moveActivation then returns before it raises
    // anything.
    top->self.raise();
    if (top->self.contains(desktop().focused) || !top->self.exists())
        return;
    const Window last = top->lastFocus;
    // The remembered child may since have been hidden, disabled or destroyed; the focus then falls
    // to the top-level window itself.
    moveFocus(last.isVisible() && takesInput(last) && !isLeaving(last) ? last : top->self);
}

Window Window::active()
{
    return desktop().active.exists() ? desktop().active : Window();
}

void Window::captureMouse() const
{
    if (exists())
        desktop().captor = *this;
}

void Window::releaseMouse()
{
    desktop().captor = {};
}

Window Window::mouseCaptor()
{
    return desktop().captor.exists() ? desktop().captor : Window();
}

} // namespace platform

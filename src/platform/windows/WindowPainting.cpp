/// What of each window is waiting to be painted.

#include "platform/Backend.h"
#include "platform/windows/Compositor.h"
#include "platform/windows/Desktop.h"

#include <utility>

namespace platform {
namespace {

/// Parents come before their children.
Record firstInvalid(const std::vector<Window>& windows)
{
    // Goes depth first and returns a single record. A window that is off screen is skipped with
    // all its children, and its invalid area stays for later.
    for (const Window window : windows) {
        Record record = recordOf(window);
        if (!record || !record->isOnScreen())
            continue;
        if (!record->invalid.empty())
            return record;
        if (Record below = firstInvalid(record->children))
            return below;
    }
    return nullptr;
}

Record nextToPaint()
{
    // The flag spares a walk through the whole tree while nothing has changed. It is cleared only
    // by a walk that finds nothing, so whoever adds an invalid area must set it.
    Record record = desktop().mayNeedPainting ? firstInvalid(desktop().topLevel) : nullptr;
    desktop().mayNeedPainting = record != nullptr;
    return record;
}

msg::Paint beginPaint(WindowRecord& record)
{
    // The area is taken out before the procedure runs, so whatever is invalidated during painting
    // waits for the next round instead of being lost.
    const Rect area = std::exchange(record.invalid, {});
    const Canvas canvas = Canvas(record.self).clipped(area);
    if (std::exchange(record.needsErasing, false) && record.background && !record.surface.empty())
        canvas.fill(area, *record.background);
    return {canvas, area};
}

void paintNow(Window window)
{
    const Record record = recordOf(window);
    if (!record || !record->isOnScreen())
        return;
    // Painted before its children. Each child's record is looked up afresh, as a procedure may
    // destroy or hide windows.
    if (!record->invalid.empty())
        window.send(beginPaint(*record));
    for (const Window child : window.children())
        paintNow(child);
}

} // namespace

void Window::invalidate(Erase erase) const
{
    invalidate(clientRect(), erase);
}

void Window::invalidate(Rect area, Erase erase) const
{
    const Record record = recordOf(*this);
    area = area.intersected(clientRect());
    if (!record || area.empty())
        return;
    if (record->widget)
        damageClient(*this, area);
    // A widget with neither procedure nor owner drawing gets no Paint message; the damage noted
    // above is enough for it.
    if (record->procedure || !record->widget || record->widget->isOwnerDrawn()) {
        record->invalid = record->invalid.united(area);
        // An earlier wish to erase survives a later call without one, until beginPaint takes it.
        record->needsErasing |= erase == Erase::Yes;
        desktop().mayNeedPainting = true;
    }
    // The parent draws these too, from the same state.
    for (const Window child : record->children)
        if (const auto widget = recordOf(child)->widget;
            widget && widget->isOwnerDrawn() && child.bounds().overlaps(area))
            child.invalidate();
}

void Window::update() const
{
    if (!isVisible())
        return;
    paintNow(*this);
    backend().present();
}

std::optional<Message> takePaint()
{
    const Record record = nextToPaint();
    if (!record)
        return std::nullopt;
    // Taking the message uses up the area, so repeated calls work through the windows one by one;
    // isPaintDue only looks.
    return Message{record->self, beginPaint(*record)};
}

bool isPaintDue()
{
    return nextToPaint() != nullptr;
}

} // namespace platform

/*
 * Holds the one `Desktop` and the lookups that lead from a window handle to its record. Window
 * classes are kept here by name, and windows are taken down here when the code behind their
 * procedures goes away.
 */
#include "platform/windows/Desktop.h"

#include "platform/Housekeeping.h"
#include "platform/Text.h"
#include "platform/windows/Compositor.h"

#include <algorithm>

namespace platform {

Desktop& desktop()
{
    return everlasting<Desktop>();
}

Record recordOf(Window window)
{
    const auto entry = desktop().records.find(window.handle());
    return entry == desktop().records.end() ? nullptr : entry->second;
}

std::vector<Window>& siblingsOf(const WindowRecord& record)
{
    const Record parent = recordOf(record.parent);
    return parent ? parent->children : desktop().topLevel;
}

Window desktopWindow()
{
    for (const Window window : desktop().topLevel)
        if (has(window.style(), Style::Desktop))
            return window;
    return {};
}

void dressHostWindow()
{
    if (const Record record = recordOf(desktopWindow()))
        backend().dressHostWindow(record->text, record->icon.empty() ? desktop().defaultIcon : record->icon);
}

void registerClass(WindowClass windowClass)
{
    // Names are matched without regard to case. The key is made first, because the move below
    // takes the name along with the class.
    const std::string key = lowerCase(windowClass.name);
    desktop().classes[key] = std::move(windowClass);
}

void unregisterClass(std::string_view name)
{
    desktop().classes.erase(lowerCase(name));
}

bool isClassRegistered(std::string_view name)
{
    return desktop().classes.contains(lowerCase(name));
}

void setDefaultIcon(const Image& icon)
{
    desktop().defaultIcon = icon;
    // Any title bar may be showing the default icon, so the whole screen is drawn again.
    damageScreen(Rect::of(ScreenSize));
    dressHostWindow();
}

void discardWindow(Window window)
{
    std::vector<Window> family = window.descendants();
    family.push_back(window);
    // The descendants lose their procedures and filters as well, before `destroy` can reach them.
    for (const Window member : family)
        if (const Record record = recordOf(member)) {
            record->procedure = {};
            record->filters.clear();
        }
    window.destroy();
}

void dropWindows(const OriginTest& isLeaving)
{
    std::erase_if(desktop().classes, [&](const auto& entry) { return isLeaving(entry.second.procedure.origin()); });
    // Windows are gathered first and destroyed after the loop, since destroying one could change
    // the map that is being walked.
    std::vector<Window> orphans;
    for (const auto& [handle, record] : desktop().records) {
        std::erase_if(record->filters, [&](const auto& filter) { return isLeaving(filter->procedure.origin()); });
        if (isLeaving(record->procedure.origin())) {
            record->procedure = {};
            orphans.push_back(record->self);
        }
    }
    // The map has no dependable order; sorting by handle makes the order of destruction the same
    // each time.
    std::ranges::sort(orphans, {}, [](Window window) { return window.handle(); });
    for (const Window orphan : orphans)
        orphan.destroy();
}

} // namespace platform

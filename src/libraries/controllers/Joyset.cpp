/*
 * Maps the raw pointers that callers hold to the command sets they stand for. joysetOpen puts a
 * set in the map and joysetClose takes it out; the calls that take a set look the pointer up
 * first, so a null or closed one gives a neutral result such as false, 0 or an empty list. The
 * work itself is then passed on to the JoysetContext, to learnBinding or to the joystick poll.
 */
#include "libraries/controllers/Joyset.h"

#include "libraries/controllers/JoysetContext.h"
#include "libraries/controllers/Learning.h"

#include <algorithm>
#include <map>

namespace joyset {

namespace {

// Holds the owning reference to each open set. The key is only compared, so looking up a stale
// pointer does not touch the memory behind it.
std::map<JoysetContext*, std::shared_ptr<JoysetContext>> theOpenSets;

/// Null unless the set is open. It lives at least as long as the result.
std::shared_ptr<JoysetContext> find(JoysetContext* handle)
{
    const auto entry = theOpenSets.find(handle);
    return entry == theOpenSets.end() ? nullptr : entry->second;
}

} // namespace

JoysetContext* joysetOpen(const JoysetOpenInfo& info)
{
    if (info.size != JoysetOpenInfo::Size)
        return nullptr;
    const auto set = std::make_shared<JoysetContext>(info);
    theOpenSets.emplace(set.get(), set);
    return set.get();
}

void joysetClose(JoysetContext* set)
{
    joysetDeactivate(set);
    theOpenSets.erase(set);
}

int joysetEnumCommands(JoysetContext* set, const std::function<bool(CommandId)>& visit)
{
    // Keeps the set alive through the loop even if visit closes it. The result is the full count:
    // with 5 commands and a stop at the second, it is still 5.
    const auto open = find(set);
    if (!open)
        return 0;
    for (const CommandId command : open->commands()) {
        if (!visit || !visit(command))
            break;
    }
    return static_cast<int>(open->commands().size());
}

bool joysetConfigure(JoysetContext* set, platform::Window owner, CommandId command, int joystick, unsigned axes)
{
    // The set has to be held here, since it may be closed while the lesson's message boxes are
    // open and learnBinding works on a reference into it.
    const auto open = find(set);
    return open && learnBinding(open->bindings(), owner, command, joystick, axes);
}

bool joysetConfigureReset(JoysetContext* set, CommandId command)
{
    return find(set) && set->bindings().remove(command);
}

bool joysetWrite(JoysetContext* set, std::string_view mapFile, std::string_view section)
{
    return find(set) && set->write(mapFile, section);
}

void joysetCommandDrawItem(JoysetContext* set, const platform::msg::DrawItem& item)
{
    if (!find(set))
        return;
    ControlMenuRow row = set->rowOf(static_cast<CommandId>(item.data));
    row.marked = item.selected;
    row.draw(item.canvas, item.bounds);
}

int joysetCommandMeasureItem()
{
    return ControlMenuRow::Height;
}

bool joysetActivate(JoysetContext* set, const JoysetActivateInfo& info)
{
    const auto open = find(set);
    if (!open || info.size != JoysetActivateInfo::Size)
        return false;
    open->activate(info);
    return true;
}

bool joysetDeactivate(JoysetContext* set)
{
    const auto open = find(set);
    if (open)
        open->deactivate();
    return open != nullptr;
}

void joysetPump()
{
    pollJoysticks();
}

std::vector<CommandId> JoysetGetSelectedItems(JoysetContext* set, std::size_t capacity)
{
    std::vector<CommandId> commands = find(set) ? set->selected() : std::vector<CommandId>{};
    // Cuts from the end: of 5 selected commands and a capacity of 3, the 3 selected first remain.
    commands.resize(std::min(commands.size(), capacity));
    return commands;
}

bool JoysetGetItem(JoysetContext* set, CommandId command)
{
    return find(set) && std::ranges::count(set->selected(), command) != 0;
}

bool JoysetSetItem(JoysetContext* set, CommandId command)
{
    return find(set) && set->select(command);
}

void JoysetResetItem(JoysetContext* set, CommandId command)
{
    if (find(set))
        set->unselect(command);
}

void JoysetResetItems(JoysetContext* set, std::span<const CommandId> commands)
{
    for (const CommandId command : commands)
        JoysetResetItem(set, command);
}

void JoysetToggleItem(JoysetContext* set, CommandId command)
{
    if (JoysetGetItem(set, command))
        JoysetResetItem(set, command);
    else
        JoysetSetItem(set, command);
}

void JoysetReset(JoysetContext* set)
{
    // Walks a copy of the list, because unselect erases from the one inside the set.
    JoysetResetItems(set, JoysetGetSelectedItems(set, SIZE_MAX));
}

} // namespace joyset

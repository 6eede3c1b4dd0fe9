/*
 * Turns the text of a map file into an input and back, and keeps the table that leads from a
 * position and a button to a command. The list holds one entry per position, told apart by mask as
 * well as by values, with a slot for each button and slot 0 for the position alone. Storing and
 * exact lookup use that strict comparison. The lookup for a live stick ignores which resting axes
 * are named, so a position read from a device can meet one written in a file.
 */
#include "libraries/controllers/Bindings.h"

#include "platform/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace joyset {

namespace {

// The letters stand in the order of the Axis enumerators, because the index found here is cast
// straight to an Axis.
constexpr std::string_view AxisLetters = "XYZRUVH";

void parseItem(std::string_view item, Input& input)
{
    if (item.empty())
        return;
    const std::string_view rest = item.substr(1);
    const std::size_t letter = AxisLetters.find(item.front());
    if (item.front() == 'B') {
        input.button = platform::leadingInteger(rest);
    } else if (letter == AxisHat) {
        const int angle = platform::leadingInteger(rest);
        // A zero counts as an angle only when the text starts with the digit 0, so "H0" sets angle
        // 0 and a bare zero result leaves the hat centred.
        input.position.set(AxisHat, angle != 0 || rest.starts_with('0') ? angle : HatCentered);
    } else if (letter != std::string_view::npos) {
        // "X+" gives 1 - 0 = 1 and "X-" gives 0 - 1 = -1. A plain "X" gives 0, yet still enters
        // the axis in the mask.
        input.position.set(static_cast<Axis>(letter), rest.starts_with('+') - rest.starts_with('-'));
    }
}

bool isButton(int button)
{
    return button >= 0 && button <= MaxButton;
}

} // namespace

void InputPosition::set(Axis axis, int value)
{
    mask |= maskOf(axis);
    values[axis] = value;
}

unsigned InputPosition::movedAxes() const
{
    unsigned moved = 0;
    for (const Axis axis : AllAxes) {
        if (valueOf(axis) != restOf(axis))
            moved |= maskOf(axis);
    }
    return moved;
}

bool InputPosition::matches(const InputPosition& other) const
{
    return std::ranges::all_of(AllAxes, [&](Axis axis) { return valueOf(axis) == other.valueOf(axis); });
}

std::optional<Input> Input::parse(std::string_view text)
{
    Input input;
    while (!text.empty() && text.front() != ';') {
        const std::string_view item = text.substr(0, text.find(','));
        parseItem(item, input);
        // The extra 1 takes the comma too. The last item has none, so the minimum keeps the cut
        // inside the text.
        text.remove_prefix(std::min(item.size() + 1, text.size()));
    }
    if (input.position.mask == 0 && input.button == 0)
        return std::nullopt;
    return input;
}

std::string Input::text() const
{
    std::vector<std::string> items;
    for (const Axis axis : AllAxes) {
        const int value = position.valueOf(axis);
        // Resting axes are left out, so "X-,Y" comes back as "X-".
        if (value == InputPosition::restOf(axis))
            continue;
        items.push_back(AxisLetters[axis] + (axis == AxisHat ? std::to_string(value) : value == -1 ? "-" : "+"));
    }
    if (button != 0)
        items.push_back(fmt::format("B{}", button));
    return fmt::to_string(fmt::join(items, ","));
}

bool BindingList::store(const Input& input, CommandId command, bool overwrite)
{
    // Parsing does not limit the button, so the range is checked before it becomes an index into
    // the 33 slots.
    if (!isButton(input.button))
        return false;
    auto binding = std::ranges::find_if(
        bindings_, [&](const CommandBinding& other) { return other.position.matchesStrictly(input.position); });
    if (binding == bindings_.end())
        binding = bindings_.insert(binding, {input.position});

    CommandId& slot = binding->commands[input.button];
    if (slot != 0 && !overwrite)
        return false;
    slot = command;
    return true;
}

bool BindingList::remove(CommandId command)
{
    const std::optional<Input> input = inputOf(command);
    // Writing 0 frees the slot but leaves the entry in the list. A second input bound to the same
    // command stays bound.
    return input && store(*input, 0, true);
}

std::optional<Input> BindingList::inputOf(CommandId command) const
{
    for (const CommandBinding& binding : bindings_) {
        const auto slot = std::ranges::find(binding.commands, command);
        // Free slots hold 0, so a search for command 0 would match one of them.
        if (command != 0 && slot != binding.commands.end())
            return Input{binding.position, static_cast<int>(slot - binding.commands.begin())};
    }
    return std::nullopt;
}

CommandId BindingList::commandOf(const Input& input) const
{
    for (const CommandBinding& binding : bindings_) {
        if (isButton(input.button) && binding.position.matchesStrictly(input.position))
            return binding.commands[input.button];
    }
    return 0;
}

const CommandBinding* BindingList::find(const InputPosition& position) const
{
    // An entry for "X-" matches a stick at (-1, 0) although the stick's mask also names Y. The
    // entry added first wins.
    const auto binding =
        std::ranges::find_if(bindings_, [&](const CommandBinding& other) { return other.position.matches(position); });
    return binding == bindings_.end() ? nullptr : &*binding;
}

} // namespace joyset

#pragma once

/// What a stick can do, and the commands that are bound to it.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace joyset {

/// 0 is no command. To a callback it means that nothing is pressed.
using CommandId = int;

enum Axis : int { AxisX, AxisY, AxisZ, AxisR, AxisU, AxisV, AxisHat };
constexpr int AxisCount = 7;
constexpr Axis AllAxes[] = {AxisX, AxisY, AxisZ, AxisR, AxisU, AxisV, AxisHat};

constexpr unsigned maskOf(Axis axis)
{
    return 1u << axis;
}

constexpr unsigned StickAxes = maskOf(AxisX) | maskOf(AxisY);
constexpr int HatCentered = 65535;
constexpr int MaxButton = 32;

/// Each axis is -1, 0 or +1, with up and left negative; the hat is an angle in hundredths of a degree.
struct InputPosition {
    static constexpr int restOf(Axis axis) { return axis == AxisHat ? HatCentered : 0; }
    static InputPosition stick(int x, int y) { return {StickAxes, {x, y, 0, 0, 0, 0, HatCentered}}; }

    bool has(Axis axis) const { return (mask & maskOf(axis)) != 0; }
    /// An axis outside the mask is at rest.
    int valueOf(Axis axis) const { return has(axis) ? values[axis] : restOf(axis); }
    void set(Axis axis, int value);
    InputPosition limitedTo(unsigned axes) const { return {mask & axes, values}; }
    /// Those of the mask that are not at rest.
    unsigned movedAxes() const;

    /// The same place, whichever resting axes each of them names.
    bool matches(const InputPosition& other) const;
    bool matchesStrictly(const InputPosition& other) const { return mask == other.mask && matches(other); }

    unsigned mask = 0;
    std::array<int, AxisCount> values{0, 0, 0, 0, 0, 0, HatCentered};
};

/// A position, with a button or (0) without one.
struct Input {
    /// From a map file's "X-,Y+,B2". None when the text binds nothing.
    static std::optional<Input> parse(std::string_view text);
    std::string text() const;

    InputPosition position;
    int button = 0;
};

/// The commands of one position, by button.
struct CommandBinding {
    InputPosition position;
    std::array<CommandId, MaxButton + 1> commands{};
};

class BindingList {
public:
    /// False when the input is another command's and may not be taken from it.
    bool store(const Input& input, CommandId command, bool overwrite);
    bool remove(CommandId command);

    std::optional<Input> inputOf(CommandId command) const;
    /// The command that is bound to exactly this input.
    CommandId commandOf(const Input& input) const;
    /// What a stick in this position can fire; null for nothing.
    const CommandBinding* find(const InputPosition& position) const;

private:
    std::vector<CommandBinding> bindings_;
};

} // namespace joyset

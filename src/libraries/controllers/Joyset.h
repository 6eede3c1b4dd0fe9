#pragma once

/// Joyset turns a controller into commands. A command set is opened on one section of a control map, and is then
/// either edited (learn, reset, write) or activated on a device, with or without a window that lists its commands.
///
/// Every operation passes over a set that is null or has been closed, and a callback may close its own set.

#include "libraries/controllers/Devices.h"
#include "platform/windows/Message.h"

#include <span>

namespace joyset {

class JoysetContext;

/// The text of that number, or an empty one.
using StringTable = std::string_view (*)(int id);
/// Returns false when no more commands of the same press are to follow.
using CommandCallback = std::function<bool(CommandId command)>;

struct JoysetOpenInfo {
    static constexpr std::uint32_t Size = 36;

    std::uint32_t size = Size;
    std::vector<CommandId> commands;
    /// Empty for a set without bindings.
    std::string mapFile;
    std::string section;
    /// A command's key in the map file, and its name in the window, are the texts at these bases plus its number.
    StringTable keyNames = nullptr;
    int keyNameBase = 0;
    StringTable displayNames = nullptr;
    int displayNameBase = 0;
};

struct NameOverride {
    CommandId command = 0;
    std::string name;
};

struct JoysetActivateInfo {
    static constexpr std::uint32_t Size = 64;

    std::uint32_t size = Size;
    int device = RemoteDevice;
    std::string windowTitle;
    std::string headerText;
    platform::Color bandColor;
    platform::Window parent;
    /// Where the window opens until the player has moved it. None for no window.
    std::optional<platform::Point> position;
    /// Shows no marks and no highlights, which the opponent could see too.
    bool plain = false;
    CommandCallback callback;
    /// Each side's window remembers its own place.
    bool visitor = false;
    /// These get no row.
    std::vector<CommandId> excluded;
    std::vector<NameOverride> overrides;
    /// 0 when the caller calls joysetPump.
    int pollPeriodMs = 0;
};

/// Null for a record of another size. A missing map is no error.
JoysetContext* joysetOpen(const JoysetOpenInfo& info);
/// Drops the bindings that were not written.
void joysetClose(JoysetContext* set);
/// Gives the number of commands, and visits them until `visit` returns false.
int joysetEnumCommands(JoysetContext* set, const std::function<bool(CommandId)>& visit = {});

// Editing

/// Has the player show the command's new input on a joystick. True when it was stored.
bool joysetConfigure(JoysetContext* set, platform::Window owner, CommandId command, int joystick, unsigned axes);
/// True when the command had a binding.
bool joysetConfigureReset(JoysetContext* set, CommandId command);
bool joysetWrite(JoysetContext* set, std::string_view mapFile, std::string_view section);
/// For a list whose items' data are commands: draws one as the window would.
void joysetCommandDrawItem(JoysetContext* set, const platform::msg::DrawItem& item);
int joysetCommandMeasureItem();

// Playing

/// A device that cannot be captured is reported, and leaves the window to the mouse.
bool joysetActivate(JoysetContext* set, const JoysetActivateInfo& info);
bool joysetDeactivate(JoysetContext* set);
/// Reads every captured joystick once.
void joysetPump();

// The commands that a manager has switched on, in the order in which he did

std::vector<CommandId> JoysetGetSelectedItems(JoysetContext* set, std::size_t capacity);
bool JoysetGetItem(JoysetContext* set, CommandId command);
/// False when 32 others are selected.
bool JoysetSetItem(JoysetContext* set, CommandId command);
void JoysetResetItem(JoysetContext* set, CommandId command);
void JoysetResetItems(JoysetContext* set, std::span<const CommandId> commands);
void JoysetToggleItem(JoysetContext* set, CommandId command);
void JoysetReset(JoysetContext* set);

// Joysticks

bool JoysetIsValidJoy(int id);
unsigned JoysetJoyAxisMask(int id);
/// Visits the joysticks until `visit` returns false, and gives the number met.
int JoysetEnumValidJoy(const std::function<bool(int)>& visit);

} // namespace joyset

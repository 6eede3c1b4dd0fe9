/*
 * Loads a command set's bindings from its map file, and turns the input of a captured device into
 * calls of the owner's callback. The constructor reads the map; activate then opens the window, if
 * one is wanted, and captures the device. From then on each change of input arrives in dispatch,
 * which looks up the binding, highlights it in the window and passes its commands on. deactivate
 * undoes activate but keeps the bindings, so a set can be activated again.
 */
#include "libraries/controllers/JoysetContext.h"

#include "platform/Ini.h"
#include "platform/dialogs/MessageBox.h"

#include <algorithm>
#include <fmt/format.h>

namespace joyset {

namespace {

constexpr std::size_t MaxSelected = 32;

bool holds(const std::vector<CommandId>& commands, CommandId command)
{
    return std::ranges::find(commands, command) != commands.end();
}

void reportFailedCapture(int device)
{
    const std::string name = device == KeyboardLeft    ? "kbd LEFT"
                             : device == KeyboardRight ? "kbd RIGHT"
                                                       : fmt::format("joystick {}", device);
    platform::messageBox({}, name + " capture FAILED", "Joyset", platform::BoxIcon::Error);
}

} // namespace

JoysetContext::JoysetContext(JoysetOpenInfo info) : info_(std::move(info))
{
    if (!info_.mapFile.empty())
        readMap();
}

void JoysetContext::readMap()
{
    const platform::Ini& map = platform::Ini::of(info_.mapFile);
    mapAxes_ = static_cast<unsigned>(map.integer("Joystick", "AxesMask", StickAxes));
    for (const CommandId command : commands()) {
        const std::string_view key = keyName(command);
        // A command without a key, or whose text does not parse, stays unbound; the rest of the
        // map is still read.
        if (const auto input = Input::parse(map.text(info_.section, key)); input && !key.empty())
            bindings_.store(*input, command, false);
    }
}

bool JoysetContext::write(std::string_view mapFile, std::string_view section) const
{
    // Starts from what the file already holds, so other sections and the axes mask are carried
    // over into the saved map.
    platform::Ini map = platform::Ini::of(mapFile);
    for (const CommandId command : commands()) {
        // An unbound command is written as an empty Input, which replaces any older binding under
        // its key.
        if (const std::string_view key = keyName(command); !key.empty())
            map.set(section, key, bindings_.inputOf(command).value_or(Input{}).text());
    }
    return map.save(mapFile);
}

ControlMenuRow JoysetContext::rowOf(CommandId command) const
{
    return {command, std::string(info_.displayNames(info_.displayNameBase + command)),
            bindings_.inputOf(command).value_or(Input{})};
}

void JoysetContext::activate(const JoysetActivateInfo& info)
{
    // Must come first: the set may still hold a device, and capturing that one again would be
    // refused.
    deactivate();
    selected_.clear();
    callback_ = info.callback;
    // The window comes before the capture, because capture looks at window_ to decide whether a
    // joystick's first buttons are suppressed.
    if (info.position)
        openWindow(info);

    // Any other negative number means that there is no local device to capture. The window, if
    // any, stays open.
    if (info.device < 0 && !isKeyboard(info.device))
        return;
    if (capture(info))
        capturedDevice_ = info.device;
    else
        reportFailedCapture(info.device);
}

void JoysetContext::openWindow(const JoysetActivateInfo& info)
{
    std::vector<ControlMenuRow> rows;
    for (const CommandId command : commands()) {
        // A remote device gets a window without rows, and command 0 stands for no command.
        if (info.device == RemoteDevice || command == 0 || holds(info.excluded, command))
            continue;
        rows.push_back(rowOf(command));
        const auto override = std::ranges::find(info.overrides, command, &NameOverride::command);
        if (override != info.overrides.end())
            rows.back().name = override->name;
    }
    window_ = std::make_unique<ControlMenuWindow>(info, std::move(rows));
    window_->highlight(bindings_.find({}));
}

bool JoysetContext::capture(const JoysetActivateInfo& info)
{
    // The callback may close this set, which must outlive the dispatch.
    const CaptureCallback onChange = [this](const InputPosition& position, std::uint32_t buttons) {
        shared_from_this()->dispatch(position, buttons);
    };
    return isKeyboard(info.device) ? captureKeyboard(info.device, onChange)
                                   : captureJoystick(info.device, onChange, info.pollPeriodMs, window_ != nullptr);
}

void JoysetContext::deactivate()
{
    window_.reset();
    if (capturedDevice_)
        isKeyboard(*capturedDevice_) ? releaseKeyboard(*capturedDevice_) : releaseJoystick(*capturedDevice_);
    capturedDevice_.reset();
}

void JoysetContext::dispatch(const InputPosition& reported, std::uint32_t buttons)
{
    const InputPosition position = reported.limitedTo(mapAxes_);
    const CommandBinding* binding = bindings_.find(position);
    if (window_)
        window_->highlight(binding);
    if (!callback_)
        return;

    // Copied, so that a callback that edits the bindings cannot change the commands under the
    // loop. Index 0 is the command of the position alone, and the others go by button number.
    const auto commands = binding ? binding->commands : CommandBinding{}.commands;
    if (buttons == 0) {
        // Coming back to rest is reported even without a command, as 0, so the owner learns that
        // the last one has ended. A moved position without a command is not reported.
        if (commands[0] != 0 || position.movedAxes() == 0)
            callback_(commands[0]);
        return;
    }
    // Button n is bit n - 1: buttons 5 (binary 101) sends commands[1] and then commands[3]. The
    // loop ends early when a callback returns false or deactivates the set.
    for (int button = 1; button <= MaxButton && capturedDevice_; ++button) {
        const bool isPressed = (buttons >> (button - 1) & 1) != 0;
        if (isPressed && commands[button] != 0 && !callback_(commands[button]))
            return;
    }
}

bool JoysetContext::select(CommandId command)
{
    // Selecting twice succeeds, even when the list is full, and keeps the command's first place in
    // the order.
    if (holds(selected_, command))
        return true;
    if (selected_.size() == MaxSelected)
        return false;
    selected_.push_back(command);
    if (window_)
        window_->setMark(command, true);
    return true;
}

void JoysetContext::unselect(CommandId command)
{
    std::erase(selected_, command);
    if (window_)
        window_->setMark(command, false);
}

} // namespace joyset

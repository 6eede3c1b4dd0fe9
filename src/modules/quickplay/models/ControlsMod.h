#pragma once

/// Who plays each side: one half of the keyboard, a joystick or the computer.

#include "league/Records/GameRecordData.h"
#include "modules/quickplay/models/ModBase.h"

namespace clubhouse {

enum class Device { KeyboardRight, KeyboardLeft, Computer, Joystick };
using Devices = std::vector<Device>;

std::string_view controllerText(Device device);
std::string_view pictureOf(Device device);

/// A `side` is league::VisitingSide or league::HomeSide.
class ControlsMod : public ModBase {
public:
    static constexpr ModId Id = ModId::Controls;

    explicit ControlsMod(ModLibr&) { detect(); }

    /// Looks for joysticks, and gives the visitors to the player and the home team to the computer.
    void detect();

    Device device(int side) const { return devices_.at(side); }
    void setDevice(int side, Device device) { devices_.at(side) = device; }

    /// What the side may take while the other has that device.
    Devices choicesBeside(Device taken) const;
    league::Controller gameCode(int side) const;

private:
    std::vector<int> joysticks_;
    std::array<Device, 2> devices_{};
};

/// The batter's controller. The computer pitches.
class PracticeControlsMod : public ModBase {
public:
    static constexpr ModId Id = ModId::PracticeControls;

    explicit PracticeControlsMod(ModLibr&);

    Device device() const { return device_; }
    void setDevice(Device device) { device_ = device; }

    Devices choices() const;
    league::Controller gameCode() const;

private:
    std::vector<int> joysticks_;
    Device device_;
};

} // namespace clubhouse

#pragma once

/// Something that is updated once a tick while it is switched on, and that a person may control.

#include "engine/Utility/Switchable.h"
#include "engine/Utility/input/PlayerInput.h"
#include "modules/KDSim/Baseball.h"

namespace ballpark {

class Controllable : public Switchable {
public:
    explicit Controllable(unsigned deviceMask = 0) : input_(deviceMask) {}

    virtual void update() = 0;

    bool isComputer() const { return input_.isComputer(); }
    PlayerInput& input() { return input_; }
    const PlayerInput& input() const { return input_; }
    /// Gives it to the person with these devices, or with none to the computer.
    void setDevices(unsigned deviceMask) { input_ = PlayerInput(deviceMask); }

private:
    PlayerInput input_;
};

} // namespace ballpark

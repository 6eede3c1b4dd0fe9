#pragma once

/// The pads and joysticks that are plugged into the host.

#include "platform/Pads.h"
#include "platform/sdl/Owned.h"

#include <array>

namespace platform::sdl {

class HostPads {
public:
    /// Gives the device the lowest free number.
    void plugIn(int device);
    void unplug(SDL_JoystickID id);
    std::optional<PadState> read(int number) const;

private:
    struct Pad {
        Owned<SDL_Joystick> joystick;
        /// Null for a stick whose buttons SDL cannot name.
        Owned<SDL_GameController> controller;
    };

    std::array<Pad, MaxPads> pads_;
};

} // namespace platform::sdl

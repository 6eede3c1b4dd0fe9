#pragma once

/// The devices are polled once a frame, and each side reads the sum of those that it owns.

#include "engine/Math/Flags16.h"
#include "engine/Utility/input/InputWord.h"
#include "engine/Utility/input/KeyQueue.h"

namespace engine {

class Transfer;

/// Makes the next PlayerInput::poll, whoever's it is, look at the devices again.
void RequestInputPoll();

/// Enter always counts as the keyboard's first button.
void UseSpaceAsButton(bool on);

/// The one typed key that the latest poll took from the queue.
TypedKey LastKey();

class PlayerInput {
public:
    constexpr explicit PlayerInput(unsigned deviceMask = 0) { setDevices(deviceMask); }

    constexpr void setDevices(unsigned deviceMask) { devices_ = deviceMask & input::AllDevices; }
    std::uint16_t devices() const { return devices_; }
    bool isComputer() const { return devices_ == 0; }

    void poll();

    Flags16 state() const { return state_; }
    std::uint16_t directionBits() const { return state_.value() & input::Directions; }
    bool button16() const { return state_.test(input::Button1); }
    bool button32() const { return state_.test(input::Button2); }

    /// The directions of a held control, once every quarter of a second.
    std::uint16_t repeat() const { return repeat_; }

    /// Saves or loads the state, the devices and the repeat: 6 bytes.
    void transfer(Transfer& io);

private:
    Flags16 state_;
    std::uint16_t devices_ = 0;
    std::uint16_t repeat_ = 0;
};

} // namespace engine

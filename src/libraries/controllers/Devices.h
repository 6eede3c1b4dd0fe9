#pragma once

/// The devices that a player can hold: either half of the keyboard, or a joystick. Whoever has captured one is told of
/// every change in its position and buttons.

#include "libraries/controllers/Bindings.h"

#include <cstdint>
#include <functional>

namespace joyset {

/// Devices from 0 up are joysticks.
constexpr int RemoteDevice = -3;
constexpr int KeyboardLeft = -2;
constexpr int KeyboardRight = -1;

constexpr bool isKeyboard(int device)
{
    return device == KeyboardLeft || device == KeyboardRight;
}

/// Bit n - 1 of `buttons` is button n. The callback may release its own device.
using CaptureCallback = std::function<void(const InputPosition& position, std::uint32_t buttons)>;

/// Each fails for a device that somebody has captured already.
bool captureKeyboard(int half, CaptureCallback callback);
/// With no period, the joystick is read only by pollJoysticks. `suppress` passes over the buttons that are down at the
/// start, so that the press which ended one menu does not choose in the next.
bool captureJoystick(int id, CaptureCallback callback, int pollPeriodMs, bool suppress);
void releaseKeyboard(int half);
void releaseJoystick(int id);

void pollJoysticks();

} // namespace joyset

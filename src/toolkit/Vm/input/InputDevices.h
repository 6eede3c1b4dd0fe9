#pragma once

/// Which controllers a side may be given.

namespace toolkit {

/// The settings record keeps these numbers.
enum class InputDevice { Computer, Keyboard, Joystick, Remote, Mouse };

constexpr int JoystickCount = 16;

/// For a module's start list.
void InitInputDevices();
/// Enables those that are plugged in and set up, and no others.
void RefreshJoysticks();
bool IsJoystickValid(int number);

/// Only joysticks have an index.
bool IsInputDeviceEnabled(InputDevice kind, int index = 0);
void SetInputDeviceEnabled(InputDevice kind, int index, bool on);

} // namespace toolkit

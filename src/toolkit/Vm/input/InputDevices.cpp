/*
 * Holds an on/off flag for each kind of controller and one for each joystick number. Reading and
 * setting both find their flag through flagOf, so an unknown kind reads as disabled and setting it
 * does nothing. The flags start out off, and InitInputDevices gives them their first values.
 */
#include "toolkit/Vm/input/InputDevices.h"

#include "libraries/controlmaps/Pilot.h"

#include <array>

namespace toolkit {
namespace {

std::array<bool, 5> kinds{};
std::array<bool, JoystickCount> joysticks{};

/// Null for an unknown kind.
bool* flagOf(InputDevice kind, int index)
{
    if (kind == InputDevice::Joystick && index >= 0 && index < JoystickCount)
        return &joysticks[index];
    const auto number = static_cast<std::size_t>(kind);
    return number < kinds.size() ? &kinds[number] : nullptr;
}

} // namespace

void InitInputDevices()
{
    // Remote is left off, since the list below does not name it. The joysticks have a table of
    // their own, which RefreshJoysticks rewrites in full.
    kinds = {};
    for (const InputDevice kind : {InputDevice::Computer, InputDevice::Keyboard, InputDevice::Mouse})
        SetInputDeviceEnabled(kind, 0, true);
    RefreshJoysticks();
}

void RefreshJoysticks()
{
    for (int number = 0; number < JoystickCount; ++number)
        SetInputDeviceEnabled(InputDevice::Joystick, number, IsJoystickValid(number));
}

bool IsJoystickValid(int number)
{
    return pilot::ControlIsValidJoy(number);
}

bool IsInputDeviceEnabled(InputDevice kind, int index)
{
    const bool* flag = flagOf(kind, index);
    return flag && *flag;
}

void SetInputDeviceEnabled(InputDevice kind, int index, bool on)
{
    if (bool* flag = flagOf(kind, index))
        *flag = on;
}

} // namespace toolkit

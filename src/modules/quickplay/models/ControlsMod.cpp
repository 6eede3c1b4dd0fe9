/*
 * Works out which input devices can be offered and turns the chosen one into the game's controller
 * code. The joysticks are looked up once, by detect() or by the practice model's constructor, and
 * both the choices and the codes are then derived from that list. A joystick that is enabled later
 * is therefore not offered until a new lookup.
 */
#include "modules/quickplay/models/ControlsMod.h"

#include "modules/quickplay/pictures/PictureNames.h"
#include "toolkit/Vm/input/InputDevices.h"

namespace clubhouse {

using league::Controller;

namespace {

// The rows must stay in the order of Device, since rowOf() uses the enum's value as the index.
constexpr struct DeviceRow {
    std::string_view text;
    std::string_view picture;
    std::uint8_t code;
} DeviceRows[] = {
    {"Keyboard R", picture::KeyboardRight, Controller::KeyboardRight},
    {"Keyboard L", picture::KeyboardLeft, Controller::KeyboardLeft},
    {"Computer", picture::Computer, Controller::Computer},
    {"Joystick", picture::Joystick, Controller::Joystick},
};

const DeviceRow& rowOf(Device device)
{
    return DeviceRows[static_cast<std::size_t>(device)];
}

/// Their numbers.
std::vector<int> findJoysticks()
{
    // The devices are set up before they are asked about. The numbers found may have gaps: if only
    // joystick 1 is enabled, the list is {1}.
    toolkit::InitInputDevices();
    std::vector<int> found;
    for (int number = 0; number < toolkit::JoystickCount; ++number)
        if (toolkit::IsInputDeviceEnabled(toolkit::InputDevice::Joystick, number))
            found.push_back(number);
    return found;
}

Device bestDevice(const std::vector<int>& joysticks)
{
    return joysticks.empty() ? Device::KeyboardRight : Device::Joystick;
}

// A keyboard half can serve only one side, while the computer may take both.
Devices devicesLeft(Device taken, const std::vector<int>& joysticks)
{
    Devices devices;
    for (const Device half : {Device::KeyboardRight, Device::KeyboardLeft})
        if (half != taken)
            devices.push_back(half);
    devices.push_back(Device::Computer);
    // With one joystick found, it is offered beside the computer (1 > 0) but not beside a side
    // that already holds it (1 > 1).
    if (std::ssize(joysticks) > (taken == Device::Joystick ? 1 : 0))
        devices.push_back(Device::Joystick);
    return devices;
}

/// `turn` counts the joysticks that are in other hands already.
Controller codeOf(Device device, const std::vector<int>& joysticks, std::size_t turn)
{
    // at() throws when the list has no joystick for this turn, so Device::Joystick may be set only
    // where the choices offer it.
    return device == Device::Joystick ? Controller::joystick(joysticks.at(turn)) : Controller{rowOf(device).code};
}

} // namespace

std::string_view controllerText(Device device)
{
    return rowOf(device).text;
}

std::string_view pictureOf(Device device)
{
    return rowOf(device).picture;
}

void ControlsMod::detect()
{
    joysticks_ = findJoysticks();
    setDevice(league::VisitingSide, bestDevice(joysticks_));
    setDevice(league::HomeSide, Device::Computer);
}

Devices ControlsMod::choicesBeside(Device taken) const
{
    return devicesLeft(taken, joysticks_);
}

Controller ControlsMod::gameCode(int side) const
{
    // The visitors come first: if both sides use joysticks and the list is {0, 2}, the visitors
    // get number 0 and the home team number 2.
    const bool isFirstTaken = side == league::HomeSide && device(league::VisitingSide) == Device::Joystick;
    return codeOf(device(side), joysticks_, isFirstTaken ? 1 : 0);
}

// device_ is derived from joysticks_, which must therefore stay declared before it in the class.
PracticeControlsMod::PracticeControlsMod(ModLibr&) : joysticks_(findJoysticks()), device_(bestDevice(joysticks_)) {}

Devices PracticeControlsMod::choices() const
{
    return devicesLeft(Device::Computer, joysticks_);
}

Controller PracticeControlsMod::gameCode() const
{
    return codeOf(device_, joysticks_, 0);
}

} // namespace clubhouse

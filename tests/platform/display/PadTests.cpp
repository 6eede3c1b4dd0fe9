/*
 * Feeds virtual SDL joysticks to HostPads and checks the state it reports for each number. The
 * pads are attached and plugged in first, then their inputs are set and read.
 */
#include "platform/sdl/HostPads.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(Pads, FoldTheDPadIntoTheStickAndKeepTheirNumbers)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0);
    {
        // Two axes, two buttons and one hat; plugged in first, it gets number 0.
        const int stick = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 2, 2, 1);
        const int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                  SDL_CONTROLLER_BUTTON_MAX, 0);
        sdl::HostPads pads;
        pads.plugIn(stick);
        pads.plugIn(pad);
        // SDL finds a joystick by its instance only while it is open, so this works after plugIn.
        const auto joystickOf = [](int device) {
            return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        };
        const auto read = [&](int number) {
            const PadState state = pads.read(number).value();
            return std::tuple(state.x, state.y, state.buttons);
        };

        SDL_JoystickSetVirtualHat(joystickOf(stick), 0, SDL_HAT_LEFT);
        SDL_JoystickSetVirtualButton(joystickOf(stick), 0, SDL_PRESSED);
        SDL_JoystickSetVirtualAxis(joystickOf(pad), SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
        SDL_JoystickSetVirtualButton(joystickOf(pad), SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_PRESSED);
        SDL_JoystickSetVirtualButton(joystickOf(pad), SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
        // Virtual inputs take effect at this update.
        SDL_JoystickUpdate();
        EXPECT_EQ(read(0), std::tuple(PadState::Low, PadState::Center, PadState::South));

        pads.unplug(SDL_JoystickGetDeviceInstanceID(stick));
        EXPECT_FALSE(pads.read(0));
        // Unplugging number 0 must not renumber the other pad.
        EXPECT_EQ(read(1), std::tuple(PadState::High, PadState::Low, PadState::East));
    }
    SDL_Quit();
}

} // namespace

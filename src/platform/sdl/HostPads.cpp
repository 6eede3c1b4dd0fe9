/*
 * Keeps the host's pads in numbered slots and reads each as two axes and a mask of buttons.
 * `plugIn` fills the first free slot and `unplug` empties it, so the other pads keep their
 * numbers. `read` polls the slot through SDL's controller mapping where there is one, and
 * otherwise by the device's own axes, hat and buttons.
 */
#include "platform/sdl/HostPads.h"

#include <algorithm>

namespace platform::sdl {
namespace {

/// Buttons 1, 2 and so on.
constexpr SDL_GameControllerButton NumberedButtons[] = {SDL_CONTROLLER_BUTTON_A,
                                                        SDL_CONTROLLER_BUTTON_B,
                                                        SDL_CONTROLLER_BUTTON_X,
                                                        SDL_CONTROLLER_BUTTON_Y,
                                                        SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                        SDL_CONTROLLER_BUTTON_BACK,
                                                        SDL_CONTROLLER_BUTTON_START};
// The mask has 32 bits, and a shift by 32 or more would be undefined.
constexpr int MostButtons = 32;

// The direction pad overrides the stick, and low wins if both directions are down. A stick at rest
// reads 0 and gives `Center`.
int axisOf(Sint16 stick, bool padsLow, bool padsHigh)
{
    return padsLow ? PadState::Low : padsHigh ? PadState::High : PadState::Center + stick;
}

PadState stateOf(SDL_GameController* controller)
{
    const auto isDown = [&](SDL_GameControllerButton button) {
        return SDL_GameControllerGetButton(controller, button) != 0;
    };
    PadState state{axisOf(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX),
                          isDown(SDL_CONTROLLER_BUTTON_DPAD_LEFT), isDown(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)),
                   axisOf(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY),
                          isDown(SDL_CONTROLLER_BUTTON_DPAD_UP), isDown(SDL_CONTROLLER_BUTTON_DPAD_DOWN))};
    // The place in the table is the bit: A sets bit 0, and Start, the eighth, sets bit 7, which is
    // 0x80.
    for (std::size_t bit = 0; bit < std::size(NumberedButtons); ++bit)
        state.buttons |= std::uint32_t{isDown(NumberedButtons[bit])} << bit;
    return state;
}

PadState stateOf(SDL_Joystick* joystick)
{
    // A joystick without a hat counts as one whose hat is centred.
    const Uint8 hat = SDL_JoystickNumHats(joystick) > 0 ? SDL_JoystickGetHat(joystick, 0) : 0;
    PadState state{axisOf(SDL_JoystickGetAxis(joystick, 0), hat & SDL_HAT_LEFT, hat & SDL_HAT_RIGHT),
                   axisOf(SDL_JoystickGetAxis(joystick, 1), hat & SDL_HAT_UP, hat & SDL_HAT_DOWN)};
    for (int bit = 0; bit < std::min(SDL_JoystickNumButtons(joystick), MostButtons); ++bit)
        state.buttons |= std::uint32_t{SDL_JoystickGetButton(joystick, bit)} << bit;
    return state;
}

} // namespace

void HostPads::plugIn(int device)
{
    const auto free = std::ranges::find_if(pads_, [](const Pad& pad) { return !pad.joystick; });
    if (free == pads_.end())
        return;
    // Opened for a game controller too, since `unplug` and `read` go by the joystick. If this
    // fails, the slot stays free.
    free->joystick.reset(SDL_JoystickOpen(device));
    if (free->joystick && SDL_IsGameController(device))
        free->controller.reset(SDL_GameControllerOpen(device));
}

void HostPads::unplug(SDL_JoystickID id)
{
    // The id is SDL's instance id, not the device index that `plugIn` takes.
    for (Pad& pad : pads_)
        if (pad.joystick && SDL_JoystickInstanceID(pad.joystick.get()) == id)
            pad = {};
}

std::optional<PadState> HostPads::read(int number) const
{
    // `number` counts from 0 and must be a valid index of `pads_`; an empty slot gives no state.
    const Pad& pad = pads_[number];
    if (!pad.joystick)
        return std::nullopt;
    return pad.controller ? stateOf(pad.controller.get()) : stateOf(pad.joystick.get());
}

} // namespace platform::sdl

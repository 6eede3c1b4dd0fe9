/*
 * Lets a unique_ptr hold an SDL object and call the SDL function that frees it, chosen by overload
 * on the pointer's type.
 */
#pragma once

/// SDL's objects, freed when their owner goes.

#include <SDL.h>

#include <memory>

namespace platform::sdl {

struct Free {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(SDL_Joystick* joystick) const { SDL_JoystickClose(joystick); }
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};

// An empty pointer frees nothing. Objects must go before SDL_Quit, which takes down what they
// belong to.
template <class Object>
using Owned = std::unique_ptr<Object, Free>;

} // namespace platform::sdl

/// Opens the host window as the game does, and says which way it shows the screen.

#include "platform/sdl/HostWindow.h"

#include <fmt/format.h>

int main()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fmt::print(stderr, "{}\n", SDL_GetError());
        return 1;
    }
    {
        const platform::sdl::HostWindow window(platform::sdl::HostWindow::largestSize());
        if (!window.isOpen()) {
            fmt::print(stderr, "{}\n", SDL_GetError());
            return 1;
        }
        fmt::print("{}\n", window.isRendered() ? "renderer" : "surface");
    }
    SDL_Quit();
}

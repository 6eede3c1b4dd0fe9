/// Shows the gallery on a real display. It prints where each control lies, and at the end what the dialog held.

#include "platform/System.h"
#include "platform/Timers.h"
#include "platform/gallery/Gallery.h"

#include <fmt/format.h>

using namespace platform;

int main()
{
    if (activateOtherCopy()) {
        fmt::print("already running\n");
        return 2;
    }
    if (const auto problem = startDisplay()) {
        fmt::print(stderr, "{}\n", *problem);
        return 1;
    }
    const Window desktop = gallery::openDesktop();
    TimerId once = TimerId::None;
    once = startTimer(1, [&] {
        for (const Window control : Window::find(DialogClass).children())
            fmt::print("{} {} {}\n", control.id(), control.screenBounds().center().x,
                       control.screenBounds().center().y);
        fmt::print("ready\n");
        std::fflush(stdout);
        stopTimer(once);
    });
    fmt::print("{}\n", gallery::run(desktop));
    stopDisplay();
}

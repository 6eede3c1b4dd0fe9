/*
 * Adds up idle time on a timer and posts Command::IdleHints to the parent when it is long enough.
 * Keys, noticed by filters set in create(), and mouse movement, compared at each tick, set the
 * count back to zero. Asking for the hints stops the timer, and Command::HintsFailed starts it
 * again.
 */
#include "modules/quickplay/windows/MainScreenWnd.h"

#include <utility>

namespace clubhouse {

using namespace platform;

namespace {

constexpr int IdleTimer = 3000;
constexpr int IdleTickMs = 5000;
// Counted in whole ticks: 13 make 65,000 ms, which is too few, so the 14th, at 70,000, passes it.
constexpr int PatienceMs = 69'000;

} // namespace

MainScreenWnd::MainScreenWnd(const Services& services, Window mainWindow)
    : ScreenWnd(services, mainWindow, services.mods.get<MainMenuMod>())
{
}

void MainScreenWnd::create()
{
    ScreenWnd::create();
    // Keys go to whichever button has the focus.
    const auto noticeKeys = [this](const Message& message) {
        if (message.is<msg::KeyDown, msg::KeyUp>())
            idleMs_ = 0;
        return false;
    };
    window().addFilter(noticeKeys);
    for (const Window button : window().children())
        button.addFilter(noticeKeys);
    startIdleTimer();
}

void MainScreenWnd::startIdleTimer() const
{
    if (mods().get<MainMenuMod>().autoPreview())
        window().setTimer(IdleTimer, IdleTickMs);
}

bool MainScreenWnd::command(Command command)
{
    if (command == Command::Hints)
        window().killTimer(IdleTimer);
    else if (command == Command::HintsFailed)
        startIdleTimer();
    // Hints counts as unhandled, so that obey() still posts it to the parent.
    return command == Command::HintsFailed;
}

bool MainScreenWnd::windowProc(const Message& message)
{
    return message.match([&](const msg::Timer&) { countIdleTime(); }) || ScreenWnd::windowProc(message);
}

void MainScreenWnd::countIdleTime()
{
    // The count is kept as it stands; time away adds nothing to it.
    if (isPlayerAway_ || Window::active() != window().root() || !window().contains(Window::focused()))
        return;
    const bool isStill = std::exchange(lastMouse_, mousePosition()) == mousePosition();
    idleMs_ = isStill ? idleMs_ + IdleTickMs : 0;
    if (idleMs_ < PatienceMs)
        return;
    idleMs_ = 0;
    window().killTimer(IdleTimer);
    post(parent(), Command::IdleHints);
}

} // namespace clubhouse

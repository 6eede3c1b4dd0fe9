#pragma once

/// The first screen, with the choice of game. Left alone for long enough, it offers the hints.

#include "modules/quickplay/windows/ScreenWnd.h"

namespace clubhouse {

class MainScreenWnd : public ScreenWnd {
public:
    MainScreenWnd(const Services& services, platform::Window mainWindow);

    void create() override;
    bool command(Command command) override;
    void appActivated(bool active) override { isPlayerAway_ = !active; }

private:
    bool windowProc(const platform::Message& message) override;
    void startIdleTimer() const;
    void countIdleTime();

    int idleMs_ = 0;
    bool isPlayerAway_ = false;
    platform::Point lastMouse_;
};

} // namespace clubhouse

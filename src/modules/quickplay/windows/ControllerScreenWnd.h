#pragma once

/// The last screen before the game. It is only a picture behind the dialog that asks who plays.

#include "modules/quickplay/windows/ScreenWnd.h"

namespace clubhouse {

class ControllerScreenWnd : public ScreenWnd {
public:
    ControllerScreenWnd(const Services& services, platform::Window mainWindow);

    void create() override;
    bool command(Command command) override;
};

} // namespace clubhouse

#pragma once

/// The setup screen of batting practice: the pitcher and the batter, each with last season's line.

#include "modules/quickplay/windows/ScreenWnd.h"

namespace clubhouse {

class PracticeScreenWnd : public ScreenWnd {
public:
    PracticeScreenWnd(const Services& services, platform::Window mainWindow);

    void create() override;
    bool command(Command command) override;

private:
    void paint(const platform::Canvas& canvas) override;
    void drawLine(const platform::Canvas& canvas, platform::Point at, std::string_view text) const;
    bool refuseToStart() const;
};

} // namespace clubhouse

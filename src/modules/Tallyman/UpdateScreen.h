#pragma once

/// What the player sees of an update while he waits for it.

#include <string>

namespace tallyman {

struct ProgressPanel {
    std::string title;
    std::string above;
    std::string middle;
    std::string below;
    bool isShownAtOnce = false;
};

class UpdateScreen {
public:
    virtual ~UpdateScreen() = default;

    virtual void drawBackground() = 0;
    virtual void showProgress(const ProgressPanel& panel) = 0;
    virtual void showStatusLine(const std::string& date, const std::string& association) = 0;
};

} // namespace tallyman

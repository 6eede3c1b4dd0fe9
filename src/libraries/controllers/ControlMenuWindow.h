#pragma once

/// The small window that lists an active set's commands under a band in its side's colour. A click on a row gives that
/// command, and the window comes back where the player last put it.

#include "libraries/controllers/ControlMenuRow.h"
#include "libraries/controllers/Joyset.h"

namespace joyset {

class ControlMenuWindow {
public:
    static constexpr std::string_view ClassName = "JS_Menu";
    static constexpr int BandHeight = 20;

    ControlMenuWindow(JoysetActivateInfo info, std::vector<ControlMenuRow> rows);
    ~ControlMenuWindow() { window_.destroy(); }
    ControlMenuWindow(const ControlMenuWindow&) = delete;
    ControlMenuWindow& operator=(const ControlMenuWindow&) = delete;

    void setMark(CommandId command, bool marked);
    /// Lights the rows that a button would fire from that position, or with null none.
    void highlight(const CommandBinding* binding);

private:
    bool handleMessage(const platform::Message& message);
    void paint(const platform::Canvas& canvas, platform::Rect area) const;
    void click(platform::Point at) const;
    platform::Rect startingBounds() const;
    void savePosition() const;
    platform::Rect boundsOf(const ControlMenuRow& row) const;
    void change(ControlMenuRow& row, bool ControlMenuRow::*flag, bool value);

    JoysetActivateInfo info_;
    std::vector<ControlMenuRow> rows_;
    platform::Window window_;
};

} // namespace joyset

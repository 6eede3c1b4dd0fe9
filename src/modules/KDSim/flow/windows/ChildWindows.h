#pragma once

/// The small windows round the stadium view. Four lend a bitmap to whoever draws their contents; the fifth shows the
/// debugging screen.

#include "modules/KDSim/flow/windows/Commands.h"
#include "modules/KDSim/flow/windows/GameWindow.h"

#include <span>

namespace ballpark {

/// The values of a window's "...Visible" key.
enum class Visibility { Never, Always, In2D, In3D };

class ChildWindow : public GameWindow {
public:
    ChildWindow(const Look& look, WindowCommand closeCommand) : GameWindow(look), closeCommand_(closeCommand) {}

    WindowCommand closeCommand() const { return closeCommand_; }

protected:
    /// At its stored place, and without taking the focus.
    bool open(platform::Size client);
    bool handleMessage(const platform::Message& message) override;

private:
    WindowCommand closeCommand_;
};

class BitmapWindow : public ChildWindow {
public:
    using ChildWindow::ChildWindow;

    bool create();
    std::string visibilityKey() const { return key("Visible"); }
    /// Asks for a repaint when the contents have been drawn anew.
    void refresh();

protected:
    virtual platform::Size firstSize() const = 0;
    /// Null takes the bitmap back.
    virtual void attach(std::uint8_t* bits, platform::Size size, int pitch) = 0;
    virtual bool takeDrawn() = 0;

private:
    bool handleMessage(const platform::Message& message) override;
    void resizeBitmap();
};

class RadarWindow : public BitmapWindow {
public:
    RadarWindow();

private:
    platform::Size firstSize() const override { return {100, 100}; }
    void attach(std::uint8_t* bits, platform::Size size, int pitch) override;
    bool takeDrawn() override;
};

class ScoreWindow : public BitmapWindow {
public:
    ScoreWindow();

private:
    platform::Size firstSize() const override;
    void attach(std::uint8_t* bits, platform::Size size, int pitch) override;
    bool takeDrawn() override;
};

class StatusPanel;

class PanelWindow : public BitmapWindow {
protected:
    PanelWindow(const Look& look, WindowCommand closeCommand, StatusPanel& panel)
        : BitmapWindow(look, closeCommand), panel_(panel)
    {
    }

private:
    platform::Size firstSize() const override;
    void attach(std::uint8_t* bits, platform::Size size, int pitch) override;
    bool takeDrawn() override;

    StatusPanel& panel_;
};

class StatusWindow : public PanelWindow {
public:
    StatusWindow();
};

class PitchWindow : public PanelWindow {
public:
    PitchWindow();
};

class TextWindow : public ChildWindow {
public:
    TextWindow();

    bool create();
    /// Opens or closes the window, as the debugging screen is on or off.
    void followMonoScreen();

private:
    bool handleMessage(const platform::Message& message) override;
};

std::span<BitmapWindow* const> bitmapWindows();

/// Opens the windows that the player wants beside that view, and closes the others.
void arrangeChildWindows(bool view2D);
/// True while the broadcast view is showing, and always in a simulated game.
bool isView2D();

} // namespace ballpark

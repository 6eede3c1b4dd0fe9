#pragma once

/// The stadium view. It owns the surface on which the game is drawn, passes the mouse and the keys to the engine, has
/// the game's menus, and hosts the frame pump, which gives every window its turn once a frame.

#include "modules/KDSim/flow/windows/GameWindow.h"

#include <array>
#include <optional>

namespace ballpark {

class MainWindow : public GameWindow {
public:
    /// Whether the 3D view fills the desktop.
    static constexpr std::string_view FullScreenKey = "Fullscreen3D";

    MainWindow();

    bool create();
    /// Without a stored place it goes to the middle, with room for the broadcast view.
    bool restorePlacement() const override;
    void fillDesktop(bool on) const
    {
        window().show(on ? platform::ShowState::Maximized : platform::ShowState::Normal);
    }
    /// Never waits.
    void pump();

    /// A text that stays until the status is shown again.
    void setStatusText(std::string_view text);
    /// The score and the situation, as the caption. It then follows them, frame by frame.
    void showStatus();
    bool askYesNo(std::string_view question) const;
    void warn(std::string_view text) const;

    void closeLensDialog();
    platform::Window lensDialog() const { return lensDialog_; }

    /// In the section of this kind of game.
    static int configInt(std::string_view key, int fallback);
    static void setConfigInt(std::string_view key, int value);

private:
    bool handleMessage(const platform::Message& message) override;
    bool handleInput(const platform::Message& message) const;
    void takeMouse(platform::Point at, platform::MouseButtons held) const;
    void followPosition(const platform::msg::PositionChanged& change) const;
    void close() const;
    void closeFellowWindows();
    void paintView(const platform::Canvas& canvas);
    static platform::Size viewSize();

    void obey(const platform::msg::Command& command);
    void obeyDebugCommand(int command) const;
    void popUpMenu(platform::Point at) const;
    void openLensDialog();
    bool takeAccelerator(const platform::Message& message) const;

    void takePalette() const;
    void refreshWindows();
    void refreshStatus();
    void openRequestedDialogs();
    void drainQueue() const;

    platform::Window lensDialog_;
    platform::Window replayPanel_;
    platform::Window positioningDialog_;
    platform::Window moundDialog_;
    bool isLensDialogAdvanced_ = false;
    bool areWindowsShown_ = false;
    bool isStatusShown_ = false;

    /// What the score in the caption was made from. The teams stay the same for the whole game.
    struct ScoreFacts {
        std::array<int, 7> counts{};
        bool isTopHalf = false;
        bool isFinal = false;

        bool operator==(const ScoreFacts&) const = default;
    };
    /// None when the caption shows something else.
    static std::optional<ScoreFacts> scoreFacts();
    std::optional<ScoreFacts> captionFacts_;
};

void FramePump();

} // namespace ballpark

#pragma once

/// The window that fills the screen, and in which the windows of every module live.

#include "launcher/DesktopPicture.h"
#include "platform/LauncherStrings.h"
#include "platform/windows/Window.h"

namespace launcher {

/// The title of the desktop and of the launcher's boxes.
inline std::string_view caption()
{
    return launcherString(platform::LauncherStrings::Caption);
}

bool isLeftClick(const platform::Message& message);

class DesktopWindow {
public:
    static constexpr std::string_view ClassName = "TRV_Desktop";

    struct Cursors {
        /// Over the start pictures and the movies.
        platform::Cursor opening = platform::Cursor::Arrow;
        platform::Cursor normal = platform::Cursor::Arrow;
        platform::Cursor wait = platform::Cursor::Wait;
    };

    void loadCursors();
    const Cursors& cursors() const { return cursors_; }

    bool CreateDesktopWindow();
    void destroy();
    /// Null once it is destroyed.
    platform::Window window() const { return window_; }
    /// The player has asked to leave the program.
    bool wasClosed() const { return wasClosed_; }

    /// Shows a start picture until the time is up, a key is pressed or the mouse is clicked. True only when the player
    /// closes the window instead.
    bool ShowTimedPicture(std::string_view baseName, int milliseconds);
    /// The picture behind the modules.
    void LoadDesktopPicture();
    int pictureNumber() const { return pictureNumber_; }
    void removePicture();
    void repaint() const;

private:
    static constexpr int DefaultPictureNumber = 6;

    bool DesktopWndProc(const platform::Message& message);
    bool LoadStartPicture(std::string_view baseName);
    void focusModule() const;
    void askToClose();
    void followDisplay();
    void tellDescendants(const platform::Event& event) const;

    platform::Window window_;
    Cursors cursors_;
    DesktopPicture picture_;
    int pictureNumber_ = DefaultPictureNumber;
    bool showsDesktopPicture_ = false;
    bool wasClosed_ = false;
};

extern DesktopWindow theDesktop;

} // namespace launcher

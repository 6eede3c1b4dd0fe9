#pragma once

/// A framed window on the desktop that remembers where the player put it, and may show an off-screen picture.

#include "engine/Graphics/DibWinG.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/flow/windows/WindowObjects.h"
#include "platform/windows/Message.h"

namespace ballpark {

/// Where a picture lies in a client area: in the middle, and reduced if need be but never enlarged.
platform::Rect fitPicture(platform::Size picture, platform::Size client);

/// The desktop knows the game's window by its id, and passes the focus on to it.
enum WindowId {
    TextWindowId = 0,
    MainWindowId = 2,
    ScoreWindowId,
    StatusWindowId,
    PitchWindowId,
    RadarWindowId,
    MessageWindowId = 9
};

class GameWindow {
public:
    struct Look {
        std::string_view className;
        std::string_view title;
        /// Of its keys in the store.
        std::string_view prefix;
        WindowId id;
        /// In content/art/windows/.
        std::string_view icon;
        platform::Style extraStyle = platform::Style::None;
        platform::Color background = platform::Black;
    };

    explicit GameWindow(const Look& look) : look_(look) {}
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    virtual ~GameWindow() = default;

    /// Null while it is closed.
    platform::Window window() const { return window_; }
    void destroy() const { window_.destroy(); }

    /// False when the store holds no place for it. A window that is shown takes the stored show state at once; a
    /// hidden one takes it when it is shown with `storedShowState`.
    virtual bool restorePlacement() const;
    /// Maximised or normal, as the window was last. It never comes back minimised, where the player might not find it.
    platform::ShowState storedShowState() const;
    void savePlacement() const;
    void keepOnScreen() const;

protected:
    /// Hidden, in the middle of the desktop.
    bool createWindow(platform::Size client);
    platform::Size windowSizeFor(platform::Size client) const;
    platform::Rect centredBounds(platform::Size client) const;
    std::string key(std::string_view suffix) const { return std::string(look_.prefix) += suffix; }

    virtual bool handleMessage(const platform::Message& message) = 0;

    std::optional<DibSurface> createSurface(platform::Size size);
    platform::Size surfaceSize() const { return surface_.bitmap.size(); }
    /// Shows the top left part of the surface.
    void paint(const platform::Canvas& canvas, platform::Size picture);

private:
    platform::Style style() const;
    bool followDisplay(const platform::Message& message) const;

    Look look_;
    platform::Window window_;
    DibContext surface_;
};

/// The colours in which every window of the game shows its surface.
platform::ColorTable& surfaceColours();

} // namespace ballpark

#pragma once

/// The one window of the host, in which the game's screen is shown as large as fits, with its shape kept.
///
/// It is shown through SDL's renderer where the graphics card draws, and through the window's own surface where
/// the processor would draw the renderer's pictures anyway: there the renderer only adds its cost to the same
/// pixels. SDL_RENDER_DRIVER, when it is set, chooses instead: "software" for the window's surface, any other name
/// for that renderer.

#include "platform/drawing/Image.h"
#include "platform/sdl/Owned.h"
#include "platform/sdl/Smoothing.h"
#include "platform/windows/Mouse.h"

#include <map>

namespace platform::sdl {

class HostWindow {
public:
    /// The largest window of the screen's shape that the display has room for, with room for a usual frame.
    static Size largestSize();

    /// When it fails, `isOpen` is false and SDL knows why.
    explicit HostWindow(Size size);
    bool isOpen() const { return screen_ != nullptr || surface_ != nullptr; }
    /// Whether the screen goes through SDL's renderer rather than the window's surface.
    bool isRendered() const { return renderer_ != nullptr; }

    /// Makes the window as large as the display's free room takes with the frame that the host has put around it,
    /// and lays both in the middle of that room. The frame is known only once the window is shown.
    void fitIntoDisplay();

    /// Composes what has changed of the screen, and shows it. It does not wait for the display.
    void present();
    /// Sizes the window back into what the displays show, when something has made it larger.
    void keepWithinDisplays();
    /// The window has been sized or uncovered, or the graphics card has lost its pictures.
    void refresh();
    int refreshPeriodMs() const;

    /// From the window's coordinates.
    Point toScreen(Point point) const;
    void dress(const std::string& title, const Image& icon);
    void showCursor(Cursor cursor);
    void toggleFullScreen();
    void comeForward();

private:
    Owned<SDL_Cursor> makeCursor(Cursor cursor) const;
    /// Where the window's surface is new, as after a change of size, the picture is laid anew and drawn whole.
    void takeSurface();
    void presentRendered(const std::vector<Rect>& patches);
    void presentOnSurface(const std::vector<Rect>& patches);
    /// How many times the screen's pixels fit into the picture's, whole.
    int factor() const { return std::max(1, picture_.width / ScreenSize.width); }
    bool isWhole() const { return picture_.width == ScreenSize.width * factor(); }

    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    /// Drawn to the window in one pass: pixel for pixel at a whole factor, and smoothed at any other.
    Owned<SDL_Texture> screen_;
    /// The window's own pixels, where there is no renderer. SDL owns it, and makes another when the size changes.
    SDL_Surface* surface_ = nullptr;
    Size surfaceSize_;
    Smoothing smoothing_;
    /// Where the screen lies in the window's pixels.
    Rect picture_;
    std::map<Cursor, Owned<SDL_Cursor>> cursors_;
    Cursor cursor_ = Cursor::Arrow;
};

} // namespace platform::sdl

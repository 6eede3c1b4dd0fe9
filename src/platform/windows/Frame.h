#pragma once

/// The frame around a window: its measures, its look, and what the mouse does with it.

#include "platform/windows/Desktop.h"

namespace platform {

/// The inverse of `framed`.
Rect clientArea(Rect bounds, Style style);
Rect withShadow(Rect bounds);
/// `bounds` are on the canvas.
void drawFrame(const Canvas& canvas, const WindowRecord& record, Rect bounds);

/// The part of a frame that lies at some point.
struct FramePart {
    enum class Kind { None, Caption, Icon, CloseBox, MaximizeBox, Edge };

    Kind kind = Kind::None;
    /// For an edge or a corner: -1 at the left or the top, 1 at the right or the bottom.
    Point side{};

    bool operator==(const FramePart&) const = default;
};

/// The screen area in which the window takes the mouse. A frame that sizes can be grabbed a little outside.
Rect grabArea(const WindowRecord& record);
FramePart framePartAt(Window window, Point screen);
Cursor cursorFor(FramePart part);

/// Lights the box under the mouse.
void hoverFrame(Window window, FramePart part);
void pressFrame(Window window, Point screen, bool doubleClick);
/// From a press on a frame until the release, the mouse belongs to it.
bool isFrameHeld();
void dragFrame(Point screen);
void releaseFrame(Point screen);

/// The menu of a window's icon: Restore, Maximize, Close. The controls pop it up.
void popUpWindowMenu(Window window);

} // namespace platform

#pragma once

/// The back buffer in which a shell draws, and its way to the window. Nothing is drawn outside it, or before it exists.

#include "platform/windows/Window.h"
#include "toolkit/Vm/drawing/Colours.h"
#include "toolkit/Vm/drawing/ImageBlock.h"

namespace platform {
class Canvas;
}

namespace toolkit {

using platform::Point;
using platform::Rect;

constexpr Rect ShellScreen{0, 0, 640, 480};

/// The window that shows the buffer; null when there is none.
platform::Window ShellWindow();
void SetShellWindow(platform::Window window);

/// Also puts the shells' palette on the display. When that is missing it tells the player, and fails.
bool vm_init();
void vm_end();
void vm_paint(const platform::Canvas& canvas);
/// With `update` the window is painted at once. False when it is gone.
bool vm_invalidate(bool update);

/// False outside the screen.
bool vm_putPixel(Point at, Colour colour);
/// An end outside the screen moves onto its edge, and so does a corner of a box.
void vm_line(Point from, Point to, Colour pen);
void vm_box(Rect box, Colour pen, Colour fill);

ImageBlock vm_saveArea(Rect area);
void vm_restoreArea(const ImageBlock& saved, Point at);
/// Turns the backdrop into smoked glass.
void vm_shadeArea(Rect area);

struct Mirror {
    bool vertically = false;
    bool horizontally = false;
};

void vm_drawImage(const ImageBlock& image, Point at, Mirror mirror = {});

} // namespace toolkit

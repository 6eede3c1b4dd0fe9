#pragma once

/// The mouse and its pointer.

#include "platform/Geometry.h"

#include <cstdint>

namespace platform {

class Image;

enum class MouseButton { Left, Right };

struct MouseButtons {
    bool left = false;
    bool right = false;
};

/// A pointer's shape: one of these, or one that `createCursor` made.
enum class Cursor : std::uint32_t { None, Arrow, Wait, Text, SizeAcross, SizeUpDown, SizeFalling, SizeRising };

/// `hotSpot` is the pixel that points.
Cursor createCursor(const Image& image, Point hotSpot);

/// Shows the shape until the mouse next moves over a window that has one of its own. Gives the shape shown before.
Cursor setCursor(Cursor cursor);
Cursor currentCursor();

/// On the screen, as of the last mouse message taken from the queue.
Point mousePosition();

} // namespace platform

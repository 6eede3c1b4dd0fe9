#pragma once

/// The mouse as the input queue and the backends see it.

#include "platform/windows/InputQueue.h"

namespace platform {

/// The innermost shown window at a point of the screen that takes the mouse.
Window windowAt(Point screen);

/// Does what the input does to pointers, frames and the activation, and gives the message that is left for a window.
std::optional<Message> routeMouse(const MouseInput& mouse);
/// That message, with nothing done.
Message messageFor(const MouseInput& mouse);
/// Takes note of an input that no window will get.
void skipMouse(const MouseInput& mouse);
void noteButtons(MouseButtons& held, const MouseInput& mouse);
void forgetMouse();

struct CursorShape {
    Image image;
    Point hotSpot;
};

/// Null unless `createCursor` made it.
const CursorShape* shapeOf(Cursor cursor);

} // namespace platform

/*
 * Makes the child window and sends its messages to the virtual `windowProc`; the procedure holds
 * `this`, so the object must not move.
 */
#include "modules/quickplay/windows/BaseWnd.h"

namespace clubhouse {

using namespace platform;

void BaseWnd::createWindow(WindowSpec spec)
{
    spec.style = spec.style | Style::Child;
    spec.parent = parent_;
    spec.procedure = [this](const Message& message) { return windowProc(message); };
    window_ = Window::create(spec);
    window_.setCursor(services_.normalCursor);
}

} // namespace clubhouse

/*
 * Turns keys and wheel notches into scroll actions, applies them to the shared scroller, then
 * redraws and sends the parent the action with the new position.
 */
#include "platform/controls/parts/SliderWidget.h"

namespace platform {

// Sends no `msg::Scroll`, so a position set through here is not reported to the parent.
void SliderWidget::setPosition(int position)
{
    scroller_.setPosition(position);
    redraw();
}

bool SliderWidget::handle(const Message& message)
{
    if (message.is<msg::FocusGained, msg::FocusLost>())
        redraw();
    return message.match(
        [&](const msg::KeyDown& key) {
            if (const auto action = Scroller::actionOf(key.key))
                step(*action);
        },
        [&](const msg::MouseWheel& wheel) {
            // Away from the player is up, or to the right.
            const bool towardEnd = (wheel.notches > 0) != spec_.vertical;
            // One notch away gives true != true on a vertical slider, so LineBack, and true !=
            // false on a horizontal one, so LineForward.
            step(towardEnd ? ScrollAction::LineForward : ScrollAction::LineBack);
        });
}

void SliderWidget::step(ScrollAction action)
{
    action = scroller_.turned(action);
    scroller_.apply(action);
    report(action);
}

void SliderWidget::report(ScrollAction action) const
{
    redraw();
    window().parent().send(msg::Scroll{spec_.id, window(), action, position()});
}

} // namespace platform

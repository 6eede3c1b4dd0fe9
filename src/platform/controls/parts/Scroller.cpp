/*
 * Keeps a position between minimum_ and last_ and converts it to and from pixels along a bar.
 * setPosition() clamps every move, so callers may overshoot freely. metricsOf() is the one source
 * of the bar's geometry for hit tests, dragging and drawing, which therefore agree. track()
 * follows the mouse: a press sets held_, takes the capture and starts a timer, later messages act
 * on held_, and a release or a lost capture ends it. Its result tells the caller what was done.
 */
#include "platform/controls/parts/Scroller.h"

#include "platform/controls/parts/ControlWidget.h"
#include "platform/drawing/Theme.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int RepeatTimer = -1;
constexpr int FirstRepeatMs = 350;
constexpr int RepeatMs = 50;
constexpr int ShortestThumb = 16;

} // namespace

void Scroller::setRange(int minimum, int maximum, int page)
{
    minimum_ = minimum;
    page_ = std::max(page, 1);
    // The last position still shows a full page: 0 to 99 with page 10 ends at 90. If everything
    // fits in one page, last_ equals minimum_ and nothing can move.
    last_ = std::max(minimum, maximum - page_ + 1);
    // Brings the old position into the new range.
    setPosition(position_);
}

void Scroller::setPosition(int position)
{
    position_ = std::clamp(position, minimum_, last_);
}

void Scroller::apply(ScrollAction action)
{
    switch (action) {
    case ScrollAction::LineBack: setPosition(position_ - lineStep_); break;
    case ScrollAction::LineForward: setPosition(position_ + lineStep_); break;
    case ScrollAction::PageBack: setPosition(position_ - page_); break;
    case ScrollAction::PageForward: setPosition(position_ + page_); break;
    case ScrollAction::ToStart: setPosition(minimum_); break;
    case ScrollAction::ToEnd: setPosition(last_); break;
    // Nothing to move, since dragThumb() has set the position already. A press on the thumb comes
    // through here too.
    case ScrollAction::Drag:
    case ScrollAction::Drop: break;
    }
}

void Scroller::reveal(int position)
{
    // With page 10, revealing 14 from position 0 moves to 5, and from 20 moves to 14. A position
    // between 5 and 14 already shows it and stays.
    setPosition(std::clamp(position_, position - page_ + 1, position));
}

std::optional<ScrollAction> Scroller::actionOf(Key key)
{
    switch (key) {
    case Key::Left:
    case Key::Up: return ScrollAction::LineBack;
    case Key::Right:
    case Key::Down: return ScrollAction::LineForward;
    case Key::PageUp: return ScrollAction::PageBack;
    case Key::PageDown: return ScrollAction::PageForward;
    case Key::Home: return ScrollAction::ToStart;
    case Key::End: return ScrollAction::ToEnd;
    default: return std::nullopt;
    }
}

Scroller::Metrics Scroller::metricsOf(Rect bar) const
{
    Metrics metrics{.arrow = ScrollBarThickness, .length = vertical_ ? bar.height : bar.width};
    const int track = metrics.length - 2 * metrics.arrow;
    // Too short for a thumb, so the two arrows share the bar.
    if (track <= ShortestThumb) {
        metrics.arrow = metrics.length / 2;
    } else if (canMove()) {
        const std::int64_t span = std::int64_t{last_} - minimum_;
        const std::int64_t done = reversed_ ? last_ - position_ : position_ - minimum_;
        // For a track of 100, positions 0 to 90 and page 10, the share is 100 * 10 / 100 = 10,
        // raised to 16. That leaves a travel of 84, and position 45 puts the thumb 84 * 45 / 90 =
        // 42 past the arrow.
        metrics.thumbLength = std::max<int>(ShortestThumb, std::int64_t{track} * page_ / (span + page_));
        metrics.travel = track - metrics.thumbLength;
        metrics.thumbStart = metrics.arrow + static_cast<int>(metrics.travel * done / span);
    }
    return metrics;
}

Rect Scroller::stretchOf(Rect bar, int start, int length) const
{
    return vertical_ ? Rect{bar.x, bar.y + start, bar.width, length} : Rect{bar.x + start, bar.y, length, bar.height};
}

// Tests the arrows first and then goes from the start to the end, so each later test needs just
// one bound. The answer ignores reversal, which step() applies.
ScrollAction Scroller::partAt(Point at, Rect bar) const
{
    const Metrics metrics = metricsOf(bar);
    const int distance = along(at, bar);
    if (distance < metrics.arrow)
        return ScrollAction::LineBack;
    if (distance >= metrics.length - metrics.arrow)
        return ScrollAction::LineForward;
    if (distance < metrics.thumbStart)
        return ScrollAction::PageBack;
    return distance < metrics.thumbStart + metrics.thumbLength ? ScrollAction::Drag : ScrollAction::PageForward;
}

ScrollAction Scroller::turned(ScrollAction part) const
{
    if (!reversed_)
        return part;
    switch (part) {
    case ScrollAction::LineBack: return ScrollAction::LineForward;
    case ScrollAction::LineForward: return ScrollAction::LineBack;
    case ScrollAction::PageBack: return ScrollAction::PageForward;
    case ScrollAction::PageForward: return ScrollAction::PageBack;
    default: return part;
    }
}

ScrollAction Scroller::step()
{
    // held_ stays as it lies on the bar, so it can be compared with partAt() and with the arrows
    // drawn. Only the action is turned. Something must be held when this is called.
    const ScrollAction action = turned(*held_);
    apply(action);
    return action;
}

void Scroller::dragThumb(Rect bar)
{
    const Metrics metrics = metricsOf(bar);
    // Taking off the grip and the arrow leaves the thumb's start as a share of its travel. With a
    // travel of 84, a start of 21 is a quarter, and a quarter of 90 positions is 22.5, rounded to
    // 23.
    const double share =
        static_cast<double>(along(mouse_, bar) - gripOnThumb_ - metrics.arrow) / std::max(metrics.travel, 1);
    const int done = static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * (last_ - minimum_)));
    setPosition(reversed_ ? last_ - done : minimum_ + done);
}

std::optional<ScrollAction> Scroller::track(const Message& message, Rect bar)
{
    const Window window = message.window;
    if (const auto* mouse = message.as<msg::MouseDown>();
        mouse && mouse->button == MouseButton::Left && bar.contains(mouse->at)) {
        mouse_ = mouse->at;
        held_ = partAt(mouse_, bar);
        // Where on the thumb the mouse took hold, so that the thumb does not jump to it. It
        // matters only for a drag.
        gripOnThumb_ = along(mouse_, bar) - metricsOf(bar).thumbStart;
        window.captureMouse();
        // The first step happens at once, and the longer first wait keeps a short click from
        // repeating.
        window.setTimer(RepeatTimer, FirstRepeatMs);
        return step();
    }
    if (!held_)
        return std::nullopt;

    // Losing the capture to another window ends the hold as a release does, or the arrow would go
    // on repeating.
    if (message.is<msg::MouseUp>() || Window::mouseCaptor() != window) {
        const bool wasDragged = held_ == ScrollAction::Drag;
        // Cleared before the capture is released, so that a message arriving through the release
        // finds nothing held.
        held_.reset();
        window.killTimer(RepeatTimer);
        window.invalidate();
        if (Window::mouseCaptor() == window)
            Window::releaseMouse();
        // Arrow and page steps were reported as they happened, so only a drag has an end to tell.
        return wasDragged ? std::optional(ScrollAction::Drop) : std::nullopt;
    }
    if (const auto* mouse = message.as<msg::MouseMove>()) {
        mouse_ = mouse->at;
        // For the other parts the move is only remembered, and the next timer message looks at it.
        if (held_ == ScrollAction::Drag) {
            dragThumb(bar);
            return held_;
        }
    } else if (message.is<msg::Timer>() && held_ != ScrollAction::Drag) {
        // Replaces the first, longer wait by the repeat interval.
        window.setTimer(RepeatTimer, RepeatMs);
        // Repeating pauses while the mouse is off the held part and resumes when it returns.
        // Paging also stops once the thumb arrives under the mouse, as the part there is then
        // Drag.
        if (bar.contains(mouse_) && partAt(mouse_, bar) == held_)
            return step();
    }
    return std::nullopt;
}

void Scroller::draw(const Canvas& canvas, Rect bar, bool enabled) const
{
    const Metrics metrics = metricsOf(bar);
    const bool lively = enabled && canMove();
    canvas.fillRounded(bar, theme::CornerRadius - 1, theme::Well);

    const auto drawArrow = [&](ScrollAction part, int start, Direction direction) {
        const Rect box = stretchOf(bar, start, metrics.arrow);
        // Compares with the part before turning, so the arrow under the mouse lights up on a
        // reversed bar too.
        if (held_ == part)
            canvas.fillRounded(box, theme::CornerRadius - 1, theme::Rule);
        drawChevron(canvas, box, direction, lively ? theme::Selection : theme::DisabledText);
    };
    drawArrow(ScrollAction::LineBack, 0, vertical_ ? Direction::Up : Direction::Left);
    drawArrow(ScrollAction::LineForward, metrics.length - metrics.arrow,
              vertical_ ? Direction::Down : Direction::Right);

    // Narrowed by 3 pixels on both sides across the bar, and left at full length along it.
    const Rect thumb =
        stretchOf(bar, metrics.thumbStart, metrics.thumbLength).inset(vertical_ ? 3 : 0, vertical_ ? 0 : 3);
    const Color color = !lively ? theme::Rule : held_ == ScrollAction::Drag ? theme::Selection : theme::Thumb;
    canvas.fillRounded(thumb, ScrollBarThickness, color);
}

} // namespace platform

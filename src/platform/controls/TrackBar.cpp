/*
 * Lets the mouse drag a knob along a rail and reports how the position moves. The position and its
 * range live in the inherited scroller_, which counts whole steps, while the drawing and the mouse
 * work in pixels. xOf turns a position into pixels and dragTo turns pixels back into a position.
 * Both measure from rail(), so a change to one mapping needs the same change in the other.
 * Messages that the mouse code leaves go to SliderWidget.
 */
#include "platform/controls/parts/ControlKinds.h"
#include "platform/controls/parts/SliderWidget.h"
#include "platform/drawing/Theme.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr Size UsualSize{140, 22};
constexpr int KnobSide = 16;
constexpr int RingWidth = 2;
constexpr int RailHeight = 4;
/// With more steps than this the marks under the rail would run together.
constexpr int MostMarks = 12;

class TrackBar : public SliderWidget {
public:
    explicit TrackBar(const ControlSpec& spec) : SliderWidget(spec) { setRange(spec.minimum, spec.maximum, spec.page); }

    void setRange(int minimum, int maximum, int page) final
    {
        // A scroller stops at maximum - page + 1, so page - 1 is added to let the knob reach the
        // maximum itself. For 0 to 10 with page 3 it gets 12 and stops at 12 - 3 + 1 = 10.
        scroller_.setRange(minimum, maximum + std::max(page, 1) - 1, page);
        redraw();
    }

    Size naturalSize() const override { return {widthOr(UsualSize.width), UsualSize.height}; }

    bool handle(const Message& message) override
    {
        const bool holdsMouse = Window::mouseCaptor() == window();
        const bool handled = message.match(
            [&](const msg::MouseDown& mouse) {
                if (mouse.button != MouseButton::Left)
                    return;
                window().focus();
                window().captureMouse();
                // Keeps the knob from jumping when it is gripped off its middle: gripped at 54
                // with its middle at 50, it follows the mouse 4 pixels behind. A press beside the
                // knob brings its middle to the mouse.
                grip_ = knob().contains(mouse.at) ? mouse.at.x - xOf(position()) : 0;
                if (!knob().contains(mouse.at))
                    dragTo(mouse.at.x);
            },
            [&](const msg::MouseMove& mouse) {
                if (holdsMouse)
                    dragTo(mouse.at.x - grip_);
            },
            [&](const msg::MouseUp&) {
                if (!holdsMouse)
                    return;
                Window::releaseMouse();
                report(ScrollAction::Drop);
            });
        return handled || SliderWidget::handle(message);
    }

    void draw(const Canvas& canvas) const override
    {
        const Color color = !isEnabled() ? theme::DisabledText : isHovered() ? theme::SelectionHover : theme::Selection;
        const Rect rail = this->rail();
        if (steps() <= MostMarks)
            for (int step = 0; step <= steps(); ++step)
                canvas.fill({xOf(scroller_.minimum() + step), rail.bottom() + 3, 1, 3}, theme::Border);
        canvas.fillRounded(rail, RailHeight, theme::Rule);
        canvas.fillRounded({rail.x, rail.y, xOf(position()) - rail.x, rail.height}, RailHeight, color);
        // The larger disc goes first, so that the knob covers all but a ring of it.
        if (hasFocus())
            canvas.fillRounded(knob().inset(-RingWidth), KnobSide, theme::Gold);
        canvas.fillRounded(knob(), KnobSide, color);
        canvas.fillRounded(knob().inset(4), KnobSide, theme::Field);
    }

private:
    int steps() const { return scroller_.last() - scroller_.minimum(); }
    // Leaves half a knob and the ring free at both ends: 140 pixels give a rail of 120.
    Rect rail() const { return area().centered({area().width - KnobSide - 2 * RingWidth, RailHeight}); }
    Rect knob() const { return Rect{xOf(position()), rail().center().y, 0, 0}.inset(-KnobSide / 2); }

    int xOf(int position) const
    {
        // On a rail 120 wide that starts at 10, position 3 of 0 to 10 lies at 10 + 3 * 120 / 10 =
        // 46. The divisor is at least 1 for a range of a single position.
        return rail().x +
               static_cast<int>(std::int64_t{position - scroller_.minimum()} * rail().width / std::max(steps(), 1));
    }

    // Snaps to the nearest step, and to an end when the mouse is beyond the rail. Moves within one
    // step report nothing.
    void dragTo(int x)
    {
        const int before = position();
        const double share = std::clamp(static_cast<double>(x - rail().x) / std::max(rail().width, 1), 0.0, 1.0);
        scroller_.setPosition(scroller_.minimum() + static_cast<int>(std::lround(share * steps())));
        if (position() != before)
            report(ScrollAction::Drag);
    }

    int grip_ = 0;
};

} // namespace

std::shared_ptr<ControlWidget> makeTrackBar(const ControlSpec& spec)
{
    return std::make_shared<TrackBar>(spec);
}

} // namespace platform

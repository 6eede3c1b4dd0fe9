/*
 * Joins a scroller to a control of its own: messages are tracked over the whole area, and what the
 * scroller makes of them is passed to report. The range comes from the spec at first and can be
 * replaced later through setRange.
 */
#include "platform/controls/parts/ControlKinds.h"
#include "platform/controls/parts/SliderWidget.h"
#include "platform/drawing/Theme.h"

namespace platform {
namespace {

constexpr int UsualLength = 120;

class ScrollBar : public SliderWidget {
public:
    explicit ScrollBar(const ControlSpec& spec) : SliderWidget(spec)
    {
        setRange(spec.minimum, spec.maximum, spec.page);
    }

    void setRange(int minimum, int maximum, int page) final
    {
        scroller_.setRange(minimum, maximum, page);
        redraw();
    }

    Size naturalSize() const override
    {
        return spec_.vertical ? Size{ScrollBarThickness, theme::ControlHeight}
                              : Size{widthOr(UsualLength), ScrollBarThickness};
    }

    bool handle(const Message& message) override
    {
        // The bar takes the focus on a press only if Tab can reach it too; otherwise the focus
        // stays where it was.
        if (message.is<msg::MouseDown>() && spec_.tabStop)
            window().focus();
        const auto action = scroller_.track(message, area());
        if (action)
            report(*action);
        // SliderWidget stands on the left so that it sees every message, even one the scroller has
        // used.
        return SliderWidget::handle(message) || action;
    }

    void draw(const Canvas& canvas) const override
    {
        scroller_.draw(canvas, area(), isEnabled());
        // The outline comes after the scroller, so the focus frame lies on top of it.
        canvas.outlineRounded(area(), theme::CornerRadius - 1, hasFocus() ? theme::Gold : theme::Rule,
                              hasFocus() ? 2 : 1);
    }
};

} // namespace

std::shared_ptr<ControlWidget> makeScrollBar(const ControlSpec& spec)
{
    return std::make_shared<ScrollBar>(spec);
}

} // namespace platform

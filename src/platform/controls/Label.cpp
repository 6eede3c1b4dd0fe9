/*
 * Shows text that takes neither the mouse nor the focus, on a field when the spec asks for a box.
 * Measuring and drawing share the small helpers at the end, so the padding and the choice to wrap
 * agree in both. Sizes are taken from the plain form of the text, while draw hands on the marked
 * one.
 */
#include "platform/controls/parts/ControlKinds.h"
#include "platform/controls/parts/MarkedText.h"
#include "platform/drawing/TextLines.h"
#include "platform/drawing/Theme.h"

#include <algorithm>

namespace platform {
namespace {

class Label : public ControlWidget {
public:
    using ControlWidget::ControlWidget;

    bool takesMouse() const override { return false; }
    bool takesFocus() const override { return false; }
    bool isNamedByText() const override { return true; }

    Size naturalSize() const override
    {
        // The wrap width is also the least width, and spec_.lines sets the least height, so a
        // short text keeps the room meant for a longer one.
        const Size text = textSize(spec_.wrapWidth);
        return {std::max(text.width, spec_.wrapWidth) + 2 * padding().x,
                std::max(text.height, heightOfLines(font(), spec_.lines)) + 2 * padding().y};
    }

    bool cutsOffText() const override
    {
        // Wrapping is measured at the width the label really has, which may differ from the one in
        // the spec.
        const Size text = textSize(wraps() ? textArea().width : 0);
        return text.width > textArea().width || text.height > textArea().height;
    }

    void draw(const Canvas& canvas) const override
    {
        if (spec_.boxed) {
            drawField(canvas, false);
            canvas.outlineRounded(area(), theme::CornerRadius, theme::Rule);
        }
        TextStyle style = textStyle();
        style.align = spec_.textAlign;
        style.wrap = wraps();
        if (wraps() || spec_.lines > 1)
            style.verticalAlign = Align::Start;
        MarkedText(text()).draw(canvas, textArea(), style);
    }

private:
    bool wraps() const { return spec_.wrapWidth > 0; }
    Point padding() const { return spec_.boxed ? Point{theme::TextInset, 4} : Point{}; }
    Rect textArea() const { return area().inset(padding().x, padding().y); }
    Size textSize(int wrapWidth) const { return font().measure(MarkedText(text()).plain(), wrapWidth); }
};

} // namespace

std::shared_ptr<ControlWidget> makeLabel(const ControlSpec& spec)
{
    return std::make_shared<Label>(spec);
}

} // namespace platform

/*
 * Draws a rounded frame with a title set into its top edge, and takes neither the mouse nor the
 * focus. `titleArea` measures the title afresh from the text and font, so the natural size, the
 * check for cut-off text and the drawing agree.
 */
#include "platform/controls/parts/ControlKinds.h"
#include "platform/controls/parts/MarkedText.h"
#include "platform/drawing/Theme.h"

namespace platform {
namespace {

constexpr int TitleIndent = 10;
constexpr int TitleClearance = 4;

class GroupBox : public ControlWidget {
public:
    explicit GroupBox(const ControlSpec& spec) : ControlWidget(spec)
    {
        if (!spec.font)
            setFont(Font::bold());
    }

    bool takesMouse() const override { return false; }
    bool takesFocus() const override { return false; }
    bool isNamedByText() const override { return true; }
    Size naturalSize() const override { return {titleArea().right() + TitleIndent, font().height()}; }
    bool cutsOffText() const override { return titleArea().right() > area().width; }

    void draw(const Canvas& canvas) const override
    {
        const Rect title = titleArea();
        // The frame's top edge runs through the middle of the title: a title 16 high puts it at 8.
        const Rect box = Rect::fromEdges(0, title.height / 2, area().width, area().height);
        // A title 60 wide covers 10 to 70, so the gap runs from 6 to 74. The same outline is drawn
        // clipped to the left, to the right and below. Without a title the gap has no width and
        // the top edge is unbroken.
        const Rect gap = title.empty() ? Rect{0, 0, 0, title.height} : title.inset(-TitleClearance, 0);
        for (const Rect piece : {Rect{0, 0, gap.x, gap.bottom()}, Rect{gap.right(), 0, box.width, gap.bottom()},
                                 Rect{0, gap.bottom(), box.width, box.height}})
            canvas.clipped(piece).outlineRounded(box, theme::CornerRadius, theme::Rule);
        MarkedText(text()).draw(canvas, title, {font(), isEnabled() ? theme::Selection : theme::DisabledText});
    }

private:
    Rect titleArea() const { return {TitleIndent, 0, font().width(MarkedText(text()).plain()), font().height()}; }
};

} // namespace

std::shared_ptr<ControlWidget> makeGroupBox(const ControlSpec& spec)
{
    return std::make_shared<GroupBox>(spec);
}

} // namespace platform

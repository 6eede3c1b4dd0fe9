/*
 * Draws a push button in colors picked by its state, or leaves the drawing to the parent when the
 * spec says owner-drawn. In that case handle turns a paint message into a DrawItem for the parent,
 * and draw, naturalSize and cutsOffText all step aside. Other messages go to ButtonWidget, whose
 * pressed and hovered states are read back here.
 */
#include "platform/controls/parts/ButtonWidget.h"
#include "platform/controls/parts/ControlKinds.h"
#include "platform/controls/parts/MarkedText.h"
#include "platform/drawing/Theme.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int UsualWidth = 76;
constexpr Point Padding{12, 5};

struct Look {
    Color face;
    Color hovered;
    Color pressed;
    Color border;
    Color text;
};

constexpr Look Ordinary{theme::Field, theme::Hover, theme::Well, theme::Border, theme::Text};
constexpr Look Default{theme::Selection, theme::SelectionHover, theme::Navy, theme::Navy, theme::SelectedText};
// One face for all three states means that a disabled button does not react visibly to the mouse.
constexpr Look Disabled{theme::Face, theme::Face, theme::Face, theme::Rule, theme::DisabledText};

class PushButton : public ButtonWidget {
public:
    using ButtonWidget::ButtonWidget;

    bool isOwnerDrawn() const override { return spec_.ownerDrawn; }
    bool cutsOffText() const override { return !isOwnerDrawn() && textSize().width > area().width - theme::Gap; }

    Size naturalSize() const override
    {
        // The button cannot measure what the parent will paint, so it asks for no size of its own.
        if (isOwnerDrawn())
            return {};
        return {std::max(widthOr(UsualWidth), textSize().width + 2 * Padding.x),
                std::max(theme::ControlHeight, textSize().height + 2 * Padding.y)};
    }

    bool handle(const Message& message) override
    {
        if (!message.is<msg::Paint>() || !isOwnerDrawn())
            return ButtonWidget::handle(message);
        // The pressed state travels as selected, which is how the parent knows to paint the button
        // held down. ButtonWidget does not see this paint message.
        window().parent().send(msg::DrawItem{.id = spec_.id,
                                             .control = window(),
                                             .canvas = Canvas(window()),
                                             .bounds = area(),
                                             .selected = isPressed(),
                                             .focused = hasFocus(),
                                             .disabled = !isEnabled()});
        return true;
    }

    void draw(const Canvas& canvas) const override
    {
        if (isOwnerDrawn())
            return;
        // Disabled is tested first, so a default button that is disabled loses its default colors.
        const Look& look = !isEnabled() ? Disabled : spec_.isDefault ? Default : Ordinary;
        canvas.fillRounded(area(), theme::CornerRadius,
                           isPressed()   ? look.pressed
                           : isHovered() ? look.hovered
                                         : look.face);
        // A shade two pixels high lies just above the bottom border: at height 24 it covers rows
        // 21 and 22 and leaves 23 to the outline. A pressed button loses it, and its text drops by
        // one pixel.
        if (isEnabled() && !isPressed())
            canvas.tint({1, area().height - 3, area().width - 2, 2}, theme::Navy, 22);
        canvas.outlineRounded(area(), theme::CornerRadius, hasFocus() ? theme::Gold : look.border, hasFocus() ? 2 : 1);
        MarkedText(text()).draw(canvas, area().moved({0, isPressed() ? 1 : 0}),
                                {font(), look.text, Align::Center, Align::Center});
    }
};

} // namespace

std::shared_ptr<ControlWidget> makePushButton(const ControlSpec& spec)
{
    return std::make_shared<PushButton>(spec);
}

} // namespace platform

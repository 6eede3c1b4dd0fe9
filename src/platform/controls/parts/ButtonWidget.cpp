/*
 * Turns presses of the mouse or the space bar into clicks. Going down only sets pressed_, and the
 * click comes from release() when the button or key goes up. setPressed() shows each change of
 * that state. ChoiceButton adds the layout of a mark with a text, and leaves the mark's shape and
 * its check to derived classes.
 */
#include "platform/controls/parts/ButtonWidget.h"

#include "platform/controls/parts/MarkedText.h"
#include "platform/drawing/Theme.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr int MarkSide = 14;
constexpr int RingWidth = 2;
constexpr int TextIndent = RingWidth + MarkSide + theme::Gap;

} // namespace

void ButtonWidget::setChecked(bool checked)
{
    if (std::exchange(checked_, checked) != checked)
        redraw();
}

bool ButtonWidget::handle(const Message& message)
{
    const bool holdsMouse = Window::mouseCaptor() == window();
    return message.match(
        [&](const msg::MouseDown& mouse) {
            if (mouse.button != MouseButton::Left)
                return;
            window().focus();
            // With the capture, the button also hears of a release outside its area.
            window().captureMouse();
            setPressed(true);
        },
        [&](const msg::MouseMove& mouse) {
            // Sliding off the button lifts it and sliding back presses it again, as long as the
            // mouse is held.
            if (holdsMouse)
                setPressed(area().contains(mouse.at));
        },
        [&](const msg::MouseUp& mouse) {
            if (holdsMouse && mouse.button == MouseButton::Left)
                release(area().contains(mouse.at));
        },
        [&](const msg::KeyDown& key) {
            // A held key repeats, and only its first message counts as a press.
            if (key.key == Key::Space && !key.repeat)
                setPressed(true);
        },
        [&](const msg::KeyUp& key) {
            // A Space that went down elsewhere finds pressed_ false and clicks nothing.
            if (key.key == Key::Space)
                release(pressed_);
        },
        [&](const msg::FocusGained&) { showChange(); },
        [&](const msg::FocusLost&) {
            // Losing the focus calls off a press without a click. The redraw after it is needed
            // even if nothing was pressed, as the focus ring must go.
            release(false);
            showChange();
        });
}

void ButtonWidget::answerMnemonic()
{
    enter();
    click();
}

Size ButtonWidget::textSize() const
{
    // Measured without the "&" signs that mark a mnemonic, since they are not drawn.
    return font().measure(MarkedText(text()).plain());
}

void ButtonWidget::setPressed(bool pressed)
{
    if (std::exchange(pressed_, pressed) != pressed)
        showChange();
}

// Ends a press from either device. The capture and the pressed look go before click(), because the
// parent hears of the click there and may do anything in answer.
void ButtonWidget::release(bool clicks)
{
    if (Window::mouseCaptor() == window())
        Window::releaseMouse();
    setPressed(false);
    if (clicks)
        click();
}

/// The camera's arrows act on being drawn pressed, so no change of an owner-drawn button may be merged with the next.
void ButtonWidget::showChange() const
{
    redraw();
    if (isOwnerDrawn())
        window().update();
}

Size ChoiceButton::naturalSize() const
{
    // The mark needs 14 + 2 * 2 = 18 pixels of height with its ring, and a taller text decides
    // instead.
    return {TextIndent + textSize().width, std::max(MarkSide + 2 * RingWidth, textSize().height)};
}

bool ChoiceButton::cutsOffText() const
{
    // The height is compared with the text alone, so a control too low for the ring does not yet
    // count as cutting off text.
    return naturalSize().width > area().width || textSize().height > area().height;
}

void ChoiceButton::draw(const Canvas& canvas) const
{
    const Rect mark{RingWidth, (area().height - MarkSide) / 2, MarkSide, MarkSide};
    // The radius grows with the rectangle, which keeps the ring equally wide around the corners.
    if (hasFocus())
        canvas.fillRounded(mark.inset(-RingWidth), markRadius() + RingWidth, theme::Gold);
    if (isChecked()) {
        const Color lively = isHovered() ? theme::SelectionHover : theme::Selection;
        canvas.fillRounded(mark, markRadius(), isEnabled() ? lively : theme::DisabledText);
        drawCheck(canvas, mark);
    } else {
        const Color lively = isPressed() ? theme::Well : isHovered() ? theme::Hover : theme::Field;
        canvas.fillRounded(mark, markRadius(), isEnabled() ? lively : theme::Face);
        canvas.outlineRounded(mark, markRadius(), isEnabled() ? theme::Border : theme::Rule);
    }
    MarkedText(text()).draw(canvas, Rect::fromEdges(TextIndent, 0, area().width, area().height), textStyle());
}

} // namespace platform

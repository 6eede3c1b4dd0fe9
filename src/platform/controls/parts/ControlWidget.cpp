/*
 * Carries what the controls have in common: notices to the parent, the report of focus changes,
 * and the colours and shapes they are drawn with. Notices go out as Command messages that name the
 * control by its id and window.
 */
#include "platform/controls/parts/ControlWidget.h"

#include "platform/drawing/Theme.h"
#include "platform/windows/Desktop.h"

namespace platform {

void ControlWidget::setFont(const Font& font)
{
    font_ = font;
    // The size is unchanged, but sending it lets a widget that arranges itself on Resized do so
    // with the new font, which must be set by then.
    window().send(msg::Resized{area().size()});
    redraw();
}

bool ControlWidget::wantsKey(const KeyEvent& key) const
{
    return key.key != Key::Tab && key.key != Key::Enter && key.key != Key::Escape;
}

void ControlWidget::notify(Notice notice) const
{
    window().parent().send(msg::Command{spec_.id, notice, window()});
}

void ControlWidget::reportFocus(const Message& message) const
{
    // Other messages pass without effect, so a handler may hand over everything it gets, as
    // ListWidget does.
    if (!message.is<msg::FocusGained, msg::FocusLost>())
        return;
    redraw();
    // A dialog that is closing has had its last word.
    if (const Record root = recordOf(window().root()); root && !root->dying)
        notify(message.is<msg::FocusGained>() ? Notice::FocusGained : Notice::FocusLost);
}

bool ControlWidget::isHovered() const
{
    return desktop().hovered == window() && takesInput(window());
}

TextStyle ControlWidget::textStyle() const
{
    return {.font = font_, .color = isEnabled() ? theme::Text : theme::DisabledText, .verticalAlign = Align::Center};
}

void ControlWidget::drawField(const Canvas& canvas, bool writable) const
{
    canvas.fillRounded(area(), theme::CornerRadius, isEnabled() && writable ? theme::Field : theme::QuietField);
}

void ControlWidget::drawFieldBorder(const Canvas& canvas) const
{
    if (hasFocus())
        canvas.outlineRounded(area(), theme::CornerRadius, theme::Gold, 2);
    else
        canvas.outlineRounded(area(), theme::CornerRadius, isEnabled() ? theme::Border : theme::Rule);
}

bool isArrow(Key key)
{
    return key == Key::Left || key == Key::Up || key == Key::Right || key == Key::Down;
}

char printableOf(const msg::Character& typed)
{
    // Leaves out the control codes below the blank and the delete code 0x7f.
    return typed.character >= ' ' && typed.character != '\x7f' ? static_cast<char>(typed.character) : 0;
}

void drawChevron(const Canvas& canvas, Rect box, Direction direction, Color color)
{
    // Indexed by Direction, so the order must stay Up, Down, Left, Right.
    constexpr Point Headings[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const Point heading = Headings[static_cast<int>(direction)];
    const Point middle{box.x + (box.width - 1) / 2, box.y + (box.height - 1) / 2};
    // The tip moves 2 pixels right or down but only 1 left or up, so opposite chevrons cover the
    // same pixels. For Right, the tip is at +2 and the wings end at -1, 3 above and 3 below the
    // middle.
    const Point tip = middle + Point{heading.x > 0 ? 2 : heading.x, heading.y > 0 ? 2 : heading.y};
    const Point back = tip - Point{3 * heading.x, 3 * heading.y};
    const Point wing{3 * heading.y, 3 * heading.x};
    canvas.stroke(tip, back + wing, color, 1.6f);
    canvas.stroke(tip, back - wing, color, 1.6f);
}

void drawTick(const Canvas& canvas, Rect box, Color color)
{
    // The short stroke comes down to the knee from the left, and the long one rises to the right.
    const Point knee = box.center() + Point{-2, 2};
    canvas.stroke(knee + Point{-2, -2}, knee, color, 1.9f);
    canvas.stroke(knee, knee + Point{5, -5}, color, 1.9f);
}

} // namespace platform

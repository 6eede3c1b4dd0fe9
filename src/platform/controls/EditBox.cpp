/*
 * Edits, selects and draws text in which every place is a byte offset. `text_` is the working
 * copy, `lines_` holds views into it, and the selection lies between `caret_` and `anchor_`, empty
 * when they are equal. Keys and mouse end in `moveCaret` or `replaceSelection`, which stores the
 * new text, breaks it into lines, moves the caret and then tells the parent. After a change to
 * `text_`, `breakIntoLines` must run before `lines_` is read, or its views point into the old
 * text.
 */
#include "platform/controls/EditBox.h"

#include "platform/drawing/TextLines.h"
#include "platform/drawing/Theme.h"
#include "platform/windows/Desktop.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int UsualWidth = 120;
constexpr int TopInset = 5;
constexpr int Border = 2;

// Counts characters as `takeCharacter` takes them off the front, not bytes, because the limit is
// given in characters.
int countCharacters(std::string_view text)
{
    int count = 0;
    for (; !text.empty(); ++count)
        takeCharacter(text);
    return count;
}

} // namespace

void EditBox::setReadOnly(bool readOnly)
{
    spec_.readOnly = readOnly;
    redraw();
}

// The first move puts both ends at the start and the second takes only the caret along, so the
// caret finishes at the end of the text.
void EditBox::selectAll()
{
    moveCaret(0, false);
    moveCaret(text_.size(), true);
}

Size EditBox::naturalSize() const
{
    return {widthOr(UsualWidth), heightOfLines(font(), std::max(spec_.lines, 1)) + 2 * TopInset};
}

bool EditBox::wantsKey(const KeyEvent& key) const
{
    // A box of one line or a read-only one has no use for Enter, so it makes no claim to it here.
    return ControlWidget::wantsKey(key) || (key.key == Key::Enter && isMultiLine() && !spec_.readOnly);
}

void EditBox::enter()
{
    ControlWidget::enter();
    if (!isMultiLine())
        selectAll();
}

// The caret returns to the start because an old offset might lie beyond the new text.
void EditBox::textReplaced()
{
    text_ = text();
    breakIntoLines();
    moveCaret(0, false);
}

Rect EditBox::scrollBar() const
{
    const Rect inside = area().inset(Border);
    return down_.canMove() ? Rect{inside.right() - ScrollBarThickness, inside.y, ScrollBarThickness, inside.height}
                           : Rect{};
}

Rect EditBox::textArea() const
{
    // A single line is centred: in a box 24 high, a font of 14 leaves 5 above. Several lines
    // always give up the scroll bar's width, shown or not, so that the wrapping does not depend on
    // how many lines it produces.
    Rect box = area().inset(theme::TextInset, isMultiLine() ? TopInset : (area().height - font().height()) / 2);
    if (isMultiLine())
        box.width -= ScrollBarThickness;
    return box;
}

int EditBox::linesInView() const
{
    // The last line needs no gap below it, so one gap is added before dividing. With a pitch of 15
    // that includes a gap of 3, a height of 57 holds 4 lines, not 3.
    return std::max(1, (textArea().height + font().lineGap()) / linePitch(font()));
}

void EditBox::breakIntoLines()
{
    lines_ = isMultiLine() ? breakLines(text_, font(), textArea().width) : std::vector<std::string_view>{text_};
    down_.setRange(0, static_cast<int>(lines_.size()) - 1, linesInView());
}

int EditBox::lineOf(Offset offset) const
{
    int line = 0;
    while (line + 1 < std::ssize(lines_) && startOf(line + 1) <= offset)
        ++line;
    return line;
}

// Steps over "\r\n" as one character, so the caret never stops inside it: in "ab\r\nc", offset 2
// leads to 4. At the end of the text the offset stays.
EditBox::Offset EditBox::after(Offset offset) const
{
    std::string_view rest = std::string_view(text_).substr(offset);
    if (rest.starts_with("\r\n"))
        rest.remove_prefix(1);
    if (!rest.empty())
        takeCharacter(rest);
    return text_.size() - rest.size();
}

// Walks from the start of the text, so that it stops at just the places that `after` does. Offset
// 0 gives 0.
EditBox::Offset EditBox::before(Offset offset) const
{
    Offset previous = 0;
    while (after(previous) < offset)
        previous = after(previous);
    return previous;
}

// The point may lie outside the text area, for a line scrolled out of view or text slid aside;
// `offsetAt` and the line keys rely on that.
Point EditBox::pointOf(int line, Offset offset) const
{
    const Rect box = textArea();
    const int indent = alignedOffset(spec_.textAlign, std::max(0, box.width - font().width(lines_[line])));
    const std::string_view passed = std::string_view(text_).substr(startOf(line), offset - startOf(line));
    return {box.x + indent - slide_ + font().width(passed), box.y + (line - down_.position()) * linePitch(font())};
}

EditBox::Offset EditBox::offsetAt(Point at) const
{
    const int top = pointOf(0, 0).y;
    // Points above or below the text count as on the first or last line, so a page key can't leave
    // the text.
    const int line = std::clamp((at.y - top) / linePitch(font()), 0, static_cast<int>(lines_.size()) - 1);
    Offset offset = startOf(line);
    // A character is passed once the point is beyond its middle: for one from 20 to 28, x = 23
    // stays before it and x = 25 goes after it.
    while (offset < endOf(line) && (pointOf(line, offset).x + pointOf(line, after(offset)).x) / 2 < at.x)
        offset = after(offset);
    return offset;
}

void EditBox::moveCaret(Offset to, bool selects)
{
    caret_ = to;
    if (!selects)
        anchor_ = to;
    down_.reveal(lineOf(caret_));
    if (!isMultiLine()) {
        const int room = std::max(textArea().width, 0);
        const int x = font().width(std::string_view(text_).substr(0, caret_));
        // The inner clamp slides just enough to show the caret, the outer one keeps from sliding
        // past the text. With room for 100, a text 250 wide and the caret at 130, a slide of 0
        // becomes 30; going back to 60 leaves it at 30.
        slide_ = std::clamp(std::clamp(slide_, x - room, x), 0, std::max(0, font().width(text_) - room));
    }
    redraw();
}

void EditBox::replaceSelection(std::string_view text)
{
    const auto [first, last] = std::minmax({caret_, anchor_});
    const std::string changed = text_.substr(0, first).append(text).append(text_, last);
    // An insertion that goes over the limit is refused whole, not cut. Erasing is allowed even if
    // the text is already too long.
    const bool overflows = spec_.limit > 0 && !text.empty() && countCharacters(changed) > spec_.limit;
    if (spec_.readOnly || overflows || (text.empty() && first == last))
        return;
    // The window's record and the working copy must change together. Going through `textReplaced`
    // instead would send the caret to the start.
    recordOf(window())->text = text_ = changed;
    breakIntoLines();
    moveCaret(first + text.size(), false);
    notify(Notice::TextChanged);
}

void EditBox::press(const KeyEvent& key)
{
    const auto [shift, control, alt] = key.modifiers;
    const int line = lineOf(caret_);
    // With a selection and no Shift, Left and Right go to its edge instead of one character on.
    const bool collapses = caret_ != anchor_ && !shift;
    // Moves by pixels and not by offsets, so the caret stays near the same x on a line of other
    // widths.
    const auto linesAway = [&](int count) {
        return offsetAt(pointOf(line, caret_) + Point{0, count * linePitch(font())});
    };
    // With nothing selected, the neighbouring character is selected first and then removed. At
    // either end of the text the neighbour is the caret itself, and `replaceSelection` does
    // nothing.
    const auto erase = [&](Offset neighbour) {
        if (caret_ == anchor_ && !spec_.readOnly)
            anchor_ = neighbour;
        replaceSelection({});
    };
    switch (key.key) {
    case Key::Left: moveCaret(collapses ? std::min(caret_, anchor_) : before(caret_), shift); break;
    case Key::Right: moveCaret(collapses ? std::max(caret_, anchor_) : after(caret_), shift); break;
    case Key::Up: moveCaret(linesAway(-1), shift); break;
    case Key::Down: moveCaret(linesAway(1), shift); break;
    case Key::PageUp: moveCaret(linesAway(-linesInView()), shift); break;
    case Key::PageDown: moveCaret(linesAway(linesInView()), shift); break;
    case Key::Home: moveCaret(control ? 0 : startOf(line), shift); break;
    case Key::End: moveCaret(control ? text_.size() : endOf(line), shift); break;
    case Key::Backspace: erase(before(caret_)); break;
    case Key::Delete: erase(after(caret_)); break;
    default:
        if (key.key == Key::A && control)
            selectAll();
    }
}

void EditBox::type(const msg::Character& typed)
{
    if (const char character = printableOf(typed))
        replaceSelection({&character, 1});
    else if (typed.character == '\r' && isMultiLine())
        replaceSelection("\n");
}

void EditBox::click(const msg::MouseDown& mouse)
{
    if (mouse.button != MouseButton::Left)
        return;
    if (mouse.doubleClick)
        return selectAll();
    window().captureMouse();
    moveCaret(offsetAt(mouse.at), heldModifiers().shift);
}

bool EditBox::handle(const Message& message)
{
    reportFocus(message);
    if (message.is<msg::MouseDown>())
        window().focus();
    const auto* wheel = isMultiLine() ? message.as<msg::MouseWheel>() : nullptr;
    if (wheel)
        down_.turnWheel(wheel->notches);
    // The scroll bar sees the message before the text does, so a press on the bar does not move
    // the caret.
    if (wheel || down_.track(message, scrollBar())) {
        redraw();
        notify(Notice::Scrolled);
        return true;
    }
    // Holding the mouse is not enough to mean selecting, since the scroller may be the part that
    // is held.
    const bool isSelecting = Window::mouseCaptor() == window() && !down_.isHeld();
    return message.match([&](const msg::Create&) { textReplaced(); }, [&](const msg::Resized&) { breakIntoLines(); },
                         [&](const msg::KeyDown& key) { press(key); },
                         [&](const msg::Character& typed) { type(typed); },
                         [&](const msg::MouseDown& mouse) { click(mouse); },
                         [&](const msg::MouseMove& mouse) {
                             window().setCursor(scrollBar().contains(mouse.at) ? Cursor::Arrow : Cursor::Text);
                             if (isSelecting)
                                 moveCaret(offsetAt(mouse.at), true);
                         },
                         [&](const msg::MouseUp&) {
                             if (isSelecting)
                                 Window::releaseMouse();
                         });
}

void EditBox::drawLine(const Canvas& canvas, int line) const
{
    const Point start = pointOf(line, startOf(line));
    canvas.text(lines_[line], start, textStyle());
    // The selection is cut to this line; a line outside it ends up with `first` at or past `last`.
    const Offset first = std::max(std::min(caret_, anchor_), startOf(line));
    const Offset last = std::min(std::max(caret_, anchor_), endOf(line));
    if (first >= last || !hasFocus())
        return;
    const Rect band =
        Rect::fromEdges(pointOf(line, first).x, start.y, pointOf(line, last).x, start.y + linePitch(font()));
    canvas.fill(band, theme::Selection);
    // The whole line is drawn again from the same start and clipped to the band, so the selected
    // letters stay exactly in place.
    canvas.clipped(band).text(lines_[line], start, {font(), theme::SelectedText});
}

void EditBox::draw(const Canvas& canvas) const
{
    drawField(canvas, !spec_.readOnly);
    // One pixel wider on each side, because a caret at the end of a full line stands just outside
    // the text area.
    const Canvas view = canvas.clipped(textArea().inset(-1, 0));
    const int end = std::min<int>(std::ssize(lines_), down_.position() + linesInView());
    for (int line = down_.position(); line < end; ++line)
        drawLine(view, line);
    if (hasFocus() && !spec_.readOnly && caret_ == anchor_)
        view.fill(Rect::at(pointOf(lineOf(caret_), caret_), {1, font().height()}), theme::Text);
    if (down_.canMove())
        down_.draw(canvas, scrollBar(), isEnabled());
    drawFieldBorder(canvas);
}

} // namespace platform

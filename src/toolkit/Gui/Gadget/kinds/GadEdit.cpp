/*
 * Edits one line of text. handleInput() takes a press, which starts the editing, moves the cursor
 * or, outside, ends it; or a key, which passes through filterChar() to applyKey(). The state bit
 * Held marks the editing, and draw() follows each change. cursor_ and firstVisible_ are indexes
 * into text_ that must not pass its end; while the field looks on, draw() scrolls to keep the
 * cursor in view.
 */
#include "toolkit/Gui/Gadget/kinds/GadEdit.h"

#include "engine/Utility/streams/ChunkReader.h"
#include "platform/Text.h"
#include "toolkit/Gui/Gadget/GadgetDrawing.h"

#include <cctype>

#include <algorithm>
#include <utility>

namespace toolkit {
namespace {

constexpr char Backspace = '\b';
constexpr char Enter = '\r';
constexpr int AsciiBits = 0x7F;

} // namespace

bool GadEdit::load(engine::ChunkReader& in)
{
    Gadget::load(in);
    inactiveEntry_ = in.readI16();
    activeEntry_ = in.readI16();
    font_ = in.readI16();
    maxLength_ = in.readU16();
    return in.ready();
}

void GadEdit::setText(std::string_view text)
{
    text_ = text.substr(0, maxLength_);
    // The cursor moves only if it lies beyond the new end. firstVisible_ returns to 0 because
    // draw() hands it to substr(), which throws for an index past the end.
    cursor_ = std::min(cursor_, text_.size());
    firstVisible_ = 0;
}

void GadEdit::setColours(int inactive, int active)
{
    inactiveEntry_ = inactive;
    activeEntry_ = active;
}

bool GadEdit::handleInput(const GadgetInput& input, bool inside)
{
    const bool editing = state_.test(GadgetState::Held);
    const char typed = static_cast<char>(input.character & AsciiBits);
    // Enter is obeyed while editing, even if the button is down.
    const bool clicked = input.button0 && !(editing && typed == Enter);

    bool changed = true;
    if (clicked && inside) {
        // Stays set over the further calls of a long press, in which editing is already true.
        replaceOnType_ |= !editing;
        state_.set(GadgetState::Held);
        placeCursor(input.at.x);
    } else if (!editing) {
        release();
        changed = false;
    } else if (clicked) {
        stopEditing();
    } else {
        changed = applyKey(input.scanCode, filterChar(typed));
    }
    if (changed)
        draw();
    return changed;
}

void GadEdit::placeCursor(int x)
{
    const std::string shown = shownText();
    DrawSelectFont(font_);
    int left = bounds_.x + BoxTextIndent - 1;
    for (cursor_ = firstVisible_; cursor_ < shown.size(); ++cursor_) {
        const int width = DrawGlyphWidth(shown[cursor_]);
        // The middle of a glyph decides: with left at 107 and a width of 8, an x of 110 puts the
        // cursor before it and 111 after it.
        if (left + width / 2 > x)
            break;
        left += width;
    }
}

bool GadEdit::applyKey(ScanCode key, char character)
{
    if (character >= ' ' && key != ScanCode::Delete)
        return insert(character);

    if (character == Enter) {
        stopEditing();
        fire();
    } else if (key == ScanCode::Delete || (character == Backspace && cursor_ == 0)) {
        setText({});
    } else if (character == Backspace) {
        text_.erase(--cursor_, 1);
    } else if (key == ScanCode::Home) {
        cursor_ = 0;
    } else if (key == ScanCode::End) {
        cursor_ = text_.size();
    } else if (key == ScanCode::Left && cursor_ > 0) {
        --cursor_;
    } else if (key == ScanCode::Right && cursor_ < text_.size()) {
        ++cursor_;
    } else {
        return false;
    }
    replaceOnType_ = false;
    return true;
}

bool GadEdit::insert(char character)
{
    // The first character after a click replaces the text only if the cursor is at the end: "Bob"
    // becomes "A", but with the cursor after the B it becomes "BAob". The flag is used up either
    // way.
    if (std::exchange(replaceOnType_, false) && cursor_ == text_.size())
        setText({});
    if (text_.size() >= maxLength_)
        return false;

    text_.insert(cursor_++, 1, character);
    // The width is measured with the character in place, so one that does not fit is taken out
    // again.
    if (style_.test(GadgetStyle::MustFit) && textWidthBetween(firstVisible_, text_.size()) > bounds_.width - 6)
        text_.erase(--cursor_, 1);
    return true;
}

void GadEdit::stopEditing()
{
    state_.clear(GadgetState::Held);
    release();
}

char GadEdit::filterChar(char character) const
{
    if (style_.test(GadgetStyle::UpperCase))
        character = static_cast<char>(std::toupper(character));

    // Control characters pass, so that Backspace and Enter work in number fields. The ctype calls
    // need a value that is not negative, which the 7-bit mask in handleInput() ensures.
    const bool numeric = character <= ' ' || std::isdigit(character);
    switch (look_) {
    case EditLook::SignedNumber: return numeric || character == '-' ? character : '\0';
    case EditLook::Number: return numeric ? character : '\0';
    case EditLook::Name:
        return std::isalnum(character) || character == '_' || character == Backspace || character == Enter ? character
                                                                                                           : '\0';
    default: return character;
    }
}

std::string GadEdit::shownText() const
{
    // The result must be as long as text_, since cursor_ and firstVisible_ index it.
    if (look_ == EditLook::Password)
        return std::string(text_.size(), '*');
    return style_.test(GadgetStyle::UpperCase) ? platform::upperCase(text_) : text_;
}

int GadEdit::textWidthBetween(std::size_t start, std::size_t end) const
{
    // start must not pass end, or the unsigned difference wraps.
    return std::max(DrawFontTextWidth(font_, shownText().substr(start, end - start)), 0);
}

void GadEdit::scrollToCursor()
{
    const int room = bounds_.width - 10;
    const std::size_t end = text_.size();
    firstVisible_ = std::min(firstVisible_, cursor_);
    if (textWidthBetween(firstVisible_, end) < room - 2) {
        while (firstVisible_ > 0 && textWidthBetween(firstVisible_ - 1, end) < room)
            --firstVisible_;
    }
    // With a width of 70 the room is 60: ten glyphs of 8 with the cursor at the end hide the first
    // 3, as the other 7 take 56.
    while (firstVisible_ < cursor_ && textWidthBetween(firstVisible_, cursor_) > room)
        ++firstVisible_;
}

void GadEdit::draw()
{
    Gadget::draw();
    const bool on = looksOn();
    if (on)
        scrollToCursor();
    const Rect box = screenBounds();
    GadgetDrawBevel(box, SunkenEdges, on ? colour::Ink : colour::Navy);
    GadgetDrawTextInBox({box.x, box.y, box.width - 2, box.height}, {font_, on ? activeEntry_ : inactiveEntry_},
                        shownText().substr(firstVisible_));
    if (on)
        drawCursor(box);
}

void GadEdit::drawCursor(Rect box) const
{
    const int x = box.x + BoxTextIndent + textWidthBetween(firstVisible_, cursor_);
    DrawBlock({x, box.y + 1, 1, box.height - 2}, colour::White);
}

} // namespace toolkit

/*
 * Splits a marked text into the plain text and the index of its mnemonic, then matches keys
 * against that letter and underlines it.
 */
#include "platform/controls/parts/MarkedText.h"

#include "platform/drawing/TextLines.h"

#include <cctype>

namespace platform {

MarkedText::MarkedText(std::string_view marked)
{
    for (std::size_t at = 0; at < marked.size(); ++at) {
        // The ++at steps over the "&", so the character after it is what gets added. "Save &As"
        // becomes "Save As" with mark 5, while "&&" adds one "&" and marks nothing. An "&" at the
        // very end is kept, and of several marks the last counts.
        if (marked[at] == '&' && at + 1 < marked.size() && marked[at + 1] != ' ' && marked[++at] != '&')
            mark_ = plain_.size();
        plain_ += marked[at];
    }
}

bool MarkedText::answersTo(Key key) const
{
    if (mark_ == std::string::npos)
        return false;
    // The character functions are undefined for negative values, which a plain char may hold.
    const auto letter = static_cast<unsigned char>(plain_[mark_]);
    return std::isalnum(letter) && std::toupper(letter) == static_cast<int>(key);
}

void MarkedText::draw(const Canvas& canvas, Rect box, const TextStyle& style) const
{
    canvas.textBox(plain_, box, style);
    if (mark_ == std::string::npos)
        return;
    const Font& font = style.font;
    const auto lines = breakLines(plain_, font, style.wrap ? box.width : 0);
    int top = box.y + alignedOffset(style.verticalAlign, box.height - heightOfLines(font, std::ssize(lines)));
    for (const std::string_view line : lines) {
        // The lines are views into plain_, so their addresses give their offsets. If the mark lies
        // before this line, the unsigned difference wraps to a huge number and fails the same
        // test.
        if (const std::size_t column = mark_ - (line.data() - plain_.data()); column < line.size()) {
            const int left =
                box.x + alignedOffset(style.align, box.width) + alignedOffset(style.align, -font.width(line));
            const Rect rule{left + font.width(line.substr(0, column)), top + font.ascent() + 1,
                            std::max(3, font.width(line.substr(column, 1)) - 1), 1};
            canvas.clipped(box).tint(rule, style.color, 170);
        }
        top += linePitch(font);
    }
}

std::string MarkedText::escaped(std::string_view text)
{
    std::string result;
    for (const char character : text)
        result.append(character == '&' ? 2 : 1, character);
    return result;
}

} // namespace platform

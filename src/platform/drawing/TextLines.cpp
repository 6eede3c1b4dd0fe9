/*
 * Decodes text character by character and divides it into lines by measured width. `toUtf8()` and
 * the width search both advance through `takeCharacter()`, so a cut never splits a UTF-8 sequence.
 * `breakLines()` separates paragraphs and passes those that are too wide to `wrapParagraph()`. The
 * resulting views own nothing, so the caller's text must outlive them.
 */
#include "platform/drawing/TextLines.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

constexpr char32_t FirstBeyondAscii = 0x80;
constexpr int ContinuationBits = 6;
constexpr unsigned ContinuationMask = (1u << ContinuationBits) - 1;

// This count classifies a UTF-8 byte: 0 is ASCII, 1 a continuation, and 2 to 4 the length of the
// sequence that it starts.
int leadingOnes(char byte)
{
    return std::countl_one(static_cast<std::uint8_t>(byte));
}

/// In bytes, and at least one character.
std::size_t lengthThatFits(std::string_view text, const Font& font, int width)
{
    std::size_t length = 0;
    // `length` is updated only after a pass that did not break, so it stays at the last prefix
    // that fitted. The first character is not measured, which guarantees that wrapping makes
    // progress.
    for (std::string_view rest = text; !rest.empty(); length = text.size() - rest.size()) {
        takeCharacter(rest);
        if (length > 0 && font.width(text.substr(0, text.size() - rest.size())) > width)
            break;
    }
    return length;
}

/// A word that is too long for a line of its own is cut.
void wrapParagraph(std::string_view text, const Font& font, int width, std::vector<std::string_view>& lines)
{
    do {
        std::size_t end = lengthThatFits(text, font, width);
        // The search includes the byte at `end`, so a word that fits exactly stays whole: "ab cd"
        // cut at 2 finds the blank at 2. A blank at 0 is refused, as it would give an empty line.
        if (const std::size_t blank = text.rfind(' ', end); end < text.size() && blank != text.npos && blank > 0)
            end = blank;
        lines.push_back(text.substr(0, end));
        // Blanks at the break are dropped. If nothing else is left, the search returns `npos`, and
        // the minimum turns that into removing the rest.
        text.remove_prefix(std::min(text.find_first_not_of(' ', end), text.size()));
    } while (!text.empty());
}

} // namespace

char32_t takeCharacter(std::string_view& text)
{
    char32_t character = static_cast<std::uint8_t>(text.front());
    std::size_t length = leadingOnes(text.front());
    // The bytes c3 a9 pass: c3 masked with 0x1f is 3, and 3 << 6 | 0x29 is 0xe9. A lone e9 before
    // an ASCII letter fails the test and is taken as that one byte.
    if (length >= 2 && length <= 4 && length <= text.size() &&
        std::ranges::all_of(text.substr(1, length - 1), [](char byte) { return leadingOnes(byte) == 1; })) {
        character &= 0x7fu >> length;
        for (const char byte : text.substr(1, length - 1))
            character = character << ContinuationBits | (byte & ContinuationMask);
    } else {
        length = 1;
    }
    text.remove_prefix(length);
    return character;
}

std::string toUtf8(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t character = takeCharacter(text);
        const std::string_view bytes = before.substr(0, before.size() - text.size());
        // One byte beyond ASCII must have been Latin-1, so it becomes two: e9 turns into c3 a9.
        if (bytes.size() == 1 && character >= FirstBeyondAscii)
            result += {static_cast<char>(0xc0 | character >> ContinuationBits),
                       static_cast<char>(0x80 | (character & ContinuationMask))};
        else
            result += bytes;
    }
    return result;
}

std::vector<std::string_view> breakLines(std::string_view text, const Font& font, int wrapWidth)
{
    std::vector<std::string_view> lines;
    // `<=` lets an empty text, or the end after a final "\n", still yield an empty line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = text.substr(start, end - start);
        if (paragraph.ends_with('\r'))
            paragraph.remove_suffix(1);
        if (wrapWidth > 0 && font.width(paragraph) > wrapWidth)
            wrapParagraph(paragraph, font, wrapWidth, lines);
        else
            lines.push_back(paragraph);
        start = end + 1;
    }
    return lines;
}

int linePitch(const Font& font)
{
    return font.height() + font.lineGap();
}

int heightOfLines(const Font& font, int count)
{
    // No gap follows the last line: three lines of height 12 with gap 2 take 3 * 14 - 2 = 40.
    return count * linePitch(font) - font.lineGap();
}

std::string shortened(std::string_view text, const Font& font, int width)
{
    constexpr std::string_view Ellipsis = "\u2026";
    if (font.width(text) <= width)
        return std::string(text);
    return std::string(text.substr(0, lengthThatFits(text, font, width - font.width(Ellipsis)))).append(Ellipsis);
}

} // namespace platform

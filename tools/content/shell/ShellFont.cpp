/*
 * Builds a small bitmap font for the characters from space to tilde and writes it as a file. Each
 * shape comes from a typeface, or from rows of text in the source that replace it, and is then cut
 * to its ink and painted with a shadow. The constructor does all of this once; measuring and
 * writing only read the glyphs, which are kept in order of their codes.
 */
#include "content/shell/ShellFont.h"

#include "content/fonts/typeface/Typeface.h"

#include <cctype>

namespace content {
namespace {

constexpr int FirstCode = ' ';
constexpr int LastCode = '~';

// Whatever is not 0 counts as ink.
bool isInked(const IndexedImage& glyph, int x)
{
    for (int y = 0; y < glyph.height(); ++y) {
        if (glyph.at(x, y))
            return true;
    }
    return false;
}

/// Paints the ink, and its shadow one pixel down and to the right. At these sizes a face's own spacing is uneven, so a
/// glyph is cut to its ink and given one gap; digits stay equally wide, for the sake of tables.
IndexedImage painted(const IndexedImage& shape, int code, int digitWidth, const Toml& source)
{
    // A shape with ink in columns 2 to 6 ends with left 2 and right 7, thus 5 wide and 6 with its
    // gap. The space has no ink and is left uncut, or nothing but the gap would remain of it.
    int left = 0;
    int right = shape.width();
    while (code != ' ' && left < right && !isInked(shape, left))
        ++left;
    while (code != ' ' && left < right && !isInked(shape, right - 1))
        --right;
    // A narrow digit is centred in the common width: with a digit width of 7, a 1 that is 3 wide
    // is indented by 2 and its glyph is 8 wide. A digit wider than that keeps its own width.
    const int indent = std::isdigit(code) ? std::max(digitWidth - (right - left), 0) / 2 : 0;
    const int width = std::max(right - left, std::isdigit(code) ? digitWidth : 0) + 1;

    IndexedImage glyph(width, shape.height());
    // The shadow goes first so that the ink covers it where they meet. The gap column takes the
    // shadow's extra pixel on the right; at the bottom the loop stops one row early for it.
    for (const auto& [key, offset] : {std::pair{"shadow", 1}, std::pair{"ink", 0}}) {
        const auto value = static_cast<std::uint8_t>(source.integerOr(key, 0));
        for (int y = 0; y + offset < shape.height(); ++y) {
            for (int x = left; x < right; ++x) {
                if (shape.at(x, y))
                    glyph.at(indent + x - left + offset, y + offset) = value;
            }
        }
    }
    return glyph;
}

IndexedImage drawnShape(const Toml& source, int height)
{
    // Rows are parted by single spaces, and the first space tells their width. "#.# .#. #.#" has
    // 11 characters and width 3, so 12 / 4 = 3 rows, and needs a height of at least 4. A drawing
    // without a space is turned down.
    const std::string drawing = source.text();
    const std::size_t width = drawing.find(' ');
    source.expect(width != std::string::npos && (drawing.size() + 1) % (width + 1) == 0 &&
                      (drawing.size() + 1) / (width + 1) < static_cast<std::size_t>(height),
                  "rows that are equally long, and leave a row for the shadow");
    IndexedImage shape(static_cast<int>(width), height);
    for (std::size_t place = 0; place < drawing.size(); ++place) {
        // Each row takes width + 1 characters with its space, so the remainder is the column and
        // the quotient the row.
        if (drawing[place] == '#')
            shape.at(static_cast<int>(place % (width + 1)), static_cast<int>(place / (width + 1))) = 1;
    }
    return shape;
}

} // namespace

// The height goes into one byte of the file, hence its upper limit.
ShellFont::ShellFont(const Toml& source) : height_(source["height"].integer(1, UINT8_MAX))
{
    source.allowOnly({"face", "size", "height", "baseline", "ink", "shadow", "drawn"});
    const Typeface face(source["face"].text(), source["size"].integer(1, UINT8_MAX));
    const auto shapeOf = [&](int code) {
        const std::string key(1, static_cast<char>(code));
        // A drawn shape wins over the face's own glyph.
        if (source.has("drawn") && source["drawn"].has(key))
            return drawnShape(source["drawn"][key], height_);
        return face.glyph(code, height_, source["baseline"].integer(1, height_));
    };
    // The 0 sets the width for all digits. It is painted once with no width to keep to, and its
    // gap is taken off, since painted adds that again.
    const int digitWidth = painted(shapeOf('0'), '0', 0, source).width() - 1;
    // Glyphs are stored without holes, so a character's place is its code less FirstCode; widthOf
    // relies on this.
    for (int code = FirstCode; code <= LastCode; ++code)
        glyphs_.push_back(painted(shapeOf(code), code, digitWidth, source));
}

// Counts the gap after the last character too. Characters that the font lacks add nothing.
int ShellFont::widthOf(std::string_view text) const
{
    int width = 0;
    for (const char code : text) {
        if (code >= FirstCode && code <= LastCode)
            width += glyphs_[code - FirstCode].width();
    }
    return width;
}

Bytes ShellFont::file() const
{
    constexpr int ProportionalBytes = 3;
    constexpr int HeaderSize = 17;

    ByteWriter offsets;
    ByteWriter widths;
    ByteWriter bitmaps;
    for (const IndexedImage& glyph : glyphs_) {
        // Only the start of each glyph has to fit in 16 bits; the last one may run past that.
        require(bitmaps.size() <= UINT16_MAX, "a font of at most 64K");
        offsets.u16(static_cast<int>(bitmaps.size()));
        widths.u8(glyph.width());
        bitmaps.bytes(glyph.pixels());
    }

    const int count = static_cast<int>(glyphs_.size());
    ByteWriter out;
    out.tag("FNX:");
    // Four bytes of tag, these seven and three 16-bit places make up the 17 of the header.
    for (const int field : {ProportionalBytes, 0, 0, height_, height_ - 1, FirstCode, count})
        out.u8(field);
    // Places count from the start of the file. With 95 glyphs the offsets lie at 17, the widths at
    // 17 + 190 = 207 and the bitmaps at 17 + 285 = 302.
    for (const int table : {0, 2 * count, 3 * count})
        out.u16(HeaderSize + table);
    for (const ByteWriter* part : {&offsets, &widths, &bitmaps})
        out.bytes(part->data());
    return out.take();
}

} // namespace content

/*
 * Unpacks a font file into one image per character, a byte a pixel, and answers look-ups and
 * widths from that table. The header is read first, since it tells where the widths, offsets and
 * bitmaps lie. Read errors are left to the reader to remember, and decode tests them once at the
 * end, so a font is returned whole or not at all.
 */
#include "toolkit/Vm/drawing/FnxFont.h"

namespace toolkit {
namespace {

struct Header {
    bool proportional = false;
    bool bytePerPixel = false;
    int fixedWidth = 0;
    int height = 0;
    std::size_t firstCode = 0;
    std::size_t count = 0;
    std::size_t offsetTable = 0;
    std::size_t widthTable = 0;
    std::size_t bitmaps = 0;
};

Header readHeader(platform::ByteReader& in)
{
    if (!in.matches("FNX:"))
        in.fail();
    Header header;
    const int layout = in.u8();
    // The layout number carries two facts: 1 is proportional, 2 has a byte per pixel, and 3 is
    // both.
    header.proportional = layout % 2 == 1;
    header.bytePerPixel = layout >= 2;
    in.skip(1);
    header.fixedWidth = in.u8();
    header.height = in.u8();
    in.skip(1); // the underline's row
    header.firstCode = in.u8();
    header.count = in.u8();
    header.offsetTable = in.u16();
    header.widthTable = in.u16();
    header.bitmaps = in.u16();
    return header;
}

FnxFont::Glyph readGlyph(platform::ByteReader& in, const Header& header, std::size_t index)
{
    in.seek(header.widthTable + index);
    const int measure = in.u8();
    const int width = header.proportional ? measure : header.fixedWidth;
    // Rows of single bits are padded to whole bytes: a width of 9 takes (9 + 7) / 8 = 2.
    const std::size_t rowLength = header.bytePerPixel ? width : (width + 7) / 8;

    // Fixed-width glyphs lie at equal distances: with 10 rows of 2 bytes, glyph 3 starts at 60.
    // Proportional ones replace this with an offset from the table.
    std::size_t offset = index * header.height * rowLength;
    if (header.proportional) {
        in.seek(header.offsetTable + 2 * index);
        offset = in.u16();
    }
    in.seek(header.bitmaps + offset);

    FnxFont::Glyph glyph{measure, {{width, header.height}, {}}};
    for (int y = 0; y < header.height; ++y) {
        const platform::ByteView row = in.bytes(rowLength);
        // The highest bit is the leftmost pixel, so x = 10 reads bit 5 of byte 1. The test of ok()
        // keeps the loop off a row that could not be read.
        for (int x = 0; x < width && in.ok(); ++x)
            glyph.image.pixels.push_back(header.bytePerPixel ? row[x] : row[x / 8] >> (7 - x % 8) & 1);
    }
    return glyph;
}

} // namespace

std::optional<FnxFont> FnxFont::decode(platform::ByteView file)
{
    platform::ByteReader in(file);
    const Header header = readHeader(in);
    FnxFont font;
    font.height_ = header.height;
    font.firstCode_ = header.firstCode;
    for (std::size_t index = 0; index < header.count; ++index)
        font.glyphs_.push_back(readGlyph(in, header, index));
    return in.ok() ? std::optional(std::move(font)) : std::nullopt;
}

const FnxFont::Glyph* FnxFont::glyph(char character) const
{
    // A code below firstCode_ wraps round to a huge index, so the one comparison covers both ends.
    // Without the cast, codes from 128 up could be negative.
    const std::size_t index = static_cast<std::uint8_t>(character) - firstCode_;
    return index < glyphs_.size() ? &glyphs_[index] : nullptr;
}

int FnxFont::textWidth(std::string_view text) const
{
    int width = 0;
    for (const char character : text) {
        if (const Glyph* found = glyph(character))
            width += found->measure;
    }
    return width;
}

} // namespace toolkit

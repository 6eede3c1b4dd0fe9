/*
 * Writes a font as one "FNT:" chunk: a head, then tables of bitmap offsets and widths by character
 * code, then the bitmaps. All tables are built first, because the head holds their positions.
 */
#include "content/formats/FontFile.h"

#include "content/formats/Chunks.h"

namespace content {
namespace {

void writeBits(ByteWriter& out, const IndexedImage& glyph)
{
    for (int y = 0; y < glyph.height(); ++y) {
        for (int left = 0; left < glyph.width(); left += 8) {
            // The leftmost pixel goes into the top bit and each row fills whole bytes: a row of
            // 10110 is written as 10110000. A glyph of width 0 writes nothing.
            int bits = 0;
            for (int x = left; x < left + 8; ++x)
                bits = bits << 1 | (glyph.contains(x, y) && glyph.at(x, y) != 0);
            out.u8(bits);
        }
    }
}

} // namespace

Bytes fontFile(const Font& font)
{
    constexpr int HeadSize = 18;
    constexpr int ProportionalBits = 1;
    require(!font.glyphs.empty(), "glyphs in a font");
    const int first = font.glyphs.begin()->first;
    // The tables have no gaps. With glyphs for 65 and 67 only, `count` is 3, and 66 gets width 0
    // and the same offset as 67.
    const int count = font.glyphs.rbegin()->first - first + 1;
    require(first > 0 && first + count <= 256, "character codes of 1..255 in a font");

    ByteWriter offsets;
    ByteWriter widths;
    ByteWriter bitmaps;
    for (int code = first; code < first + count; ++code) {
        const IndexedImage glyph = font.glyphs.contains(code) ? font.glyphs.at(code) : IndexedImage(0, font.height);
        require(glyph.height() == font.height && glyph.width() <= UINT8_MAX,
                "glyphs as high as their font, and under 256 wide");
        offsets.u16(std::ssize(bitmaps.data()));
        widths.u8(glyph.width());
        writeBits(bitmaps, glyph);
    }

    ByteWriter head;
    // Positions count from the start of the head, which has three 4-byte and six 1-byte fields, 18
    // bytes in all. With 3 codes the tables start at 18, 24 and 27.
    head.u32(HeadSize);
    head.u32(HeadSize + std::ssize(offsets.data()));
    head.u32(HeadSize + std::ssize(offsets.data()) + count);
    head.u8(ProportionalBits);
    head.u8(font.underlineRow);
    head.u8(first);
    head.u8(count);
    head.u8(0); // no fixed width
    head.u8(font.height);

    Bytes file = chunk("FNT:", joined({head.take(), offsets.take(), widths.take(), bitmaps.take()}));
    // This limit also keeps every bitmap offset within its 16 bits.
    require(file.size() <= UINT16_MAX, "a font of under 64 KB");
    return file;
}

} // namespace content

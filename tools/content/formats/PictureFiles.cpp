/*
 * Turns palettes and 256-colour pictures into the bytes of several file formats. Each writer
 * gathers its output in a ByteWriter and hands it back whole, and nothing is kept between calls.
 * The BMP and PCX writers take their rows from paddedRow, which fills them out to the length the
 * format wants, while scxFile cuts the unpadded pixels into strips. writeDibHeader stands apart
 * from bmpFile so that a movie can use it with its own pixel coding.
 */
#include "content/formats/PictureFiles.h"

#include "content/formats/Chunks.h"
#include "content/formats/Compression.h"
#include "engine/Graphics/LoadScx.h"

namespace content {
namespace {

constexpr int Entries = 256;

void writeRgb(ByteWriter& out, Colour colour)
{
    out.u8(colour.red);
    out.u8(colour.green);
    out.u8(colour.blue);
}

// The added bytes are 0. `length` must be at least the picture's width, or the resize would cut
// pixels off.
Bytes paddedRow(const IndexedImage& picture, int y, int length)
{
    const auto pixels = picture.pixels().subspan(static_cast<std::size_t>(y) * picture.width(), picture.width());
    Bytes row(pixels.begin(), pixels.end());
    row.resize(length);
    return row;
}

void writePcxRow(ByteWriter& out, ByteView row)
{
    constexpr std::uint8_t RunMark = 0xC0;
    constexpr std::size_t LongestRun = 63;
    for (std::size_t x = 0, run = 0; x < row.size(); x += run) {
        for (run = 1; run < LongestRun && x + run < row.size() && row[x + run] == row[x];)
            ++run;
        // A byte with both top bits set reads as a count, so a pixel of 0xC0 or more needs a count
        // before it even when it stands alone. The pixels 5, 5, 5, 0xC8 become C3 05 C1 C8.
        if (run > 1 || row[x] >= RunMark)
            out.u8(RunMark | static_cast<int>(run));
        out.u8(row[x]);
    }
}

constexpr int InfoSize = 40;

// Rows of a DIB fill whole groups of four bytes: 5 pixels take 8 bytes, and 8 pixels stay at 8.
int dibRowLength(const IndexedImage& picture)
{
    return (picture.width() + 3) & ~3;
}

} // namespace

Bytes paletteFile(const ColourTable& colours)
{
    ByteWriter out;
    for (const Colour colour : colours)
        writeRgb(out, colour);
    return nestedChunk("PAL:", {chunk("VGA:", out.data())});
}

Bytes scxFile(const IndexedImage& picture)
{
    ByteWriter out;
    out.i32(picture.width());
    out.i32(picture.height());
    for (ByteView rest = picture.pixels(); !rest.empty();) {
        const ByteView strip =
            rest.first(std::min<std::size_t>(rest.size(), std::size_t{engine::ScxStripRows} * picture.width()));
        const Bytes packed = crushed(strip);
        const bool smaller = packed.size() < strip.size();
        // A length of 0 marks a strip stored as it is. One that crushing leaves at the same size
        // is stored that way too.
        out.u32(smaller ? std::ssize(packed) : 0);
        out.bytes(smaller ? ByteView(packed) : strip);
        rest = rest.subspan(strip.size());
    }
    return chunk("SCR:", out.data());
}

Bytes riffPaletteFile(const ColourTable& colours)
{
    constexpr int Version = 0x300;
    constexpr int DataSize = 4 + 4 * Entries;
    ByteWriter out;
    out.tag("RIFF");
    // The 12 bytes are "PAL ", "data" and the data's own length, so the RIFF size is 12 + 1028 =
    // 1040.
    out.u32(12 + DataSize);
    out.tag("PAL data");
    out.u32(DataSize);
    out.u16(Version);
    out.u16(Entries);
    for (const Colour colour : colours) {
        writeRgb(out, colour);
        out.u8(0);
    }
    return out.take();
}

void writeDibHeader(ByteWriter& out, const IndexedImage& picture, const ColourTable& colours, DibCoding coding)
{
    out.u32(InfoSize);
    out.i32(picture.width());
    out.i32(picture.height());
    out.u16(1); // planes
    out.u16(8); // bits a pixel
    out.u32(static_cast<int>(coding));
    out.u32(dibRowLength(picture) * picture.height());
    out.zeros(8); // no resolution
    out.u32(Entries);
    out.u32(0); // every colour matters

    // Little-endian order puts blue first in the file, then green, red and a 0.
    for (const Colour colour : colours)
        out.u32(colour.red << 16 | colour.green << 8 | colour.blue);
}

Bytes bmpFile(const IndexedImage& picture, const ColourTable& colours)
{
    constexpr int FileHeadSize = 14;
    constexpr int PixelsStart = FileHeadSize + InfoSize + 4 * Entries;
    const int rowLength = dibRowLength(picture);
    const int pixelBytes = rowLength * picture.height();

    ByteWriter out;
    out.tag("BM");
    out.u32(PixelsStart + pixelBytes);
    out.u32(0);
    out.u32(PixelsStart);

    writeDibHeader(out, picture, colours, DibCoding::Plain);
    // A positive height in the header means that the bottom row comes first.
    for (int y = picture.height() - 1; y >= 0; --y)
        out.bytes(paddedRow(picture, y, rowLength));
    return out.take();
}

Bytes pcxFile(const IndexedImage& picture, const ColourTable& colours)
{
    constexpr int Signature = 10;
    constexpr int Version = 5;
    constexpr int DotsPerInch = 96;
    constexpr int HeadSize = 128;
    constexpr int ColoursFollow = 12;
    const int rowLength = (picture.width() + 1) & ~1;

    ByteWriter out;
    out.u8(Signature);
    out.u8(Version);
    out.u8(1);    // run-length coded
    out.u8(8);    // bits a pixel
    out.zeros(4); // left and top
    // The header holds the last column and row, counted from 0, not the width and height.
    out.u16(picture.width() - 1);
    out.u16(picture.height() - 1);
    out.u16(DotsPerInch);
    out.u16(DotsPerInch);
    out.zeros(16 * 3 + 1); // the palette of a 16-colour picture, and a spare byte
    out.u8(1);             // planes
    out.u16(rowLength);
    out.u16(1); // in colour
    out.padTo(HeadSize);

    for (int y = 0; y < picture.height(); ++y)
        writePcxRow(out, paddedRow(picture, y, rowLength));
    out.u8(ColoursFollow);
    for (const Colour colour : colours)
        writeRgb(out, colour);
    return out.take();
}

} // namespace content

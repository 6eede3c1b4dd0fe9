/*
 * Decodes device-independent bitmaps into pictures. DibFile::read() finds the header and the pixel
 * bytes, and the header then unpacks those bytes into a Bitmap or an Image. Plain rows and
 * run-length codes have a decoder each, and both turn stored rows into rows counted from the top.
 * Running out of bytes is noticed through the reader's ok() and reported as failure, though pixels
 * decoded before that stay in the bitmap that was passed in.
 */
#include "platform/drawing/Dib.h"

#include "platform/drawing/Pixels.h"

namespace platform {
namespace {

constexpr std::uint32_t OldHeaderSize = 12;
constexpr std::uint32_t HeaderSize = 40;
// Limits both sides, which also keeps the bits of a row within an int, even with the largest
// 16-bit depth.
constexpr int LongestSide = 8192;
constexpr int TrueColorBits = 24;

/// What follows a run of no pixels. Any other value counts the pixels that follow as they are.
enum Escape { EndOfRow, EndOfPicture, Skip };

Color readColor(ByteReader& in)
{
    // Stored as blue, green, red, so the first two must be read before the colour can be built.
    const std::uint8_t blue = in.u8();
    const std::uint8_t green = in.u8();
    return {in.u8(), green, blue};
}

/// The leftmost pixel is in a byte's highest bits.
std::uint8_t packedPixel(ByteView packed, int index, int bits)
{
    // With 4 bits, the byte 0xab gives 0xa for index 0 (shifted by 4) and 0xb for index 1 (shifted
    // by 0).
    const int bit = index * bits;
    return static_cast<std::uint8_t>(packed[bit / 8] >> (8 - bits - bit % 8) & ((1 << bits) - 1));
}

int rowAt(const DibHeader& header, int storedRow)
{
    return header.order == RowOrder::BottomUp ? header.size.height - 1 - storedRow : storedRow;
}

/// Calls `take` with the number and the bytes of each row.
template <class Take>
bool readRows(const DibHeader& header, ByteView pixels, Take take)
{
    ByteReader in(pixels);
    for (int row = 0; row < header.size.height; ++row) {
        // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits and take 12 bytes.
        const ByteView packed = in.bytes((header.size.width * header.bitsPerPixel + 31) / 32 * 4);
        if (!in.ok())
            return false;
        take(rowAt(header, row), packed);
    }
    return true;
}

// Codes come in pairs of bytes: a count and a pixel value, or 0 and an escape. `at` counts rows as
// stored. Rows are found by the header's size, so `into` must be at least as large.
bool unpackRuns(const DibHeader& header, ByteView pixels, Bitmap& into)
{
    const int bits = header.bitsPerPixel;
    Point at;
    const auto put = [&](std::uint8_t pixel) {
        // Pixels past the right edge are dropped, so a run that is too long neither writes outside
        // nor wraps into the next row.
        if (Rect::of(header.size).contains(at))
            into.row(rowAt(header, at.y))[at.x++] = pixel;
    };

    ByteReader in(pixels);
    while (in.ok() && at.y < header.size.height) {
        const int count = in.u8();
        const std::array value = {in.u8()};
        if (count > 0) {
            // A 4-bit run alternates between the two halves of its byte: count 5 with 0x12 gives
            // 1, 2, 1, 2, 1.
            for (int i = 0; i < count; ++i)
                put(packedPixel(value, i % (8 / bits), bits));
        } else if (value[0] == EndOfRow) {
            at = {0, at.y + 1};
        } else if (value[0] == EndOfPicture) {
            break;
        } else if (value[0] == Skip) {
            // Moves on without writing, so the old pixels show through.
            at.x = std::min(at.x + in.u8(), header.size.width);
            at.y += in.u8();
        } else {
            // Literal pixels are padded to two bytes: 5 pixels of 4 bits take 4 bytes.
            const ByteView packed = in.bytes((value[0] * bits + 15) / 16 * 2);
            for (int i = 0; in.ok() && i < value[0]; ++i)
                put(packedPixel(packed, i, bits));
        }
    }
    return in.ok();
}

} // namespace

std::optional<DibHeader> DibHeader::read(ByteReader& in)
{
    const std::uint32_t headerSize = in.u32();
    const bool isOld = headerSize == OldHeaderSize;
    // The old form has unsigned 16-bit sides. In the newer one they are signed, and a negative
    // height marks rows stored from the top.
    const int width = isOld ? in.u16() : in.i32();
    const int height = isOld ? in.u16() : in.i32();
    in.u16(); // Planes.
    DibHeader header{.bitsPerPixel = in.u16()};
    std::uint32_t colorCount = 0;
    if (!isOld) {
        header.compression = static_cast<Compression>(in.u32());
        in.skip(12); // The size of the pixels and the resolution.
        colorCount = in.u32();
        in.u32(); // How many of the colours matter.
    }
    // A count of 0 stands for the full table, such as 16 colours for 4 bits.
    if (colorCount == 0 && header.bitsPerPixel <= 8)
        colorCount = 1u << header.bitsPerPixel;
    // Checked before the sizes are used: the height must have a bounded magnitude for std::abs,
    // and the colours must fit a ColorTable when blankBitmap() copies them.
    if ((!isOld && headerSize != HeaderSize) || width <= 0 || width > LongestSide || height == 0 ||
        height < -LongestSide || height > LongestSide || colorCount > std::tuple_size_v<ColorTable>)
        return std::nullopt;

    header.size = {width, std::abs(height)};
    header.order = height < 0 ? RowOrder::TopDown : RowOrder::BottomUp;
    while (header.colors.size() < colorCount) {
        header.colors.push_back(readColor(in));
        // Entries take three bytes in the old form and four in the newer.
        in.skip(isOld ? 0 : 1);
    }
    return in.ok() ? std::optional(header) : std::nullopt;
}

Bitmap DibHeader::blankBitmap() const
{
    // Always stored from the top, whatever the header's order, because unpacking addresses rows by
    // their place in the picture. Entries beyond the header's colours stay black.
    Bitmap bitmap(size);
    std::ranges::copy(colors, bitmap.colors().begin());
    return bitmap;
}

bool DibHeader::unpack(ByteView pixels, Bitmap& into) const
{
    if (isCompressed()) {
        // Each run-length form goes with one depth. Unknown compression values survive reading the
        // header and are refused here.
        const bool isKnown = (compression == Compression::RunLength8 && bitsPerPixel == 8) ||
                             (compression == Compression::RunLength4 && bitsPerPixel == 4);
        return isKnown && unpackRuns(*this, pixels, into);
    }
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8)
        return false;
    return readRows(*this, pixels, [&](int y, ByteView packed) {
        for (int x = 0; x < size.width; ++x)
            into.row(y)[x] = packedPixel(packed, x, bitsPerPixel);
    });
}

Image DibHeader::image(ByteView pixels) const
{
    // Everything but plain 24-bit pixels goes through a bitmap and its colour table; depths that
    // unpack() refuses end as an empty image.
    if (bitsPerPixel != TrueColorBits || isCompressed()) {
        Bitmap bitmap = blankBitmap();
        return unpack(pixels, bitmap) ? Image(bitmap) : Image();
    }
    Image image(size);
    const bool isWhole = readRows(*this, pixels, [&](int y, ByteView packed) {
        // A reader for each row leaves the padding at its end unread.
        ByteReader row(packed);
        std::generate_n(image.row(y), size.width, [&] { return pixelOf(readColor(row)); });
    });
    return isWhole ? image : Image();
}

std::optional<DibFile> DibFile::read(ByteView file)
{
    ByteReader in(file);
    std::optional<std::uint32_t> pixelOffset;
    if (textOf(file).starts_with("BM")) {
        in.skip(10); // The tag, the file's size and two unused fields.
        pixelOffset = in.u32();
    }
    std::optional<DibHeader> header = DibHeader::read(in);
    if (!header)
        return std::nullopt;
    // The file header says where the pixels start, which may be after a gap. Without it they
    // follow the colour table directly.
    if (pixelOffset)
        in.seek(*pixelOffset);
    return DibFile{std::move(*header), in.bytes(in.remaining())};
}

} // namespace platform

/*
 * Loads 8-bit BMP files into a bitmap with its own palette, lays one picture over another and
 * draws the result. Drawing first puts the middle of the picture's palette into the shared one,
 * then hands the pixels to the canvas.
 */
#include "modules/quickplay/pictures/Dib.h"

#include "libraries/palette/Tintbox.h"
#include "platform/drawing/Dib.h"

namespace clubhouse {

using namespace platform;

namespace {

constexpr std::size_t FirstSharedEntry = 16;
constexpr std::size_t SharedEntryCount = 224;

void keepSystemColours(ColorTable& palette)
{
    const ColorTable& fixed = Palette::systemColors();
    std::copy_n(fixed.begin(), tintbox::FirstOwnEntry, palette.begin());
    // The reverse iterators run down from the last entry, so the upper colours keep their own
    // indexes.
    std::copy_n(fixed.rbegin(), tintbox::FirstOwnEntry, palette.rbegin());
}

} // namespace

Dib::Dib(Size size, const ColorTable& palette) : bitmap_(size)
{
    bitmap_.colors() = palette;
}

Dib Dib::fromBmpFile(ByteView file)
{
    const std::optional<DibFile> bmp = textOf(file).starts_with("BM") ? DibFile::read(file) : std::nullopt;
    // The product is taken in 64 bits, so that a large width and height cannot wrap round and pass
    // as small.
    if (!bmp || bmp->header.bitsPerPixel != 8 || bmp->header.isCompressed() ||
        std::int64_t{bmp->header.size.width} * bmp->header.size.height > std::ssize(bmp->pixels))
        return {};
    Dib picture;
    picture.bitmap_ = bmp->header.blankBitmap();
    if (!bmp->header.unpack(bmp->pixels, picture.bitmap_))
        return {};
    keepSystemColours(picture.palette());
    return picture;
}

void Dib::realizePalette() const
{
    const ColorTable& own = bitmap_.colors();
    const auto end = own.begin() + FirstSharedEntry + SharedEntryCount;
    // Sends the entries between key colours as separate runs: with the key at entry 20, these are
    // 16..19 and 21..239. When no further key is found, `run` ends one past `end`, which is why
    // the test is `<`.
    for (auto run = own.begin() + FirstSharedEntry; run < end;) {
        const auto key = std::find(run, end, KeyColour);
        if (key != run)
            tintbox::palSetColors(static_cast<unsigned>(run - own.begin()), {run, key});
        run = key + 1;
    }
}

void Dib::draw(const Canvas& canvas, Point at) const
{
    if (empty())
        return;
    realizePalette();
    canvas.draw(bitmap_, at);
}

void Dib::blitKeyed(const Dib& source, Point at)
{
    // With `at.x` = -3, x starts at 0 and reads source column 3. Pixel numbers are copied as they
    // are, so both pictures must mean the same colours by them.
    const Rect area = Rect::at(at, source.size()).intersected(Rect::of(size()));
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x)
            if (const std::uint8_t pixel = source.bitmap_.row(y - at.y)[x - at.x]; pixel != 0)
                bitmap_.row(y)[x] = pixel;
}

} // namespace clubhouse

/*
 * Makes, converts, crops and rescales pictures held as one vector of pixels, row after row without
 * gaps. The sized constructor does the allocation and the others that take a size or bitmap
 * delegate to it, so size and vector agree. That layout lets libpng and the row copies work
 * directly on `row()`. An unreadable PNG becomes an empty image and a failed save becomes false.
 */
#include "platform/drawing/Image.h"

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Pixels.h"

#include <png.h>

#include <algorithm>

namespace platform {
namespace {

/// A damaged file must not make us ask for gigabytes.
constexpr png_uint_32 LargestPngSide = 8192;

/// Transparent pixels lend no colour to the mean.
Image::Pixel meanOf(const Image& image, Rect area)
{
    // An opaque white pixel adds 255 * 255 = 65025 to each sum, so 32 bits would overflow after
    // about 33000 of them.
    std::int64_t red = 0, green = 0, blue = 0, weight = 0;
    for (int y = area.y; y < area.bottom(); ++y)
        for (const Image::Pixel pixel : std::span(image.row(y) + area.x, area.width)) {
            const Color color = Color::hex(pixel);
            const int opacity = opacityOf(pixel);
            red += color.red * opacity;
            green += color.green * opacity;
            blue += color.blue * opacity;
            weight += opacity;
        }
    if (weight == 0)
        return 0;
    // Colour is divided by the summed opacity, but opacity by the area. An opaque red pixel beside
    // a transparent one gives full red at opacity 255 / 2 = 127.
    const auto mean = [weight](std::int64_t sum) { return static_cast<std::uint8_t>(sum / weight); };
    return pixelOf({mean(red), mean(green), mean(blue)}, static_cast<int>(weight / (area.width * area.height)));
}

} // namespace

Image::Image(Size size)
{
    // Leaves before `size_` is set, so an image without pixels keeps its default size and never
    // claims rows that it lacks.
    if (Rect::of(size).empty())
        return;
    size_ = size;
    pixels_.resize(static_cast<std::size_t>(size.width) * size.height);
}

Image::Image(Size size, Color fill) : Image(size)
{
    std::ranges::fill(pixels_, pixelOf(fill));
}

Image::Image(const BitmapView& bitmap, std::optional<std::uint8_t> transparentIndex) : Image(bitmap.size)
{
    const ColorTable& colors = bitmap.colors ? *bitmap.colors : Palette::screen().colors();
    for (int y = 0; y < height(); ++y)
        std::ranges::transform(std::span(bitmap.topRow + y * bitmap.pitch, width()), row(y), [&](std::uint8_t index) {
            // An unset `transparentIndex` equals no index, so by default every pixel is opaque.
            // Colours are looked up now; later palette changes do not reach the image.
            return index == transparentIndex ? 0 : pixelOf(colors[index]);
        });
}

Image Image::fromPng(std::span<const std::uint8_t> file)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()))
        return {};
    // Checked before anything is allocated for the pixels. The reader's state has to be freed
    // here, since `png_image_finish_read`, which otherwise frees it, is not reached.
    if (png.width > LargestPngSide || png.height > LargestPngSide) {
        png_image_free(&png);
        return {};
    }
    // On a little-endian machine the bytes 33 22 11 ff read as the pixel 0xff112233, so no
    // conversion is needed.
    png.format = PNG_FORMAT_BGRA;
    Image image(Size{static_cast<int>(png.width), static_cast<int>(png.height)});
    return png_image_finish_read(&png, nullptr, image.row(0), 0, nullptr) ? image : Image();
}

bool Image::savePng(const std::string& path) const
{
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width()),
                  .height = static_cast<png_uint_32>(height()),
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    return !empty() && png_image_write_to_file(&png, path.c_str(), 0, row(0), 0, nullptr);
}

Image Image::cropped(Rect area) const
{
    // Clipping comes first, so the rows copied below lie inside the source.
    area = area.intersected(Rect::of(size_));
    Image part(area.size());
    for (int y = 0; y < area.height; ++y)
        std::copy_n(row(area.y + y) + area.x, area.width, part.row(y));
    return part;
}

Image Image::scaled(Size size) const
{
    Image result(size);
    if (empty())
        return result;
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x) {
            // Shrinking 5 columns to 2 gives the spans 0..2 and 2..5, without gap or overlap.
            // Enlarging 2 to 4 would give empty spans, so `right` and `bottom` are kept at least
            // one past the start, and source pixels repeat.
            const int left = x * width() / size.width;
            const int top = y * height() / size.height;
            const int right = std::max(left + 1, (x + 1) * width() / size.width);
            const int bottom = std::max(top + 1, (y + 1) * height() / size.height);
            result.row(y)[x] = meanOf(*this, Rect::fromEdges(left, top, right, bottom));
        }
    return result;
}

} // namespace platform

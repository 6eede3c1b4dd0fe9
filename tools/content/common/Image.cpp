/*
 * Blends, averages and rescales true-colour pixels. Blending and shrinking both go through
 * WeightedSum, which weighs each colour by its alpha and then divides the weight out again, so
 * results stay unmultiplied. Cropping and scaling return new pictures, while draw() changes its
 * own in place.
 */
#include "content/common/Image.h"

#include "content/common/Build.h"
#include "content/common/Toml.h"

#include <png.h>

#include <charconv>
#include <cmath>

namespace content {
namespace {

/// Adds colours up by weight, so that a clear pixel lends no tint to its neighbours.
struct WeightedSum {
    void add(Colour colour, int weight)
    {
        red += colour.red * weight;
        green += colour.green * weight;
        blue += colour.blue * weight;
        total += weight;
    }

    Colour average(int alpha) const
    {
        // Nothing but wholly clear pixels were added; returning here also avoids a division by
        // zero.
        if (total == 0)
            return Clear;
        // Half the total is added to round to the nearest: a sum of 5 over 2 gives 3.
        const auto part = [&](int sum) { return static_cast<std::uint8_t>((sum + total / 2) / total); };
        return {part(red), part(green), part(blue), static_cast<std::uint8_t>(alpha)};
    }

    int red = 0;
    int green = 0;
    int blue = 0;
    int total = 0;
};

Colour over(Colour top, Colour bottom)
{
    WeightedSum sum;
    // The weights are alphas scaled by 255. A top alpha of 128 over an opaque bottom weighs 32640
    // against 32385, and the total of 65025 comes back as alpha 255.
    sum.add(top, top.alpha * 255);
    sum.add(bottom, bottom.alpha * (255 - top.alpha));
    return sum.average((sum.total + 127) / 255);
}

} // namespace

Colour colourOf(const Toml& value)
{
    const std::string text = value.text();
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // from_chars stops at the first character that is not a hex digit, so reaching the end proves
    // that all six are.
    value.expect(text.size() == 7 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgb, 16).ptr == end,
                 "a colour such as \"#c8322b\"");
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

Colour mix(Colour a, Colour b, double amount)
{
    const auto part = [&](int from, int to) {
        // An amount outside 0 to 1 overshoots, so the clamp must come before the cast, which would
        // wrap.
        return static_cast<std::uint8_t>(std::clamp(std::lround(from + (to - from) * amount), 0L, 255L));
    };
    return {part(a.red, b.red), part(a.green, b.green), part(a.blue, b.blue), part(a.alpha, b.alpha)};
}

Image::Image(const IndexedImage& indexes, const ColourTable& palette, bool zeroIsClear)
    : Image(indexes.width(), indexes.height())
{
    std::ranges::transform(indexes.pixels(), pixels().begin(),
                           [&](std::uint8_t index) { return index == 0 && zeroIsClear ? Clear : palette[index]; });
}

void Image::draw(const Image& other, int x, int y)
{
    for (int row = 0; row < other.height(); ++row) {
        for (int column = 0; column < other.width(); ++column) {
            if (contains(x + column, y + row))
                at(x + column, y + row) = over(other.at(column, row), at(x + column, y + row));
        }
    }
}

Image Image::cropped(int x, int y, int width, int height) const
{
    Image part(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (contains(x + column, y + row))
                part.at(column, row) = at(x + column, y + row);
        }
    }
    return part;
}

Image Image::reduced(int factor) const
{
    // Left-over rows and columns are dropped: a width of 10 at factor 4 gives 2, and the last 2
    // columns are not read.
    Image small(width() / factor, height() / factor);
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            WeightedSum sum;
            for (int i = 0; i < factor * factor; ++i) {
                const Colour colour = at(x * factor + i % factor, y * factor + i / factor);
                sum.add(colour, colour.alpha);
            }
            // The alpha rounds down: two opaque and two clear pixels give 510 / 4 = 127.
            small.at(x, y) = sum.average(sum.total / (factor * factor));
        }
    }
    return small;
}

Image Image::enlarged(int factor) const
{
    Image large(width() * factor, height() * factor);
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x)
            large.at(x, y) = at(x / factor, y / factor);
    }
    return large;
}

void Image::savePng(const std::string& path) const
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width();
    png.height = height();
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // The zero stride tells libpng that rows are packed without gaps, as Grid keeps them. A result
    // of 0 means failure and becomes an Error.
    require(png_image_write_to_file(&png, path.c_str(), 0, pixels().data(), 0, nullptr) != 0,
            path + ": cannot be written");
}

} // namespace content

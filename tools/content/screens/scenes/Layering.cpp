/*
 * Paints one image onto another with scale, turn and opacity, and gives a figure a lit edge.
 * layOver walks the picture's pixels rather than the layer's: it turns each one back into a place
 * in the layer, which between blends from the four pixels around it, so no holes open up when a
 * layer grows or turns. Strong shrinking is first done by halving the layer. backlit stands apart
 * from this; it returns a changed copy of the figure and leaves the painting to its caller.
 */
#include "content/screens/scenes/Layering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {
namespace {

/// The colour is multiplied by the cover.
struct Sample {
    double red = 0;
    double green = 0;
    double blue = 0;
    double cover = 0;
};

// Weighs the four pixels around a place by nearness: at x = 2.25 column 2 counts 0.75 and column 3
// counts 0.25. Neighbours that are clear or outside the image add neither colour nor cover, so a
// layer's rim fades out instead of turning dark.
Sample between(const Image& image, double x, double y)
{
    // Rounding has to go down, not towards 0. At x = -0.5 the columns are -1 and 0, and column 0
    // counts one half; a plain cast would pick 0 and 1 and give column 1 a weight below 0.
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    Sample sum;
    for (const int row : {top, top + 1}) {
        for (const int column : {left, left + 1}) {
            if (!image.contains(column, row) || image.at(column, row).alpha == 0)
                continue;
            const auto [red, green, blue, alpha] = image.at(column, row);
            const double cover = (1 - std::abs(x - column)) * (1 - std::abs(y - row)) * alpha / 255;
            sum = {sum.red + red * cover, sum.green + green * cover, sum.blue + blue * cover, sum.cover + cover};
        }
    }
    return sum;
}

} // namespace

void layOver(Image& picture, const Image& layer, const Placing& placing)
{
    if (placing.opacity <= 0)
        return;
    // Four neighbours are too few to stand for a pixel that covers many more.
    if (placing.scale <= 0.5 && std::min(layer.width(), layer.height()) >= 4) {
        // Each call halves the layer and doubles the scale, so the result keeps its size: 0.2
        // becomes 0.4, then 0.8, which is painted. An odd last row or column is dropped first so
        // that both sides divide by two. Layers under 4 pixels on a side are painted as they are,
        // which also ends the calls.
        Placing halved = placing;
        halved.scale *= 2;
        return layOver(picture, layer.cropped(0, 0, layer.width() & ~1, layer.height() & ~1).reduced(2), halved);
    }

    // These undo the placing: an offset in the picture is turned back and divided by the scale. At
    // scale 2 without a turn, 10 pixels right of the middle reads 5 pixels right of the layer's
    // middle. The scale must therefore be above 0.
    const double cosine = std::cos(placing.degrees * std::numbers::pi / 180) / placing.scale;
    const double sine = std::sin(placing.degrees * std::numbers::pi / 180) / placing.scale;
    // Half the diagonal covers the layer at whatever angle it lies, and 1 more covers the faded
    // rim. A layer of 30 by 40 at scale 1 reaches 26.
    const double reach = std::hypot(layer.width(), layer.height()) * placing.scale / 2 + 1;
    // A layer that lies wholly off the picture gets equal ends here, and so an empty loop.
    const auto within = [](double place, int side) { return std::clamp(static_cast<int>(place), 0, side); };
    for (int y = within(placing.y - reach, picture.height()); y < within(placing.y + reach, picture.height()); ++y) {
        for (int x = within(placing.x - reach, picture.width()); x < within(placing.x + reach, picture.width()); ++x) {
            // Places are measured from the middles of pixels, hence the 0.5 here and the width
            // less 1 below. A layer 4 wide, placed at x = 2, reads column 0 exactly for the
            // picture's column 0.
            const double across = x + 0.5 - placing.x;
            const double down = y + 0.5 - placing.y;
            const Sample sample = between(layer, across * cosine + down * sine + (layer.width() - 1) / 2.0,
                                          down * cosine - across * sine + (layer.height() - 1) / 2.0);
            const auto over = [&](std::uint8_t below, double above) {
                // The sample's colour already holds its cover, so only the colour below is
                // multiplied by it. Red 200 at half cover arrives as 100; over 100 at full opacity
                // that gives 100 + (100 - 50) = 150.
                const double level = below + (above - below * sample.cover) * placing.opacity;
                return static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0, 255.0)));
            };
            if (Colour& pixel = picture.at(x, y); sample.cover > 0)
                pixel = {over(pixel.red, sample.red), over(pixel.green, sample.green), over(pixel.blue, sample.blue)};
        }
    }
}

Image backlit(const Image& figure, double width)
{
    constexpr Colour Glow = {255, 226, 160};
    constexpr int Steps = 4;
    /// His shadow is fainter than this.
    constexpr int Solid = 128;
    // Places outside the image count as not body, so the probes below may run off it, and a figure
    // that touches the edge is lit there too.
    const auto isBody = [&](int x, int y) { return figure.contains(x, y) && figure.at(x, y).alpha > Solid; };

    Image lit = figure;
    for (int y = 0; y < figure.height(); ++y) {
        for (int x = 0; x < figure.width(); ++x) {
            if (!isBody(x, y))
                continue;
            int open = 0;
            // Probes go right and up, one pixel up for two across. With a width of 2 they land 1,
            // 2, 2 and 3 pixels to the right. The more of them leave the body, the nearer the
            // pixel is to that edge: two of four give a share of 0.35, all four 0.7.
            for (int step = 1; step <= Steps; ++step) {
                const double distance = 1.5 * width * step / Steps;
                open += !isBody(x + static_cast<int>(std::lround(distance)),
                                y - static_cast<int>(std::lround(distance / 2)));
            }
            // The probes read the figure and the result goes to the copy, so pixels already lit
            // cannot affect their neighbours.
            lit.at(x, y) = mix(figure.at(x, y), Glow, 0.7 * open / Steps);
            lit.at(x, y).alpha = figure.at(x, y).alpha;
        }
    }
    return lit;
}

} // namespace content

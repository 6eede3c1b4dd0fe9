/*
 * Computes the ball and its shadow pixel by pixel: `oval` finds the pixels inside the disc and
 * asks a lambda for the colour of each.
 */
#include "content/people/BallSprites.h"

namespace content {

using namespace figure;

namespace {

/// Gives `colourAt` each pixel of an oval, as a point of the unit disc.
template <typename ColourAt>
Sprite oval(int width, int height, ColourAt colourAt)
{
    // Measures from pixel centres: a size of 4 gives -0.75, -0.25, 0.25 and 0.75, so the corners,
    // 1.06 from the middle, stay unpainted.
    const auto share = [](int pixel, int size) { return static_cast<float>(2 * pixel + 1 - size) / size; };
    Sprite sprite = {IndexedImage(width, height), -width / 2, -height / 2};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (const Point point = {share(x, width), share(y, height)}; length(point) <= 1)
                sprite.pixels.at(x, y) = colourAt(point);
        }
    }
    return sprite;
}

} // namespace

std::vector<Sprite> ballSprites(const NamedPalette& palette, int diameter)
{
    constexpr int SmallestWithSeams = 6;
    const std::uint8_t seam = palette.nearest({232, 64, 46}, {palette.ramp("accent")});
    std::vector<Sprite> frames;
    for (const Point seamCentre : {Point{1.15F, 0.5F}, Point{-0.5F, 1.15F}}) {
        frames.push_back(oval(diameter, diameter, [&](Point point) {
            // The seam is a ring 0.8 to 1 from a centre outside the disc, so only an arc shows.
            // The second centre is the first after a quarter turn.
            const bool onSeam = std::abs(length(point - seamCentre) - 0.9F) < 0.1F;
            const float shade = ease(0.75F, 1.6F, length(point - Point{-0.3F, -0.4F}));
            return onSeam && diameter >= SmallestWithSeams ? seam : palette.ramp("grey").at(shade * 0.42);
        }));
    }
    return frames;
}

Sprite ballShadowSprite()
{
    return oval(7, 3, [](Point) { return Rendering::ShadowColour; });
}

} // namespace content

/*
 * Checks the scaling of the screen to other sizes, first by known pixel values, then by comparing
 * partial redraws with whole ones.
 */
#include "platform/sdl/Smoothing.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace platform;
using sdl::Smoothing;

// The target is passed as the picture's first pixel and its row length in pixels.
Image drawn(const Smoothing& smoothing, const Image& screen, Size size)
{
    Image picture(size);
    smoothing.draw(screen, Rect::of(size), picture.row(0), size.width);
    return picture;
}

// Fills a part with repeatable noise; the seed wraps at 32 bits, and the shift leaves the top byte
// zero.
void scatter(Image& screen, Rect part, std::uint32_t seed)
{
    for (int y = part.y; y < part.y + part.height; ++y) {
        for (int x = part.x; x < part.x + part.width; ++x) {
            seed = seed * 1664525 + 1013904223;
            screen.row(y)[x] = seed >> 8;
        }
    }
}

TEST(Smoothing, MixesTheFourPixelsOfTheScreenAroundEachCentre)
{
    Image screen(ScreenSize);
    scatter(screen, Rect::of(ScreenSize), 1);
    const Image same = drawn(Smoothing(ScreenSize), screen, ScreenSize);
    EXPECT_EQ(same.row(7)[5], screen.row(7)[5] & 0xffffff);

    // Twice the size: the second column's centre lies a quarter of the way from the first pixel to the next, the
    // third's three quarters, and the first's before the first pixel, which it takes whole.
    Image stripe(ScreenSize, Black);
    // A quarter of 0xff is 63.75, rounded to 0x40, and three quarters are 191.25, rounded to 0xbf.
    stripe.row(0)[1] = 0x0000ff;
    const Size twice{2 * ScreenSize.width, 2 * ScreenSize.height};
    const Image picture = drawn(Smoothing(twice), stripe, twice);
    EXPECT_EQ(picture.row(0)[0] & 0xffffff, 0x000000u);
    EXPECT_EQ(picture.row(0)[1] & 0xffffff, 0x000040u);
    EXPECT_EQ(picture.row(0)[2] & 0xffffff, 0x0000bfu);
}

TEST(Smoothing, APatchDrawnAgainGivesThePictureDrawnWhole)
{
    const Size sizes[] = {{1280, 960}, {1440, 1080}, {600, 450}};
    const Rect patches[] = {{0, 0, 1, 1}, {1023, 767, 1, 1}, {192, 184, 640, 400}, {0, 300, 1024, 2}};
    for (const Size size : sizes) {
        const Smoothing smoothing(size);
        for (const Rect patch : patches) {
            Image screen(ScreenSize);
            scatter(screen, Rect::of(ScreenSize), 7);
            Image picture = drawn(smoothing, screen, size);
            // Another seed changes the pixels of the patch alone.
            scatter(screen, patch, 11);
            const Rect part = smoothing.shownBy(patch);
            // The target is still the whole picture's first pixel, although just a part is drawn.
            smoothing.draw(screen, part, picture.row(0), size.width);
            EXPECT_TRUE(picture == drawn(smoothing, screen, size))
                << size.width << "x" << size.height << " at " << patch.x << "," << patch.y;
            // A patch shows little beyond its own pixels.
            EXPECT_LE(part.width, patch.width * size.width / ScreenSize.width + 4);
            // For a single pixel at 1280 by 960 this allows 1 * 960 / 768 + 4 = 5 rows.
            EXPECT_LE(part.height, patch.height * size.height / ScreenSize.height + 4);
        }
    }
}

} // namespace

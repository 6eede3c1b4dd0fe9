/*
 * Checks how withBestColours refills a range of palette entries from a picture. The palette starts
 * as a grey ramp, so a colour of the picture can be matched exactly only if it was given an entry.
 * Results are judged by painting the picture with the new entries and looking the painted numbers
 * up again.
 */
#include "content/common/Quantiser.h"

#include <gtest/gtest.h>

namespace content {
namespace {

// Entries 40 to 47. The eight have room for the four stripe colours and the colour of the single
// pixel.
constexpr Ramp Chosen = {40, 8};

NamedPalette greyPalette()
{
    NamedPalette palette;
    palette.setRamp("grey", {0, 256}, {{255, 255, 255}, {0, 0, 0}});
    return palette;
}

/// Stripes of a few colours, one of them on a pixel only, and a clear corner.
Image stripes(const std::vector<Colour>& colours)
{
    Image picture(64, static_cast<int>(colours.size()) * 8);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = colours[y / 8];
    }
    picture.at(0, 0) = {250, 20, 200};
    // The fourth number is the alpha; at zero the pixel is clear, whatever its colour.
    picture.at(63, 0) = {10, 250, 10, 0};
    return picture;
}

TEST(PaletteChoice, FindsEveryColourOfAFewAndKeepsTheOtherEntries)
{
    const std::vector<Colour> colours = {{200, 30, 30}, {30, 60, 200}, {240, 230, 40}, {20, 140, 60}};
    const Image picture = stripes(colours);
    const NamedPalette before = greyPalette();
    const NamedPalette after = withBestColours(before, {&picture, 1}, Chosen);

    for (int entry = 0; entry < 256; ++entry) {
        if (!Chosen.contains(entry)) {
            EXPECT_EQ(after.colours()[entry], before.colours()[entry]) << entry;
        }
    }
    const IndexedImage painted = after.paint(picture, {Chosen});
    EXPECT_EQ(Image(painted, after.colours()).at(0, 0), picture.at(0, 0)) << "a colour of one pixel";
    // Column 5 and the middle row of each stripe, 4, 12, 20 and 28, keep away from the two special
    // corner pixels.
    for (std::size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(after.colours()[painted.at(5, static_cast<int>(i) * 8 + 4)], colours[i]) << i;
    EXPECT_EQ(painted.at(63, 0), 0) << "a clear pixel";
}

TEST(PaletteChoice, LeavesTheEntriesAsTheyWereForAClearPicture)
{
    const Image clear(16, 16);
    const NamedPalette before = greyPalette();
    EXPECT_EQ(withBestColours(before, {&clear, 1}, Chosen).colours(), before.colours());
}

} // namespace
} // namespace content

/*
 * Tests drawing by turning small pictures into strings of their blue values, which equal the
 * palette indexes, so that a wrong pixel can be read off a failed comparison. It covers clipping
 * and stretching, palette changes after drawing, and the measuring and loading of fonts.
 */
#include "platform/drawing/Canvas.h"
#include "platform/drawing/Palette.h"
#include "platform/headless/Headless.h"
#include "support/Home.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;

/// Row by row, the pixels 1 2 / 3 4; a pixel's blue is its index.
Bitmap fourPixels(RowOrder order)
{
    Bitmap bitmap({2, 2}, order);
    for (std::uint8_t index = 1; index <= 4; ++index) {
        // Index 3 goes to row 1, column 0, whichever way the rows lie in memory.
        bitmap.row((index - 1) / 2)[(index - 1) % 2] = index;
        bitmap.colors()[index] = {0, 0, index};
    }
    return bitmap;
}

std::string bluesOf(const Image& image)
{
    std::string blues;
    for (int y = 0; y < image.height(); ++y, blues += ' ')
        for (int x = 0; x < image.width(); ++x)
            blues += std::to_string(image.colorAt({x, y}).blue);
    return blues;
}

TEST(Canvas, ClipsAndStretchesBitmapsOfEitherRowOrder)
{
    // Parts of the source outside the bitmap leave the target black. In the third case each pixel
    // is doubled and the first column is cut off, so the top row 1 1 2 2 shows as 122. In the
    // fourth, the source starts at (1, -1), so only 2 and 4 land in the image.
    const struct {
        Rect target;
        Rect source;
        const char* result;
    } cases[] = {{{1, 1, 2, 2}, {0, 0, 2, 2}, "000 012 034 "},
                 {{-1, -1, 2, 2}, {0, 0, 2, 2}, "400 000 000 "},
                 {{-1, 0, 4, 4}, {0, 0, 2, 2}, "122 122 344 "},
                 {{0, 0, 3, 3}, {1, -1, 3, 3}, "000 200 400 "},
                 {{0, 0, 2, 4}, {1, 1, 2, 2}, "400 400 000 "}};
    for (const RowOrder order : {RowOrder::TopDown, RowOrder::BottomUp})
        for (const auto& [target, source, result] : cases) {
            Image image({3, 3}, Black);
            Canvas(image).stretch(fourPixels(order), target, source);
            EXPECT_EQ(bluesOf(image), result);
        }
}

TEST(Canvas, APaletteChangeShowsAtOnceInWhatWasDrawnThroughIt)
{
    registerClass({"Plain"});
    const Window back = Window::create({"Plain", "", Style::Visible, {0, 0, 4, 2}});
    // This window covers the pixel at (1, 1), which is the 0 in the second row.
    Window::create({"Plain", "", Style::Visible, {1, 1, 1, 1}});
    const Bitmap bitmap = fourPixels(RowOrder::TopDown);
    Palette::screen().set(0, bitmap.colors());
    Canvas(back).through(&Palette::screen()).draw(bitmap, {0, 0});
    Canvas(back).draw(bitmap, {2, 0});
    EXPECT_EQ(bluesOf(headless::screenshot(back)), "1212 3034 ");

    // Entry 1 changes only in the copy drawn through the palette; the copy at x = 2 keeps its
    // colour.
    Palette::screen().set(1, std::array{Color{0, 0, 9}});
    EXPECT_EQ(bluesOf(headless::screenshot(back)), "9212 3034 ");
}

TEST(Font, WrapsBetweenWordsAndReadsBothEncodings)
{
    const Font font("Arial", 10);
    const int line = font.height() + font.lineGap();
    const int width = font.width("ball four");
    // The text breaks into three lines, with a gap between lines but none after the last.
    EXPECT_EQ(font.measure("ball four ball four\nout", width), (Size{width, 2 * line + font.height()}));
    EXPECT_LE(font.measure("unbreakableword", 30).width, 30);
    // The literal is split because the "a" would otherwise be read as another digit of the hex
    // escape.
    EXPECT_EQ(font.width("Pe\xf1"
                         "a"),
              font.width("Pe\u00f1a"));
    EXPECT_EQ(Font("Arial Bold", 10), Font("Arial", 10, FontStyle::Bold));

    // The file exists, so it is its content that must be refused.
    support::writeText("broken.ttf", "no font");
    EXPECT_FALSE(addFontFile("Broken", "broken.ttf"));
}

} // namespace

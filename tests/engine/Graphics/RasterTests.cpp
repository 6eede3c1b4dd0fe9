/*
 * Exercises the software rasteriser on tiny pages, from block moves and lines to textured
 * polygons, sprites, glyphs and rain. A drawing test makes a Screen, which becomes the surface for
 * the VmGraph functions, then sets global inputs such as the polygon, the clip and the colour
 * tables, draws, and compares the page with a picture in which a dot is 0 and a question mark a
 * value too large for one digit. Clips are set after the Screen is made, since they apply to the
 * current surface. Where no picture is given, two ways of drawing the same thing are compared, or
 * paint is looked for outside the clip.
 */
#include "engine/Graphics/Screen.h"
#include "engine/Graphics/VmRect.h"

#include <gmock/gmock.h>
#include <numeric>
#include <random>

namespace engine::VmGraph {
namespace {

using testing::ElementsAre;

/// Each texel is its own column.
std::vector<std::uint8_t> columnTexture()
{
    // The byte wraps to 0 after 255, just as a row of 256 texels ends, so a colour read from the
    // page is the u that was sampled.
    std::vector<std::uint8_t> texture(std::size_t{TextureSide} * TextureSide);
    std::iota(texture.begin(), texture.end(), 0);
    return texture;
}

TEST(VirtualScreen, MovesBlocksOnABottomUpPageAndStaysInsideIt)
{
    const Screen screen(4, 3);
    const std::uint8_t block[] = {1, 2, 3, 4, 5, 6};
    // Only what falls on the page is copied: from (-1, -1) that is the lower row's 5 and 6, and
    // from (2, 2) the upper row's 1 and 2.
    putBlock(block, -1, -1, 3, 2);
    putBlock(block, 2, 2, 3, 2);
    EXPECT_EQ(screen.picture(), (Picture{"56..", "....", "..12"}));
    // Memory holds the bottom row first, so the third byte is column 2 of the lowest row.
    EXPECT_EQ(screen.pixels[2], 1);

    // Rows go from the top down, so a move down by one repeats the first.
    EXPECT_EQ(moveRect(0, 0, 0, 1, 2, 9), 2);
    // Nine rows were asked for, but only two fit from row 1 down, and that is the count returned.
    EXPECT_EQ(screen.picture(), (Picture{"56..", "56..", "5612"}));

    std::array<std::uint8_t, 4> copy{};
    getBlock(copy, 1, 1, 2, 2);
    EXPECT_THAT(copy, ElementsAre(6, 0, 6, 1));
    putPixel(0, 0, 200);
    // Pixels come back signed: 200 - 256 = -56.
    EXPECT_EQ(getPixel(0, 0), -56);
}

TEST(VirtualScreen, KeepsABackgroundPageAndRestoresPartsOfIt)
{
    const Screen screen(3, 2);
    std::vector<std::uint8_t> background(screen.pixels.size());
    setSurface(drawPage, 3, 2, -3, background.data());
    putPixel(0, 0, 7);
    putPixel(2, 1, 8);
    copyBackToBackground();
    EXPECT_EQ(background, screen.pixels);
    // A copy leaves its two pages as the read and the draw page.
    EXPECT_EQ(drawPage, background.data());
    // Until this is set back, drawing would go into the background.
    drawPage = frontPage;

    clearPage(1);
    copyFrontToBack(); // The same page: nothing moves.
    EXPECT_EQ(screen.picture(), (Picture{"111", "111"}));
    VmRect(2, 0, 1, 2).restoreBackground();
    EXPECT_EQ(screen.picture(), (Picture{"11.", "118"}));
    copyBackgroundToBack();
    EXPECT_EQ(screen.picture(), (Picture{"7..", "..8"}));
    // The vector behind this page ends with the test, so the global must not go on pointing there.
    backgroundPage = nullptr;
}

TEST(VirtualScreen, CountsRecordsUpToTheFirstThatStartsWithZero)
{
    std::array<std::uint8_t, 40> records{};
    // Records start 13 bytes apart. Those at 0 and 13 count, the one at 26 starts with zero and
    // ends the count, and byte 33 lies inside a record. In 25 bytes the second record is
    // incomplete but still counts.
    records[0] = records[13] = records[33] = 1;
    EXPECT_EQ(countRecords(records), 2);
    EXPECT_EQ(countRecords({}), 0);
    EXPECT_EQ(countRecords(std::span(records).first(25)), 2);
}

TEST(VirtualScreen, ComesBackFromAnotherBitmap)
{
    const Screen screen(2, 2);
    std::array<std::uint8_t, 3> panel{};
    {
        const SurfaceScope scope(panel.data(), 3, 1, 3);
        // The rectangle is cut to the 3 by 1 panel; uncut, it would write past the array.
        VmRect(0, 0, 9, 9).fill(4);
    }
    putPixel(1, 1, 5);
    EXPECT_THAT(panel, ElementsAre(4, 4, 4));
    EXPECT_EQ(screen.picture(), (Picture{"..", ".5"}));
}

TEST(VirtualScreen, RunsAHundredCleanupsNewestFirst)
{
    static std::string order;
    registerCleanup([] { order += 'a'; });
    for (int i = 1; i < 100; ++i)
        EXPECT_TRUE(registerCleanup([] { order += 'b'; }));
    // The first cleanup and the 99 after it fill the hundred places, so this one is refused and no
    // c is ever added. The second run finds nothing left to call.
    EXPECT_FALSE(registerCleanup([] { order += 'c'; }));
    runCleanups();
    runCleanups();
    EXPECT_EQ(order, std::string(99, 'b') + 'a');
}

TEST(Lines, AreClippedAndARectangleIsNotFramedAlongTheClip)
{
    const Screen screen(11, 8);
    drawLine(10, 3, 0, 0);
    VmRect(0, 4, 6, 4).setClip();
    drawLine(-10, 4, 10, 4);
    lineColour = 2;
    // The frame takes lineColour and the inside stays in colour 1. The right side, at column 21,
    // lies beyond the clip's last column, 5, and is dropped, not drawn along the clip.
    drawRect(2, 5, 20, 3);
    EXPECT_EQ(screen.picture(), (Picture{"11.........", //
                                         "..111......", //
                                         ".....1111..", //
                                         ".........11", //
                                         "111111.....", //
                                         "..2222.....", //
                                         "..2111.....", //
                                         "..2222....."}));
}

TEST(FlatPolygon, RoundsItsEdgesUpAndLeavesOutItsBottomRow)
{
    const Screen screen(8, 5);
    // On row 1 the edges lie at 2.25 and 3.75 and go up to 3 and 4; on row 3, 0.75 and 5.25 become
    // 1 and 6.
    setPolygon({{3, 0}, {6, 4}, {0, 4}});
    drawPolygon();
    EXPECT_EQ(screen.picture(), (Picture{"...1....", "...11...", "..1111..", ".111111.", "........"}));
}

TEST(Polygons, ClippedOnesShowTheSamePixelsAsWholeOnes)
{
    const auto texture = columnTexture();
    TexturePolygon mapping{
        .texture = texture.data(), .count = 5, .coordinates = {{{1, 0}, {200, 9}, {250, 99}, {90, 9}, {9, 0}}}};
    // Draws the pentagon on a fresh page and returns the 20 by 15 block that lies inside both
    // clips. An edge or texture row that starts at the clip must have the values it would have
    // reached from its corner.
    const auto drawn = [&](auto draw, VmRect clip) {
        const Screen screen(60, 50);
        clip.setClip();
        setPolygon({{20, 1}, {52, 8}, {58, 30}, {25, 48}, {2, 19}});
        draw();
        std::vector<std::uint8_t> middle(std::size_t{20} * 15);
        getBlock(middle, 21, 23, 20, 15);
        return middle;
    };
    const auto flat = [] { drawPolygon(); };
    const auto affine = [&] { texturePolygonAffine(mapping); };
    EXPECT_EQ(drawn(flat, {21, 23, 20, 15}), drawn(flat, {0, 0, 60, 50}));
    for (const int rowStep : {1, 3}) {
        mapping.rowStep = rowStep;
        EXPECT_EQ(drawn(affine, {21, 23, 20, 15}), drawn(affine, {0, 0, 60, 50}));
    }
}

TEST(Patterns, FollowTheirOrigin)
{
    const Screen screen(40, 3);
    const auto pattern = columnTexture();
    patternBase = pattern.data();
    setPolygon({{0, 0}, {39, 0}, {39, 2}, {0, 2}});
    // One span list serves all four fills. It keeps row 2, the polygon's bottom row, which
    // drawPolygon would leave out.
    preparePolygon();
    EXPECT_EQ(spanList.rowCount, 3);

    const struct {
        void (*fill)(const SpanList&);
        Point origin;
        int at0, at3, at4, at39;
    } cases[] = {{fillSpansPattern4x4, {1, 2}, 1, 0, 1, 0},
                 {fillSpansPattern4x4, {0, 3}, 12, 15, 12, 15},
                 {fillSpansPattern32x16, {5, 1}, 60, 63, 32, 35},
                 {fillSpansPattern256x128, {7, 0}, 252, 255, 0, 35}};
    // The colour is the low byte of the offset in the pattern. For the 4 by 4 one with origin (0,
    // 3), row 2 - 3 wraps to 3, and 3 * 4 + 0 = 12. In the two wider ones an origin x of 5 or 7
    // acts as 4, so column 0 falls on pixel 4.
    for (const auto& [fill, origin, at0, at3, at4, at39] : cases) {
        patternOriginX = origin.x;
        patternOriginY = origin.y;
        fill(spanList);
        const std::vector<int> row = screen.row(2);
        EXPECT_THAT((std::array{row[0], row[3], row[4], row[39]}), ElementsAre(at0, at3, at4, at39));
    }
}

TEST(AffineTexture, SamplesPixelCentresWrapsAndObeysTheColourTables)
{
    const auto texture = columnTexture();
    RemapTable remap;
    RemapTable shade;
    std::iota(remap.begin(), remap.end(), 100);
    shade.fill(7);
    const struct {
        int firstU, rowStep;
        const RemapTable *remap, *shade;
        std::vector<int> row;
    } cases[] = {{253, 1, nullptr, nullptr, {254, 255, 0, 1}}, {253, 0, nullptr, nullptr, {254, 255, 9, 1}},
                 {253, 0, &remap, nullptr, {98, 99, 9, 101}},  {45, 1, &remap, &shade, {146, 147, 148, 149}},
                 {45, 0, nullptr, &shade, {46, 47, 7, 49}},    {45, 0, &remap, &shade, {146, 147, 7, 149}}};
    // From u 253 the first pixel centre gives 254, and 255 wraps to 0. With row step 0, texel 0
    // leaves the 9 beneath and texel 48 takes the shade; with row step 1 both are drawn like the
    // others. Remapping 254 gives 354 - 256 = 98.
    for (const auto& [u, rowStep, remapping, shading, row] : cases) {
        const Screen screen(4, 1);
        clearPage(9);
        remapTable = remapping;
        shadeTable = shading;
        setPolygon({{0, 0}, {3, 0}, {3, 1}, {0, 1}});
        texturePolygonAffine({texture.data(), rowStep, false, 4, {{{u, 0}, {u + 4, 0}, {u + 4, 0}, {u, 0}}}});
        EXPECT_EQ(screen.row(0), row);
    }
}

TEST(AffineTexture, MapsAPictureInPlaceAsItsCopyInATextureOfBorderWouldShow)
{
    std::mt19937 random(5);
    std::vector<std::uint8_t> pixels(std::size_t{300} * 40);
    std::ranges::generate(pixels, [&] { return static_cast<std::uint8_t>(random() % 60); });
    RemapTable colours;
    std::ranges::generate(colours, [&] { return static_cast<std::uint8_t>(random() % 60); });
    const struct {
        int width, height, stride;
        const RemapTable* colours;
        std::array<TextureCoord, 4> corners;
    } cases[] = {{5, 3, 7, &colours, {{{0, 0}, {4, 0}, {4, 2}, {0, 2}}}},
                 {5, 3, 7, &colours, {{{4, 0}, {0, 0}, {0, 2}, {4, 2}}}},
                 {5, 3, 5, nullptr, {{{-3, -2}, {8, -2}, {8, 6}, {-3, 6}}}},
                 {40, 30, 300, &colours, {{{-1, 0}, {40, 0}, {40, 30}, {-1, 30}}}},
                 {256, 40, 300, nullptr, {{{250, 35}, {262, 35}, {262, 44}, {250, 44}}}}};
    const auto drawn = [&](const auto& draw) {
        Screen screen(23, 17);
        // A varied page, so that a pixel left alone in one drawing and painted in the other shows
        // up.
        std::ranges::generate(screen.pixels, [n = 0]() mutable { return static_cast<std::uint8_t>(n++ % 200); });
        shadeTable = &colours;
        setPolygon({{1, 1}, {21, 2}, {19, 16}, {0, 13}});
        draw();
        shadeTable = nullptr;
        return screen.pixels;
    };
    for (const auto& [width, height, stride, remap, corners] : cases) {
        // The border colour surrounds the copy as it is; only the picture's own colours go through
        // the remap table below.
        std::vector<std::uint8_t> texture(std::size_t{TextureSide} * TextureSide, 9);
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const std::uint8_t colour = pixels[static_cast<std::size_t>(row) * stride + column];
                texture[static_cast<std::size_t>(row) * TextureSide + column] = remap ? (*remap)[colour] : colour;
            }
        }
        TexturePolygon polygon{.texture = texture.data(), .transparent = true, .count = 4};
        std::ranges::copy(corners, polygon.coordinates.begin());
        const TexturePicture picture{pixels, width, height, stride, remap, 9};
        EXPECT_EQ(drawn([&] { texturePolygonAffine(polygon, picture); }), drawn([&] { texturePolygonAffine(polygon); }))
            << width << " x " << height;
    }

    const Screen screen(8, 8);
    setPolygon({{0, 0}, {7, 0}, {7, 7}, {0, 7}});
    // Three rows at stride 7 need 2 * 7 + 5 = 19 bytes. With 18 nothing of the picture is drawn.
    const TexturePicture pastItsPixels{std::span(pixels).first(18), 5, 3, 7, nullptr, 1};
    texturePolygonAffine({.count = 4, .coordinates = {{{0, 0}, {4, 0}, {4, 2}, {0, 2}}}}, pastItsPixels);
    EXPECT_TRUE(screen.blank());
}

TEST(Textures, DrawNothingAnticlockwiseOrWithAnotherCount)
{
    const Screen screen(12, 12);
    const std::vector<std::uint8_t> texture(std::size_t{TextureSide} * TextureSide, 1);
    polyDepth.fill(4096);
    for (const auto fill : {texturePolygonAffine, texturePolygonPerspective}) {
        // Going down first makes this order anticlockwise, as y grows downward. The next polygon
        // is clockwise, but has four corners where its mapping says three.
        setPolygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
        fill({.texture = texture.data(), .count = 4});
        setPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        fill({.texture = texture.data(), .count = 3});
    }
    EXPECT_TRUE(screen.blank());
}

TEST(PerspectiveTexture, FollowsTrueDepthEvenWhenItsProductsPass32Bits)
{
    const auto texture = columnTexture();
    // At 20,000 the far depth is 245,760,000, and its product with a u of 240 no longer fits in 32
    // bits.
    for (const int nearest : {300, 20000}) {
        // The right side is three times as far away: halfway across the screen is a quarter of the way along.
        const Screen across(256, 2);
        setPolygon({{0, 0}, {255, 0}, {255, 2}, {0, 2}});
        polyDepth = {nearest * 4096, 3 * nearest * 4096, 3 * nearest * 4096, nearest * 4096};
        texturePolygonPerspective({texture.data(), 1, false, 4, {{{0, 0}, {240, 0}, {240, 0}, {0, 0}}}});
        // Weights go by one over the depth. Halfway they are 3 to 1 for the near side, so u is 240
        // / 4 = 60; at three quarters they are equal, so u is 120.
        EXPECT_NEAR(across.row(1)[128], 60, 1);
        EXPECT_NEAR(across.row(1)[192], 120, 1);

        const Screen down(4, 20);
        // This starts ten rows above the page, so row 5 is about halfway down, and depth and u
        // must have advanced over the hidden rows.
        setPolygon({{0, -10}, {3, -10}, {3, 19}, {0, 19}});
        polyDepth = {nearest * 4096, nearest * 4096, 3 * nearest * 4096, 3 * nearest * 4096};
        texturePolygonPerspective({texture.data(), 1, false, 4, {{{0, 0}, {0, 0}, {240, 0}, {240, 0}}}});
        EXPECT_NEAR(down.row(5)[1], 60, 1);
    }
}

TEST(Sprites, ScaleFlipAndCastShadows)
{
    const std::uint8_t pixels[] = {1, 2, 0, 3, 4, ShadowColour};
    const VmImage image{pixels, 3, 2};
    RemapTable same;
    RemapTable shade;
    std::iota(same.begin(), same.end(), 0);
    shade.fill(8);
    const struct {
        int x, flags, w, h;
        Picture picture;
    } cases[] = {{0, 0, 3, 2, {"12...", "348.."}},  {0, FlipVertical, 3, 2, {"348..", "12..."}},
                 {0, 0, -3, 2, {".21..", "843.."}}, {0, FlipHorizontal, -3, 2, {"12...", "348.."}},
                 {0, 0, 5, 2, {"122..", "34488"}},  {-2, 0, 5, 2, {"2....", "488.."}}};
    // A negative width mirrors within the same columns and cancels against FlipHorizontal. At x -2
    // the wide sprite shows what its columns 2 to 4 show at x 0, so clipping does not shift the
    // sampling.
    for (const auto& [x, flags, w, h, picture] : cases) {
        const Screen screen(5, 2);
        remapTable = &same;
        shadeTable = &shade;
        blitScaled(image, x, 0, flags, w, h);
        EXPECT_EQ(screen.picture(), picture);
    }
}

TEST(Glyphs, TakeEachStyle)
{
    const std::uint8_t bits[] = {0b1000'0000, 0b1110'0000};
    textBackground = 2;
    const struct {
        int style;
        Picture picture;
    } cases[] = {{TextTransparent, {".1...", ".111."}},
                 {0, {".122.", ".111."}},
                 {TextBold, {".1122", ".1111"}},
                 {TextTransparent | TextUnderline, {".111.", ".111."}},
                 {TextHalftone, {".222.", ".121."}}};
    // Bold repeats the strokes one pixel to the right, so the box grows from three columns to
    // four. Halftone keeps stroke pixels where column plus row is even and gives the rest the
    // background colour.
    for (const auto& [style, picture] : cases) {
        const Screen screen(5, 2);
        blitGlyph(1, 0, 3, 2, 0, bits, 1, style, 1);
        EXPECT_EQ(screen.picture(), picture);
    }
}

TEST(Rain, WrapsRoundAndLeavesThePageAsItWas)
{
    Screen screen(4, 4);
    std::iota(screen.pixels.begin(), screen.pixels.end(), 10);
    const auto before = screen.pixels;
    std::array positions = {packDrop(0, 3), packDrop(0, 0), packDrop(2, 2)};
    const std::array velocities = {packDrop(0, 1), packDrop(0, 1), packDrop(0, 1)};
    std::array<DropPixels, 3> saved{};
    dropColour = 1;
    // The first drop wraps both ways, from (0, 3) to column 3, row 0, and paints rows 0 and 1. The
    // second lands on row 1 of the same column, so the final comparison also covers a pixel that
    // two drops share.
    plotDrops(positions, velocities, saved, backPage, -1);
    EXPECT_EQ(screen.picture(), (Picture{"???1", "???1", "???1", "?1??"}));
    // plotDrops has moved the positions in place, and the saved pixels belong to the moved ones.
    restoreDrops(positions, saved, backPage);
    EXPECT_EQ(screen.pixels, before);
}

/// A drop on the view's last row shows only its upper pixel: the row below belongs to whatever lies under the view.
TEST(Rain, PaintsNothingBelowTheClipRectangle)
{
    Screen screen(4, 4);
    std::iota(screen.pixels.begin(), screen.pixels.end(), 10);
    const auto before = screen.pixels;
    VmRect(0, 0, 4, 2).setClip();
    std::array positions = {packDrop(1, 0), packDrop(2, 40)};
    const std::array velocities = {packDrop(0, 1), packDrop(0, 1)};
    std::array<DropPixels, 2> saved{};
    dropColour = 1;
    // The first drop moves to row 1, the last of the clip, so its lower pixel is held back. The
    // second starts far below the view and paints nothing in this frame.
    plotDrops(positions, velocities, saved, backPage, 0);
    EXPECT_EQ(screen.picture(), (Picture{"????", "?1??", "????", "????"}));
    restoreDrops(positions, saved, backPage);
    EXPECT_EQ(screen.pixels, before);
}

/// However large the page, the drops fall and drift within the view that they are drawn in, so that all of a
/// downpour is seen there, wherever its drops began.
TEST(Rain, FallsWithinTheViewOfALargerPage)
{
    const Screen screen(64, 48);
    const VmRect view(8, 4, 32, 20);
    view.setClip();
    constexpr int Drops = 50;
    std::vector<std::uint32_t> positions;
    positions.reserve(Drops);
    // The starting columns are multiples of 41, none of them within the view's columns 8 to 39, so
    // the drops have to be brought in.
    for (int drop = 0; drop < Drops; ++drop)
        positions.push_back(packDrop(drop * 41 % 2048, drop * 97 % 2048));
    const std::vector<std::uint32_t> velocities(positions.size(), packDrop(0, 3));
    std::vector<DropPixels> saved(positions.size());
    for (int frame = 0; frame < 200; ++frame) {
        plotDrops(positions, velocities, saved, backPage, frame % 2 == 0 ? -3 : 2);
        restoreDrops(positions, saved, backPage);
    }
    for (const std::uint32_t position : positions) {
        // A drop holds its column in the upper 16 bits and its row in the lower, so the narrowing
        // cast below leaves the row.
        const auto column = static_cast<int>(position >> 16);
        const int row = static_cast<std::uint16_t>(position);
        EXPECT_TRUE(column >= view.x && column < view.x + view.width && row >= view.y && row < view.y + view.height)
            << column << ", " << row;
    }
}

TEST(Drawing, KeepsWithinTheClipWhateverItIsGiven)
{
    std::mt19937 random(1);
    // Gives a value from -limit to limit - 1.
    const auto within = [&](int limit) { return static_cast<int>(random() % (2U * limit)) - limit; };
    const auto texture = columnTexture();
    const std::vector<std::uint8_t> sprite(35, 3);
    const Screen screen(32, 24);
    const VmRect clip(4, 4, 24, 16);
    clip.setClip();
    lineColour = 2;
    for (int round = 0; round < 3000; ++round) {
        // The reach grows from 32 to 2 to the power of 28 over 24 rounds, then starts again.
        // polyCount is set in the next line too, since it must equal the mapping's count for the
        // textures to be drawn.
        const int reach = 1 << (5 + round % 24);
        TexturePolygon mapping{.texture = texture.data(), .count = polyCount = 3 + round % 4};
        for (int i = 0; i < polyCount; ++i) {
            polyX[i] = within(reach);
            polyY[i] = within(reach);
            polyDepth[i] = within(reach);
            mapping.coordinates[i] = {within(20000), within(20000)};
        }
        drawPolygon();
        texturePolygonAffine(mapping);
        texturePolygonPerspective(mapping);
        blitScaled({sprite.data(), 7, 5}, polyX[0], polyY[0], round % 4, polyX[1], polyY[1]);
    }
    ASSERT_FALSE(screen.blank());
    // Once the clip is cleared, any colour that remains lies outside it. The check before this
    // shows that something was drawn at all.
    clip.fill(0);
    EXPECT_TRUE(screen.blank());
}

} // namespace
} // namespace engine::VmGraph

/// Draws a little of everything with the built palette and fonts, and leaves it as build/previews/engine.png.

#include "content/common/Image.h"
#include "content/formats/ModelLibrary.h"
#include "engine/Graphics/BitmapFont.h"
#include "engine/Graphics/Screen.h"
#include "engine/Graphics/VmPalette.h"
#include "engine/Polyvane/PvModel.h"
#include "engine/Polyvane/PvPolygon.h"
#include "engine/Utility/files/VolFile.h"
#include "engine/Utility/files/Volume.h"
#include "support/Home.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

namespace engine {
namespace {

using content::IndexedImage;

constexpr int White = 16;
constexpr int Yellow = 251;

IndexedImage painted(int width, int height, int (*colourAt)(int x, int y))
{
    IndexedImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.at(x, y) = static_cast<std::uint8_t>(colourAt(x, y));
    }
    return image;
}

const IndexedImage Checks = painted(256, 256, [](int x, int y) { return (x / 32 + y / 32) % 2 ? 97 : 81; });
// The order matches the codes that fillWithPattern counts from FirstTextureCode, and the sizes
// match its span fillers. In the bricks, rows 0 and 8 are mortar, and the upright joints stand at
// x 0 in the upper course and at x 16 in the lower.
const IndexedImage Patterns[] = {
    painted(256, 128, [](int x, int y) { return 50 + (x / 32 + y / 16) % 2 * 2; }),
    painted(32, 16, [](int x, int y) { return y % 8 == 0 || (x + y / 8 * 16) % 32 == 0 ? 18 : 103; }),
    painted(4, 4, [](int x, int y) { return x == y ? 59 : 56; })};
// A disc of radius 11, shaded by distance from a point up and to the left of its centre, above a
// flat ellipse of ShadowColour. The rest is 0, which blitScaled leaves unpainted.
const IndexedImage Ball = painted(24, 30, [](int x, int y) {
    if (std::hypot(x - 11, y - 11) < 11)
        return x < 8 && y < 8 ? 102 : White + static_cast<int>(std::hypot(x - 8, y - 7) / 3);
    return std::hypot(x - 13, 2.5 * (y - 25)) < 10 ? int{ShadowColour} : 0;
});
// Not const, because the preview test letters it before drawPark maps it onto the wall.
IndexedImage sign(256, 256, 15);

void fillWithPattern()
{
    constexpr std::array Fills = {VmGraph::fillSpansPattern256x128, VmGraph::fillSpansPattern32x16,
                                  VmGraph::fillSpansPattern4x4};
    const int pattern = VmGraph::fillColour - FirstTextureCode;
    if (pattern < 0)
        return VmGraph::drawPolygon();
    // The base and the span list are global inputs of the filler, so both must be ready before it
    // is called. Only the three codes from FirstTextureCode on have a pattern.
    VmGraph::patternBase = Patterns[pattern].pixels().data();
    VmGraph::preparePolygon();
    Fills[pattern](VmGraph::spanList);
}

void drawSign(int, bool)
{
    TexturePolygon mapping{.texture = sign.pixels().data(), .count = VmGraph::polyCount};
    // The sign's rectangle is 2,000 by 400, five times as wide as high, while the texture is
    // square. Dividing v by 5 shows just its top 51 rows, so the letters keep their shape.
    std::ranges::transform(PvTextureCoords(), mapping.coordinates.begin(), [](TextureCoord at) {
        return TextureCoord{at.u, at.v / 5};
    });
    VmGraph::texturePolygonAffine(mapping);
}

/// Grass that reaches behind the camera, a diamond, a brick wall with a sign, and stands that run toward the eye.
void drawPark()
{
    const content::Model park{{{{{
        {{{-9000, 9000, 0}, {9000, 9000, 0}, {9000, -3000, 0}, {-9000, -3000, 0}}, 240},
        {{{0, 2600, 0}, {700, 1700, 0}, {0, 800, 0}, {-700, 1700, 0}}, 242},
        {.corners = {{0, 2600, 0}, {700, 1700, 0}, {0, 800, 0}, {-700, 1700, 0}}, .fill = White, .filled = false},
        {{{-1200, 4000, 500}, {3000, 4000, 500}, {3000, 4000, 0}, {-1200, 4000, 0}}, 241},
        {.corners = {{0, 4000, 900}, {2000, 4000, 900}, {2000, 4000, 500}, {0, 4000, 500}}, .picture = 1},
        {{{-1900, -1500, 700}, {-1900, 4000, 700}, {-1000, 4000, 0}, {-1000, -1500, 0}}, 244},
    }}}}};
    support::writeFile("shape.tbl", content::modelLibrary(std::array{park}));
    PvModelLib library("shape.tbl");
    library.makeCurrent();
    thePvFills = {fillWithPattern, drawSign, [] { return 3; }, [](int) { return Checks.pixels().data(); }};

    PvCamera camera;
    camera.position = {0, -600, 600};
    camera.orientation = {angleFromDegrees(-7), 0, angleFromDegrees(6)};
    camera.setViewport({0, 0, 640, 300});
    camera.select();
    camera.viewport().fill(74);
    PvModel().draw({});
    thePvFills = {};
}

void drawBalls()
{
    RemapTable same;
    std::iota(same.begin(), same.end(), 0);
    RemapTable shade;
    shade.fill(ShadowColour);
    // The identity table leaves the ball's own colours alone, and a shade table of one colour
    // makes the shadow solid whatever lies beneath it.
    VmGraph::remapTable = &same;
    VmGraph::shadeTable = &shade;
    const VmImage image{Ball.pixels().data(), Ball.width(), Ball.height()};
    VmGraph::blitScaled(image, 500, 200, 0, 12, 15);
    VmGraph::blitScaled(image, 520, 210, 0, 24, 30);
    VmGraph::blitScaled(image, 550, 215, FlipHorizontal, 48, 60);
    VmGraph::blitScaled(image, 605, 240, 0, 72, 90);
    // Both tables are locals, so the global pointers must be cleared before they go out of scope.
    VmGraph::remapTable = VmGraph::shadeTable = nullptr;
}

void savePreview(const Screen& screen)
{
    content::Image image(VmGraph::width, VmGraph::height);
    for (int y = 0; y < image.height(); ++y) {
        // The row yields palette indexes, so x has to be counted alongside.
        for (int x = 0; const int index : screen.row(y)) {
            const auto [red, green, blue] = VmPalette::output()[index];
            image.at(x++, y) = {red, green, blue};
        }
    }
    image.enlarged(2).savePng(support::previewPath("engine"));
}

class BuiltData : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(volume_.open("sim.dat"));
        // The fonts are read from this volume, so it must be installed before the first load.
        VolFile::setVolume(&volume_);
        ASSERT_TRUE(gadget.load("gadget.fon") && bpi.load("bpi.fon") && tiny.load("4x5.fon") &&
                    big.load("bigfont.fon"));
    }
    // Runs before volume_ is destroyed, so VolFile is not left pointing at a dead volume.
    void TearDown() override { VolFile::setVolume(nullptr); }

    BitmapFont gadget;
    BitmapFont bpi;
    BitmapFont tiny;
    BitmapFont big;

private:
    Volume volume_;
};

TEST_F(BuiltData, FontsFitThePlacesWhereTheGameUsesThem)
{
    EXPECT_LE(gadget.textWidth("88"), 14);
    EXPECT_LE(bpi.textWidth("CU"), 20);
    EXPECT_LE(std::max(gadget.height(), bpi.height()), 14);
    EXPECT_LE(big.height(), 29);
    for (const BitmapFont* font : {&gadget, &bpi}) {
        EXPECT_GT(font->glyphWidth('\x80'), 0);
        EXPECT_EQ(font->glyphWidth('\x80'), font->glyphWidth('\x81'));
    }
    // The smaller of the two widths must be above 0, so both fonts need a glyph for the character.
    for (const char character : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 '!-"))
        EXPECT_GT(std::min(big.glyphWidth(character), tiny.glyphWidth(character)), 0) << character;
}

TEST_F(BuiltData, DrawsThePreview)
{
    ASSERT_TRUE(VmPalette::load("game.pal"));
    const Screen screen(640, 480);
    {
        // While the scope lives, text goes into the sign's texture. When it ends the screen is the
        // target again, as drawPark needs.
        const VmGraph::SurfaceScope onSign(sign.pixels().data(), 256, 256, 256);
        big.drawTextInColour("PENNANTRY", 11, 10, Yellow);
    }
    drawPark();
    drawBalls();
    // The park and the balls paint no colour 0, so a 0 here is a pixel that nothing covered.
    for (int y = 0; y < 299; ++y)
        EXPECT_EQ(std::ranges::count(screen.row(y), 0), 0) << "a hole in row " << y;

    // The park's viewport ends where this panel begins, at row 300, so the clip is opened to the
    // whole page first.
    VmGraph::resetClip();
    VmRect(0, 300, 640, 180).fill(15);
    int y = 304;
    for (const BitmapFont* font : {&gadget, &bpi, &tiny}) {
        for (const char* text :
             {"\x80The quick brown fox jumps over the lazy dog: 0123456789 (3/4) 87%, O'Neil-Smith Jr.",
              "\x81THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG! #12 +5 = ? FB CB CU SL"}) {
            font->drawTextInColour(text, 6, y, White);
            y += font->height() + 2;
        }
    }
    gadget.setColors(Yellow, 14);
    // The exchange hands over the old x and steps it by 100, giving 6, 106 and so on to 406. The
    // unary plus turns the flags into int, to match the 0 in the list.
    for (int x = 6; const int style : {0, +TextBold, +TextItalic, +TextUnderline, +TextHalftone}) {
        gadget.setStyle(style);
        gadget.drawText("Top of 9th", std::exchange(x, x + 100), y + 4);
    }
    big.drawTextInColour("IT'S A DOUBLE! 412 FEET", 6, 412, Yellow);
    big.drawTextInColour("-OVER THE FENCE- QJ 0356789", 6, 446, Yellow);
    savePreview(screen);
}

} // namespace
} // namespace engine

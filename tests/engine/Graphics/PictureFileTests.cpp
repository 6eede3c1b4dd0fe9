/*
 * Makes palette, font and picture files with the content writers, loads them with the engine's
 * readers and compares colours and pixels with values worked out by hand. The readers are also
 * given cut copies, which must be refused, and corrupted ones, which they only have to survive.
 * Palette and drawing state is reached through static members, so steps within a test build on one
 * another, and a Screen is set up before anything is drawn.
 */
#include "content/formats/Chunks.h"
#include "content/formats/FontFile.h"
#include "content/formats/PictureFiles.h"
#include "engine/Graphics/BitmapFont.h"
#include "engine/Graphics/DibWinG.h"
#include "engine/Graphics/LoadScx.h"
#include "engine/Graphics/Screen.h"
#include "engine/Graphics/VmPalette.h"
#include "platform/headless/Headless.h"
#include "support/Damage.h"
#include "support/Home.h"

#include <gmock/gmock.h>
#include <random>

namespace engine {
namespace {

using platform::Bytes;
using platform::Color;
using testing::ElementsAre;

/// Entry i is (i, 255 - i, 7).
Bytes paletteFile()
{
    content::ColourTable colours;
    for (int i = 0; i < 256; ++i)
        colours[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 7};
    return content::paletteFile(colours);
}

/// 'A' is two wide and 'C' nine, with ink in their last column; there is no 'B'.
Bytes fontFile()
{
    content::Font font{.height = 2};
    for (const auto& [code, width] : {std::pair{' ', 1}, {'A', 2}, {'C', 9}}) {
        font.glyphs[code] = content::IndexedImage(width, 2);
        // Ink lies on the lower of the two rows only, which is why the tests below look at row 1,
        // and at row 3 for a second line.
        font.glyphs[code].at(width - 1, 1) = code != ' ';
    }
    return content::fontFile(font);
}

BitmapFont fontOf(const Bytes& file)
{
    // Each call overwrites the same file. The result of the load is not reported here; a caller
    // that expects a refusal asks isLoaded.
    support::writeFile("test.fon", file);
    BitmapFont font;
    font.load("test.fon");
    return font;
}

TEST(Palette, LoadsItsFileAndNothingOfABadOne)
{
    support::writeFile("good.pal", paletteFile());
    ASSERT_TRUE(VmPalette::load("good.pal"));
    EXPECT_TRUE(VmPalette::takeChanged());
    EXPECT_EQ(VmPalette::output()[200], (Color{200, 55, 7}));

    Bytes notNested = paletteFile();
    notNested[7] = 0;
    EXPECT_FALSE(VmPalette::decode(notNested));
    for (const Bytes& cut : support::cutCopies(paletteFile()))
        EXPECT_FALSE(VmPalette::decode(cut));
    support::writeFile("cut.pal", support::cutCopies(paletteFile())[100]);
    EXPECT_FALSE(VmPalette::load("cut.pal"));
    // The flag was taken after the good load, so it would be set again only if one of the refused
    // files had changed the palette.
    EXPECT_FALSE(VmPalette::takeChanged());
    EXPECT_EQ(VmPalette::entry(200), (Color{200, 55, 7}));

    platform::ColorTable some{};
    // One entry from number 3: its neighbours 2 and 4 keep their zeros.
    EXPECT_TRUE(VmPalette::loadRange(some, "good.pal", 3, 1));
    EXPECT_THAT((std::array{some[2].red, some[3].red, some[4].red}), ElementsAre(0, 3, 0));
}

TEST(Palette, FadesRampsAndCycles)
{
    platform::ColorTable colours = *VmPalette::decode(paletteFile());
    VmPalette::set(colours);
    VmPalette::fadeToColour(31, 40);
    // A second fade while already faded changes nothing: the output stays at entry 31, not 99.
    VmPalette::fadeToColour(99, 40);
    EXPECT_THAT(VmPalette::output(), testing::Each(colours[31]));
    VmPalette::fadeFromColour(31, 40);
    EXPECT_EQ(VmPalette::output(), colours);
    VmPalette::blackout();
    EXPECT_THAT(VmPalette::output(), testing::Each(Color{}));
    VmPalette::restore();
    EXPECT_EQ(VmPalette::output(), colours);

    EXPECT_FALSE(VmPalette::addCycleRange(10, 2, 1));
    EXPECT_TRUE(VmPalette::addCycleRange(10, 6, 1));
    EXPECT_TRUE(VmPalette::addCycleRange(20, 3, -1));
    // Red equals the entry number, so it shows where a colour came from. One step forward in 10 to
    // 15 puts 15 into entry 10 and 10 into 11; one step back in 20 to 22 puts 21 into 20 and 20
    // into 22. The refused range at 10 takes no part.
    VmPalette::cycle();
    VmPalette::addCycleRange(-1, 0, 0);
    const auto& cycled = VmPalette::output();
    EXPECT_THAT((std::array{cycled[10].red, cycled[11].red, cycled[20].red, cycled[22].red}),
                ElementsAre(15, 10, 21, 20));

    // Each of the two shares is truncated: 2 * 1 / 3 + 4 / 3.
    VmPalette::ramp(colours, 1, 4);
    // The shares are 0 and 1. Adding before dividing would give 6 / 3, which is 2.
    EXPECT_EQ(colours[2].red, 1);
}

TEST(Font, DrawsWhatFitsTheClip)
{
    BitmapFont font = fontOf(fontFile());
    // 2 for 'A' and 9 for 'C'. Characters without a glyph add no width, whether they lie between
    // the others or beyond them.
    EXPECT_EQ(font.textWidth("ABCz\xE9"), 11);
    font.setColors(3, 0);
    // Ink is in a glyph's last column, so "ABCA" from 1 has 'A' at 1, 'C' at 3 and 'A' at 12,
    // inked at 2, 11 and 13. Centred on 10, "AA" is 4 wide and starts at 8. Bold doubles the ink
    // to the right and widens each glyph by one. In "CA" from 31, 'C' would reach the last column,
    // 39, so it is left out and 'A' takes its place.
    const struct {
        const char* text;
        int x, style;
        std::vector<int> inked;
    } cases[] = {{"ABCA", 1, TextTransparent, {2, 11, 13}},
                 {"A\tA", 29, TextTransparent, {30, 33}},
                 {"AA", 10, TextTransparent | TextCentred, {9, 11}},
                 {"AA", 0, TextTransparent | TextBold, {1, 2, 4, 5}},
                 {"CA", 31, TextTransparent, {32}},
                 {"AAA", -1, TextTransparent, {}}};
    for (const auto& [text, x, style, inked] : cases) {
        const Screen screen(40, 3);
        font.setStyle(style);
        font.printf(x, 0, "%s", text);
        std::vector<int> expected(40);
        for (const int column : inked)
            expected[column] = 3;
        EXPECT_EQ(screen.row(1), expected) << text;
    }
    // "A A" is 2 + 1 + 2 = 5 wide and fits into 6, while a third 'A' would make it 8. Words wider
    // than the limit, such as "C" at 9, get a line to themselves uncut, and an empty line is kept.
    EXPECT_THAT(font.wrapLines("A A A  C\n\nCC A", 6), ElementsAre("A A", "A", "C", "", "CC", "A"));
}

TEST(Font, SetsWrappedLinesInABoxAndDrawsOnlyTheLinesThatFit)
{
    BitmapFont font = fontOf(fontFile());
    font.setColors(3, 0);
    font.setStyle(TextTransparent);
    // Two lines of height 2. The box width is that of the widest line: 9 for "C" against 5 for "A
    // A".
    EXPECT_EQ(font.wrappedHeight("A A\nC", 10), 4);
    EXPECT_EQ(font.boxWidth("A A\nC", 10), 9);
    // In a box 10 wide, "A A" starts at 0, at (10 - 5) / 2 = 2 or at 5, and "C" at 0, 0 or 1. The
    // second line takes rows 2 and 3, so a box 3 high leaves it out whole.
    const struct {
        BitmapFont::Alignment alignment;
        int boxHeight;
        std::vector<int> firstLine, secondLine;
    } cases[] = {{BitmapFont::Alignment::Left, 4, {1, 4}, {8}},
                 {BitmapFont::Alignment::Centre, 4, {3, 6}, {8}},
                 {BitmapFont::Alignment::Right, 4, {6, 9}, {9}},
                 {BitmapFont::Alignment::Right, 3, {6, 9}, {}}};
    for (const auto& [alignment, boxHeight, firstLine, secondLine] : cases) {
        // Text stops a row short of the clip's last row.
        const Screen screen(12, 5);
        font.drawWrapped("A A\nC", {0, 0, 10, boxHeight}, alignment);
        for (const auto& [row, inked] : {std::pair{1, firstLine}, {3, secondLine}}) {
            std::vector<int> expected(12);
            for (const int column : inked)
                expected[column] = 3;
            EXPECT_EQ(screen.row(row), expected) << static_cast<int>(alignment) << " row " << row;
        }
    }
}

TEST(Font, DrawsManyColouredGlyphs)
{
    // Two glyphs from 'a', each 2x1, with no tables.
    const Bytes body = {0, 0, 0, 0, 0, 0, 0, 0, 18, 0, 0, 0, 2, 0, 'a', 2, 2, 1, 1, 0, 9, 5};
    BitmapFont font = fontOf(content::chunk("FNT:", body));
    const Screen screen(6, 2);
    VmGraph::textColours[0] = 7;
    font.setColors(1, 2);
    font.drawText("ba", 0, 0);
    // 'b' gives "95" and 'a' gives "72", where 7 is the text colour set above and 2 the second
    // colour given to setColors.
    EXPECT_EQ(screen.picture()[0], "9572..");
}

TEST(Font, RefusesOrSurvivesDamage)
{
    const Screen screen(600, 300);
    for (const Bytes& cut : support::cutCopies(fontFile()))
        EXPECT_FALSE(fontOf(cut).isLoaded());
    // Nothing is asserted about the outcome, as a corrupted copy may still load. The text includes
    // a code that the font lacks and one of 255.
    for (const Bytes& corrupted : support::corruptedCopies(fontFile()))
        fontOf(corrupted).drawText(" ABC\xFF", 0, 0);
}

TEST(ScreenPicture, ComesBackFromCrushedAndRawStripsAndSurvivesDamage)
{
    // Two strips of stripes, which crush, and a short one of noise, which does not.
    content::IndexedImage picture(8, 25);
    // A fixed seed gives the same noise in every run.
    std::mt19937 random(1);
    for (int y = 0; y < 25; ++y) {
        // Rows 0 to 19 hold the values 1 to 5, four rows each; the last five rows are noise.
        for (int x = 0; x < 8; ++x)
            picture.at(x, y) = static_cast<std::uint8_t>(y < 20 ? y / 4 + 1 : random());
    }
    const Bytes file = content::scxFile(picture);
    EXPECT_LT(file.size(), picture.pixels().size());

    // Just high enough for the 25 rows drawn from row 3.
    const Screen screen(8, 28);
    for (const Bytes& cut : support::cutCopies(file)) {
        support::writeFile("test.scx", cut);
        EXPECT_FALSE(LoadScx("test.scx", 3));
    }
    // Checked after all the cut copies, so not even the strips that were still whole in one of
    // them may have been drawn.
    EXPECT_TRUE(screen.blank());

    support::writeFile("test.scx", file);
    EXPECT_TRUE(LoadScx("test.scx", 3));
    Bytes drawn(picture.pixels().size());
    VmGraph::getBlock(drawn, 0, 3, 8, 25);
    EXPECT_THAT(drawn, testing::ElementsAreArray(picture.pixels()));

    for (const Bytes& corrupted : support::corruptedCopies(file)) {
        // Set before each load, for the assertion box that a corrupted file may raise.
        platform::headless::answerBox("Assertion Failed");
        support::writeFile("test.scx", corrupted);
        // From row 20 the 25 rows also run past the bottom of the screen, which is 28 high.
        LoadScx("test.scx", 20);
    }
}

TEST(OffScreenBitmap, PadsItsRowsAndNeedsWinGOnlyOnAnOldPlatform)
{
    EXPECT_FALSE(DIBWinGInit(0));
    EXPECT_TRUE(DIBWinGInit());
    DibContext context = DIBWinGCreateDC();
    // Rows of 638 bytes are padded to a multiple of four, 640. A positive height stores the bottom
    // row first, so the pitch is negative and the top row is the last in memory; the negative
    // height below turns this round.
    const auto bottomUp = DIBWinGCreateSurface(context, 638, 480);
    EXPECT_EQ(bottomUp->pitch, -640);
    EXPECT_EQ(bottomUp->topRow - bottomUp->bits, 479 * 640);
    const auto topDown = DIBWinGCreateSurface(context, 638, -480);
    EXPECT_EQ(topDown->pitch, 640);
    EXPECT_EQ(topDown->topRow, topDown->bits);

    // The colour table takes and gives back what lies within its 256 entries.
    const std::array<Color, 3> set = {Color{1, 2, 3}, Color{4, 5, 6}, Color{7, 8, 9}};
    // Only entries 254 and 255 are left for the three colours, so the third is dropped.
    EXPECT_EQ(DIBWinGSetDIBColorTable(context, 254, set), 2);
    EXPECT_EQ(DIBWinGSetDIBColorTable(context, 256, set), 0);
    std::array<Color, 3> got{};
    // Entry 253 was never set and reads as black, followed by the two that were stored.
    EXPECT_EQ(DIBWinGGetDIBColorTable(context, 253, got), 3);
    EXPECT_THAT(got, ElementsAre(Color{}, set[0], set[1]));
    EXPECT_EQ(DIBWinGGetDIBColorTable(context, -1, got), 0);
}

} // namespace
} // namespace engine

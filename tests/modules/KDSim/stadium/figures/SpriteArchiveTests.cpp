/*
 * Builds small sprite records in memory, feeds them to the array and archive readers whole, cut
 * short or corrupted, and checks the images, drawn pixels or reported text that come back. The
 * same two-image record runs through the loading, remap and damage tests, so its sizes and colours
 * are what their expected numbers rest on. The last test needs no sprites and checks the colour
 * tables for players and for half brightness.
 */
#include "content/formats/SpriteArchive.h"
#include "engine/Graphics/Screen.h"
#include "engine/Polyvane/PvCamera.h"
#include "engine/Utility/files/File.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/figures/Reports.h"
#include "modules/KDSim/stadium/figures/SpriteRemaps.h"
#include "support/Damage.h"
#include "support/Home.h"

#include <gmock/gmock.h>

namespace ballpark {
namespace {

using content::IndexedImage;
using content::SpritePacking;
using testing::Each;
using testing::HasSubstr;

/// A plain image that crushes well, and one too small to.
platform::Bytes twoImages()
{
    // The first is 36 pixels of colour 1 with offsets of -3 and -6, the second two pixels of
    // colour 2 with none given.
    const content::Sprite sprites[] = {{IndexedImage(6, 6, 1), -3, -6}, {IndexedImage(2, 1, 2)}};
    return content::spriteArray(sprites, SpritePacking::Crushed);
}

// An index past the last image must give an image of width 0. A failed count ends only this
// helper, and the calling test goes on.
void expectTwoImages(DBMArray& array)
{
    ASSERT_EQ(array.imageCount(), 2);
    EXPECT_EQ(std::tuple(array.image(0).xOffset(), array.image(0).yOffset()), std::tuple(-3, -6));
    EXPECT_THAT(array.image(0).pixels(), testing::AllOf(testing::SizeIs(36), Each(1)));
    EXPECT_THAT(array.image(1).pixels(), testing::ElementsAre(2, 2));
    EXPECT_EQ(array.image(2).width(), 0);
}

TEST(SpriteArchive, GivesTheSameImagesMappedPreloadedOrOnDemand)
{
    // The archive holds the same record twice, so array 1 is its last and array 2 must come back
    // empty.
    support::writeFile("two.dat", content::spriteArchive(std::vector(2, twoImages())));
    for (const int preload : {1, 0}) {
        prefstore::writeInteger("Graphics", "PreloadAnims", preload);
        DBMFile archive;
        ASSERT_TRUE(archive.load("two.dat", 2));
        expectTwoImages(archive.array(1));
        EXPECT_EQ(archive.array(2).imageCount(), 0);
    }

    // An array can also be read straight from an open file: in this archive a record starts at
    // byte 14.
    File file;
    DBMArray array;
    ASSERT_TRUE(file.open("two.dat") && file.seek(14) == 14 && array.read(file));
    expectTwoImages(array);
}

TEST(SpriteArchive, CentresEachSectorOnItsAngle)
{
    // A sector reaches half its width to either side of its angle. With 16 angles it is 4096 wide,
    // so -2048 to 2047 is sector 0 and 2048 starts sector 1; 63487 is -2049 after wrapping, which
    // falls in sector 15. The -1 marks two angles, for which no image is given.
    const struct {
        int angles;
        int viewAngle;
        int sector;
    } cases[] = {{16, -2048, 0}, {16, 2047, 0}, {16, 2048, 1}, {16, 63487, 15}, {8, 61440, 0},
                 {8, 4096, 1},   {4, -8193, 3}, {1, 30000, 0}, {2, 0, -1}};
    for (const auto& [angles, viewAngle, sector] : cases) {
        // Two images for each angle, side by side: sector 15 has images 30 and 31. Asking for
        // image 1 of a sector gives 2 * 15 + 1 = 31, and image 2 is one too many.
        const std::vector sprites(2 * angles, content::Sprite{IndexedImage(1, 1)});
        const platform::Bytes record = content::spriteArray(sprites, SpritePacking::Raw, angles);
        DBMArray array;
        array.buildFromMemory(record);
        EXPECT_EQ(array.imageAt(viewAngle, 1), sector < 0 ? nullptr : &array.image(2 * sector + 1)) << viewAngle;
        EXPECT_EQ(array.imageAt(viewAngle, 2), nullptr);
    }
}

TEST(SpriteArchive, KeepsARemapForFlatDrawsButSpendsItOnATexturedOne)
{
    const platform::Bytes record = twoImages();
    DBMArray array;
    array.buildFromMemory(record);
    DBMImage& image = array.image(0);
    RemapTable remap;
    remap[1] = 7;
    image.setRemap(&remap);

    const Screen screen(20, 20);
    PvCamera camera;
    camera.setViewport({0, 0, 20, 20});
    camera.select();
    const std::array<Vec3, 4> corners = {{{-4, 0, 4}, {4, 0, 4}, {4, 0, -4}, {-4, 0, -4}}};
    std::vector<int> seen;
    for (const bool textured : {false, false, true, true}) {
        // Without clearing, a draw that painted nothing would pass on the colour of the draw
        // before it.
        VmGraph::clearPage(0);
        if (textured)
            EXPECT_TRUE(image.drawTextured(corners, {0, 512, 0}, 8));
        else
            image.draw(7, 7);
        seen.push_back(screen.row(10)[10]);
    }
    // Both flat draws turn 1 into 7. The first textured draw still does, but uses the remap up, so
    // the second shows the plain 1.
    EXPECT_THAT(seen, testing::ElementsAre(7, 7, 7, 1));
    EXPECT_FALSE(image.drawTextured(corners, {0, -512, 0}, 8));
}

TEST(SpriteArchive, ReportsDamageAndNeverStrays)
{
    const platform::Bytes good = content::spriteArchive(std::vector(1, twoImages()));
    const Screen screen(4, 4);
    DBMFile archive;
    const auto reportOn = [&](const platform::Bytes& file, int expectedCount) {
        // The archive still has the file of the call before, so it is closed before that file is
        // written over.
        archive.close();
        support::writeFile("bad.dat", file);
        return reportOf([&] {
            archive.load("bad.dat", expectedCount);
            // Drawing is part of the report, since crushed pixels may prove bad only when they are
            // used. At -1 the image also hangs over the edge of the page.
            for (const int index : {0, 1})
                archive.array(0).image(index).draw(-1, 1);
        });
    };
    EXPECT_THAT(reportOf([&] { archive.load("none.dat", 1); }), HasSubstr("Could not open DBM file."));
    EXPECT_THAT(reportOn(good, 2), HasSubstr("Invalid number of bitmaps in DBM file."));
    for (const platform::Bytes& file : support::cutCopies(good))
        EXPECT_NE(reportOn(file, 1), "") << file.size();

    // A changed byte may still give a valid image, so no single copy has to report; the two
    // messages need only turn up somewhere among them all.
    std::string reports;
    for (const platform::Bytes& file : support::corruptedCopies(good))
        reports += reportOn(file, 1);
    EXPECT_THAT(reports, HasSubstr("Error reading DBM array."));
    EXPECT_THAT(reports, HasSubstr("DBMImage uncrush bug."));
}

TEST(Remaps, DressEachSideAndHalveEachColour)
{
    SpriteRemaps remaps;
    remaps.buildUniforms();
    const RemapTable& visitor = *remaps.forPlayer(Visitors, 2);
    const RemapTable& home = *remaps.forPlayer(HomeTeam, 0);
    EXPECT_EQ(std::tuple(visitor[80], visitor[111], visitor[32], visitor[48]), std::tuple(112, 143, 36, 48));
    EXPECT_EQ(std::tuple(home[80], home[34], home[37]), std::tuple(80, 35, 41));
    EXPECT_EQ(std::tuple(remaps.remapTeamSwap[80], remaps.remapTeamSwap[143]), std::tuple(112, 111));
    EXPECT_EQ(remaps.forPlayer(HomeTeam, 3), nullptr);

    // Half of the first is 100 of each. Being 10 off counts least in blue.
    const std::uint8_t palette[] = {200, 200, 201, 100, 110, 100, 100, 100, 110, 110, 100, 100, 100, 100, 90};
    // Entries 2 and 4 are equally near, 10 off in blue either way, and the earlier one wins.
    remaps.setPalette(palette);
    EXPECT_EQ(remaps.halfBright()[0], 2);
}

} // namespace
} // namespace ballpark

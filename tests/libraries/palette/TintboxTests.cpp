/*
 * Checks that colour changes and palette files leave the fixed entries at both ends of the palette
 * as they were, and that entries past the end of a short file turn black.
 */
#include "libraries/palette/Tintbox.h"
#include "support/Home.h"

#include <gtest/gtest.h>

using namespace tintbox;
using platform::Color;

TEST(Tintbox, LeavesTheFixedColoursAlone)
{
    // Twenty colours from 5 would reach 12, yet 12 stays as it was. A run from 240 is cut short
    // instead: 245 changes and 246 does not.
    const std::vector<Color> pink(20, Color{250, 100, 150});
    palSetColors(5, pink);
    EXPECT_NE(palGetColor(12), pink[0]);

    palSetColors(240, pink);
    EXPECT_EQ(palGetColor(245), pink[0]);
    EXPECT_EQ(palGetColor(246), platform::Palette::systemColors()[246]);

    std::vector<PaletteEntry> entries(20);
    EXPECT_EQ(palGetColorsPE(250, entries), 6);
    EXPECT_EQ(palGetColorsPE(256, entries), 0);
    palSetColorsPE(20, std::vector<PaletteEntry>{{pink[0], 4}});
    palGetColorsPE(20, entries);
    EXPECT_EQ(entries[0], (PaletteEntry{pink[0], 4}));
}

TEST(Tintbox, ReadsWhatARiffFileHoldsAndBlackensTheRest)
{
    platform::ByteWriter file;
    file.zeros(24);
    // Each entry is stored low byte first, so entry 99 reads as red 99, green 2 and blue 3, with 7
    // in the flags. The file ends at 99, which is why 150 turns black.
    for (int entry = 0; entry < 100; ++entry)
        file.u32(0x07030200 | entry);
    support::writeFile("short.pal", file.data());
    palSetColor(150, platform::White);

    palLoadRiffPal("missing.pal");
    EXPECT_EQ(palGetColor(150), platform::White);

    palLoadRiffPal("short.pal");
    EXPECT_EQ(palGetColor(9), platform::Palette::systemColors()[9]);
    EXPECT_EQ(palGetColor(99), (Color{99, 2, 3}));
    EXPECT_EQ(palGetColor(150), platform::Black);
}

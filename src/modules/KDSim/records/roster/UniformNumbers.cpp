/// The picture of a uniform number has a colour index of its own for each of its 14 x 12 pixels. A player's number is
/// the remap table that turns those of its digits into ink and the rest into nothing.

#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/roster/RosterEntry.h"

namespace ballpark {
namespace {

constexpr int GlyphWidth = 7;
constexpr int GlyphHeight = 12;
constexpr int PictureWidth = 2 * GlyphWidth;
constexpr std::uint8_t DarkInk = 31;
constexpr std::uint8_t LightInk = 16;

/// Where the glyph begins in the picture.
constexpr int TensColumn = 0;
constexpr int LoneColumn = 4;
constexpr int UnitsColumn = 7;

/// The ten digits side by side, with a blank after each.
constexpr std::string_view Glyphs[GlyphHeight] = {
    ".####.. ..##... .####.. .####.. ##..##. ######. .####.. ######. .####.. .####.. ",
    "######. .###... ######. ######. ##..##. ######. ######. ######. ######. ######. ",
    "##..##. ####... ##..##. ##..##. ##..##. ##..... ##..##. ....##. ##..##. ##..##. ",
    "##..##. ..##... ....##. ....##. ##..##. ##..... ##..... ....##. ##..##. ##..##. ",
    "##..##. ..##... ....##. ....##. ##..##. #####.. ##..... ...##.. ##..##. ##..##. ",
    "##..##. ..##... ...###. ..###.. ######. ######. #####.. ...##.. .####.. ######. ",
    "##..##. ..##... ..###.. ..####. ######. ....##. ######. ...##.. ######. .#####. ",
    "##..##. ..##... .###... ....##. ....##. ....##. ##..##. ..##... ##..##. ....##. ",
    "##..##. ..##... ###.... ....##. ....##. ....##. ##..##. ..##... ##..##. ....##. ",
    "##..##. ..##... ##..... ##..##. ....##. ##..##. ##..##. ..##... ##..##. ##..##. ",
    "######. ######. ######. ######. ....##. ######. ######. ..##... ######. ######. ",
    ".####.. ######. ######. .####.. ....##. .####.. .####.. ..##... .####.. .####.. ",
};

void stamp(RosterPlayer& player, int digit, int column, std::uint8_t ink)
{
    for (int row = 0; row < GlyphHeight; ++row) {
        // Index 0 is transparent, so the picture's pixels are counted from 1.
        const int rowStart = row * PictureWidth + 1;
        for (int x = 0; x < GlyphWidth; ++x) {
            if (Glyphs[row][digit * (GlyphWidth + 1) + x] != '#')
                continue;
            player.numberTable[rowStart + column + x] = ink;
            player.mirroredNumberTable[rowStart + PictureWidth - 1 - (column + x)] = ink;
        }
    }
}

} // namespace

void RosterPlayer::buildNumberTables(int number)
{
    uniformNumber = number;
    numberTable = {};
    mirroredNumberTable = {};
    const std::uint8_t ink = gameHost().hasDarkColours(side) ? LightInk : DarkInk;
    if (number > 9) {
        stamp(*this, number / 10 % 10, TensColumn, ink);
        stamp(*this, number % 10, UnitsColumn, ink);
    } else if (number >= 0) {
        stamp(*this, number, LoneColumn, ink);
    }
}

} // namespace ballpark

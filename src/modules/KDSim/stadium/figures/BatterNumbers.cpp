/*
 * Draws a one- or two-digit number on the batter, using a table read from a file. draw looks up
 * the place for the script, side and frame that the batter shows, then paints each digit from the
 * array which that place names, clipped to his box.
 */
#include "modules/KDSim/stadium/figures/BatterNumbers.h"

#include "engine/Utility/files/File.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/figures/ScreenClip.h"
#include "modules/KDSim/stadium/figures/SpriteAnim.h"

#include <algorithm>

namespace ballpark {

BatterNumbers theBatterNumbers;

namespace {

constexpr int BattingSides = 2;

/// Turns the greys round, from white to black.
constexpr RemapTable LightDigits = [] {
    constexpr int White = 16;
    constexpr int Black = 31;
    RemapTable table;
    // Swaps entry 16 with 31, 17 with 30 and so on; the other entries stay as they were.
    std::reverse(table.begin() + White, table.begin() + Black + 1);
    return table;
}();

} // namespace

void BatterNumbers::load()
{
    places_.clear();
    const platform::Bytes bytes = File::load("numbers.inf").value_or(platform::Bytes());
    for (platform::ByteReader file(bytes); !file.atEnd();) {
        // The braces make the four reads happen from left to right, in the order of Place's
        // fields. A record cut off by the end of the file is dropped.
        const Place place = {file.i16(), file.i16(), file.i16(), file.i16()};
        if (file.ok())
            places_.push_back(place);
    }
}

BatterNumbers::Place BatterNumbers::place(ScriptId script, int side, int frame) const
{
    // For the second batter script, side 1, frame 3: ((1 * 2 + 1) * 14) + 3 = 45. The frame is
    // checked by itself too, since frame 14 would otherwise read the next side's first entry.
    const int index = ((script - FirstBatterScript) * BattingSides + side) * FramesPerScript + frame;
    const bool listed = frame >= 0 && frame < FramesPerScript && index >= 0 && index < std::ssize(places_);
    return listed ? places_[index] : Place();
}

void BatterNumbers::draw(const SpriteAnim& batter, int number, bool light, ShortRect box) const
{
    const Place where = place(batter.scriptId(), batter.variant(), batter.currentFrame());
    if (where.set == Place::NoNumber || !batter.shownFrame().hasImage() || !box.clip(batter.shownFrame().box))
        return;

    const ClipScope clip(box);
    DBMArray& digits = theBroadcastSprites.array(FirstDigitArray + where.set);
    const auto drawDigit = [&](int digit, DigitPlace digitPlace) {
        const int form = digit * FormsPerDigit + digitPlace;
        // The array holds FormCount groups of equal size, and baseImage picks within a group. With
        // 60 images a group has 2, so a 4 in the units place is form 14 and starts at image 28.
        DBMImage& image = digits.image(where.baseImage + form * (digits.imageCount() / FormCount));
        image.setRemap(light ? &LightDigits : nullptr);
        image.draw(where.x, where.y);
    };
    // 27 is drawn as a 2 in Tens and a 7 in Units, while 7 alone uses its own form. Hundreds are
    // dropped.
    if (number >= 10)
        drawDigit(number / 10 % 10, Tens);
    drawDigit(number % 10, number >= 10 ? Units : Alone);
}

} // namespace ballpark

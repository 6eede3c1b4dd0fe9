/*
 * Keeps the broadcast view's background as one buffer of Width by Height pixels and copies parts
 * of it to the back page. load lays the ground first and the stadium over it, where transparent
 * pixels let the ground through. restore puts back a box of the buffer and paints the insets that
 * are on over it. project consults the same two switches, so that a figure near first or third
 * base lands in the inset that restore paints.
 */
#include "modules/KDSim/stadium/figures/Backdrop.h"

#include "engine/Utility/Reporter.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/figures/ScreenClip.h"
#include "modules/KDSim/stadium/park/ParkConditions.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/state/Game.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace ballpark {

Backdrop theBackdrop;

namespace {

using broadcast::Height;
using broadcast::Width;

// The first screen row of the ground picture, which must fill all the rows from here down.
constexpr int GroundTop = 120;

/// A view from above of the ground round a base.
struct Inset {
    ShortRect field; ///< Without its edges.
    Vec2 base;
    Vec2 origin; ///< Of its picture, on the screen.
    Vec2 centre; ///< Where the base is in that picture.
    ShortRect window;
    int grassPicture;
    int turfPicture;

    // A point exactly on an edge is outside.
    bool shows(Vec2 point) const
    {
        return point.x > field.left && point.x < field.right && point.y > field.top && point.y < field.bottom;
    }

    // Scales the distance from the base, multiplying first to keep precision, and flips y, since
    // rows count downwards. The base itself comes out at origin plus centre: for first base (472 +
    // 104, 0 + 64) = (576, 64), which is inside its window.
    Vec2 project(Vec2 point) const
    {
        const Vec2 stretched = (point - base) * broadcast::InsetPixels;
        return origin + centre + Vec2(stretched.x / broadcast::InsetUnits.x, -(stretched.y / broadcast::InsetUnits.y));
    }
};

// The two fields mirror each other in x and never overlap, so no point can belong to both insets.
constexpr Inset FirstBaseInset = {{1441, 909, 2197, 2909}, {1909, 1909}, {472, 0}, {104, 64}, {477, 6, 634, 82}, 1, 3};
constexpr Inset ThirdBaseInset = {{-2197, 909, -1441, 2909}, {-1909, 1909}, {0, 0}, {64, 64}, {5, 6, 162, 82}, 0, 2};

void reportSize(std::string_view fault, const DBMImage& picture, std::string_view name)
{
    AssertionFailed(
        fmt::format("{} {}x{}. {} in {}", fault, picture.width(), picture.height(), name, theStadiumList.fileName()));
}

} // namespace

void Backdrop::load()
{
    ParkConditions& conditions = ParkConditions::current();
    pixels_.resize(static_cast<std::size_t>(Width) * Height);
    loadGround(conditions.fieldType());
    loadStadium(conditions.attendance(), conditions.sky());
    conditions.loadPalettes();
}

// Field types count from 1. For another type, a file that fails to load or a picture of the wrong
// size, the ground rows keep what they held.
void Backdrop::loadGround(int fieldType)
{
    constexpr std::string_view Names[] = {"fatrf.dbm", "fglin.dbm", "fgchx.dbm", "fgcrc.dbm"};
    if (fieldType < 1 || fieldType > std::ssize(Names))
        return;
    const std::string_view name = Names[fieldType - 1];
    DBMArray file;
    if (!file.load(name))
        return;
    const DBMImage& picture = file.image(0);
    // The size must match exactly, because the pixels are copied in one block with no step from
    // row to row.
    if (picture.width() != Width || picture.height() != Height - GroundTop)
        reportSize("Ground wrong size.", picture, name);
    else if (const platform::ByteView colours = picture.pixels(); !colours.empty())
        std::memcpy(pixels_.data() + GroundTop * Width, colours.data(), colours.size());
}

// Must run after loadGround, which would otherwise overwrite the lower part of the stadium.
void Backdrop::loadStadium(int attendance, int sky)
{
    const std::string name = backdropFileName(crowdSizeOf(attendance), skyLookOf(sky));

    const InStadiumArchive archive;
    DBMArray file;
    if (!file.load(name))
        return;
    const DBMImage& picture = file.image(0);
    // A smaller picture is fine: it goes in the top left corner, and the rest of the buffer stays
    // as it is.
    if (picture.width() > Width || picture.height() > Height) {
        reportSize("Background too big.", picture, name);
        return;
    }
    // Row by row, so that the copy goes many pixels at a time.
    const platform::ByteView colours = picture.pixels();
    const auto rowLength = static_cast<std::size_t>(picture.width());
    for (std::size_t start = 0, row = 0; rowLength > 0 && start < colours.size(); start += rowLength, ++row) {
        const std::uint8_t* const from = colours.data() + start;
        std::uint8_t* const to = pixels_.data() + row * Width;
        // The last row may be cut short: with rows of 640 and 1000 colours, the second row copies
        // only 360.
        const std::size_t count = std::min(rowLength, colours.size() - start);
        for (std::size_t column = 0; column < count; ++column)
            to[column] = from[column] != TransparentColour ? from[column] : to[column];
    }
}

// The box is a copy, cut to the view and then to the page, so callers may pass one that sticks
// out. Its right and bottom edges are inclusive.
void Backdrop::restore(ShortRect box) const
{
    if (!isLoaded() || !box.clip(broadcast::View) || !box.clip(pageBox()))
        return;
    for (int row = box.top; row <= box.bottom; ++row)
        std::copy_n(&pixels_[row * Width + box.left], box.width(),
                    VmGraph::backPage + VmGraph::rowTable[row] + box.left);

    // An inset is drawn whole each time, and this clip keeps it from painting over figures outside
    // the box.
    const ClipScope clip(box);
    const auto drawInset = [&](const Inset& inset) {
        const int picture = ParkConditions::current().isTurf() ? inset.turfPicture : inset.grassPicture;
        gameSprites_->array(InsetPictures).image(picture).draw(inset.origin.x, inset.origin.y);
    };
    if (gameSprites_ && firstBaseInset_)
        drawInset(FirstBaseInset);
    if (gameSprites_ && thirdBaseInset_)
        drawInset(ThirdBaseInset);
}

Vec2 Backdrop::project(Vec3 point, ShortRect* box) const
{
    // An inset that is off is passed over, and its points are then seen in the main view.
    const Inset* const inset = firstBaseInset_ && FirstBaseInset.shows(point)   ? &FirstBaseInset
                               : thirdBaseInset_ && ThirdBaseInset.shows(point) ? &ThirdBaseInset
                                                                                : nullptr;
    if (box)
        *box = inset ? inset->window : broadcast::View;
    return inset ? inset->project(point) : broadcast::project(point);
}

} // namespace ballpark

/*
 * Paints the players of the preview into one indexed picture with a small colour table of its own.
 * addPlayer renders each figure in palette entries, and numberOf turns every entry into a position
 * in FieldColours. paintPreviewPlayers fills the table in that same order, so the two must go on
 * using one list.
 */
#include "content/quickplay/PreviewPlayers.h"

#include "content/common/Build.h"
#include "content/people/figure/Rendering.h"
#include "modules/quickplay/pictures/FieldColours.h"

#include <climits>

namespace content {

using namespace figure;
using clubhouse::FieldColours;

namespace {

constexpr int Width = 440;
constexpr int Height = 304;
// Visitors are rendered in the home uniform's entries, 80 to 111, and then moved to 112 to 143.
constexpr int VisitorsOffset = 32;
constexpr Ramp HomeUniform = {80, 32};

/// Only a few shades of each ramp have a number, so an entry takes the nearest of its own ramp.
std::uint8_t numberOf(int entry, const NamedPalette& palette)
{
    for (const char* name :
         {"grey", "skin", "wood", "umpire", "homeJersey", "homeTrousers", "homeSleeves", "homeTrim", "homeCap",
          "visitorJersey", "visitorTrousers", "visitorSleeves", "visitorTrim", "visitorCap"}) {
        const Ramp ramp = palette.ramp(name);
        if (!ramp.contains(entry))
            continue;
        // Colours of other ramps are put at the greatest distance, so skin cannot turn into wood.
        // If the ramp has 82 and 87 in the list, entry 85 takes 87. Each ramp needs at least one
        // colour there, as otherwise the first in the list would win.
        const auto distance = [&](int other) { return ramp.contains(other) ? std::abs(other - entry) : INT_MAX; };
        return static_cast<std::uint8_t>(std::ranges::min_element(FieldColours, {}, distance) - FieldColours.begin());
    }
    throw Error("quickplay/preview.toml: expected only the colours of skin, gear and uniforms");
}

void addPlayer(IndexedImage& picture, const Cast& cast, const Toml& source, float slope)
{
    source.allowOnly({"figure", "side", "pose", "turn", "scale", "at"});
    const bool isVisitor = source["side"].choice({"home", "visitors"}) == 1;
    const std::vector<Toml> at = source["at"].items(2);
    const Rendering rendering(Figure(cast.wardrobe.outfit(source["figure"].text()), cast.poses.read(source["pose"])),
                              Frame::turned({static_cast<float>(source["turn"].number()), 0, 0}),
                              Camera::distant(static_cast<float>(source["scale"].number()), slope));
    const IndexedImage sprite = rendering.indexed();
    // Moves the sprite from the field's coordinates to those of the picture.
    const int left = at[0].integer() + rendering.left() - clubhouse::FieldPictureLeft;
    const int top = at[1].integer() + rendering.top() - clubhouse::FieldPictureTop;

    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            int entry = sprite.at(x, y);
            // No number darkens the ground, so a shadow is every other pixel in black.
            if (entry == Rendering::ShadowColour)
                entry = (left + x + top + y) % 2 == 0 ? cast.palette.ramp("grey").last() : 0;
            if (isVisitor && HomeUniform.contains(entry))
                entry += VisitorsOffset;
            // Entry 0 is empty and leaves earlier players visible; what falls outside the picture
            // is dropped.
            if (entry != 0 && picture.contains(left + x, top + y))
                picture.at(left + x, top + y) = numberOf(entry, cast.palette);
        }
    }
}

} // namespace

std::pair<IndexedImage, ColourTable> paintPreviewPlayers(const Cast& cast)
{
    const Toml source = Toml::load(cast.build, "quickplay/preview.toml");
    IndexedImage picture(Width, Height);
    // Later players are painted over earlier ones, so their order in the source matters where they
    // overlap.
    for (const Toml& player : source["players"].items())
        addPlayer(picture, cast, player, static_cast<float>(source["slope"].number()));

    ColourTable colours{};
    std::ranges::transform(FieldColours, colours.begin(), [&](int entry) { return cast.palette.colours()[entry]; });
    return {picture, colours};
}

} // namespace content

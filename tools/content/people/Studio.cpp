/*
 * Loads what the makers of figures share, and helps them cut pictures down to what is drawn,
 * follow `like` in a table, and lay out preview sheets. Boxes include their last row and column,
 * and grow by joining.
 */
#include "content/people/Studio.h"

#include "engine/Math/ShortRect.h"
#include "modules/KDSim/stadium/figures/SpriteRemaps.h"

#include <fmt/format.h>

namespace content {

namespace {

using engine::ShortRect;

// Inside out, so that joining it with a box gives that box, and a picture with nothing drawn
// leaves it empty.
constexpr ShortRect NoBox = {INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN};

ShortRect joined(ShortRect a, ShortRect b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

ShortRect boxOf(const std::vector<Sprite>& sprites)
{
    ShortRect box = NoBox;
    for (const auto& [pixels, left, top] : sprites)
        box = joined(box, {left, top, left + pixels.width() - 1, top + pixels.height() - 1});
    return box;
}

ColourTable dressed(const ColourTable& colours, int row)
{
    ballpark::SpriteRemaps remaps;
    remaps.buildUniforms();
    const engine::RemapTable& remap =
        *remaps.forPlayer(row % 2 == 0 ? ballpark::HomeTeam : ballpark::Visitors, row % ballpark::SkinToneCount);
    ColourTable result;
    std::ranges::transform(remap, result.begin(), [&](std::uint8_t index) { return colours[index]; });
    // Set after the remap, which would overwrite it: black at about half strength, so that the
    // grass shows through.
    result[figure::Rendering::ShadowColour] = {0, 0, 0, 128};
    return result;
}

} // namespace

Sprite trimmed(const IndexedImage& picture, int left, int top)
{
    ShortRect box = NoBox;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y) != 0)
                box = joined(box, {x, y, x, y});
        }
    }
    if (box.empty())
        return {};
    // The offsets inside the picture are added: with left at -20 and the first drawn column at 5,
    // the sprite's left is -15.
    Sprite sprite = {IndexedImage(box.width(), box.height()), left + box.left, top + box.top};
    for (int y = 0; y < box.height(); ++y)
        std::copy_n(&picture.at(box.left, box.top + y), box.width(), &sprite.pixels.at(0, y));
    return sprite;
}

// Only one step is followed, so the entry that `like` names must hold the content itself.
Toml originalOf(const Toml& table, const std::string& name)
{
    const Toml source = table[name];
    return source.has("like") ? table[source["like"].text()] : source;
}

// Members are set up in the order of their declaration, so `build` has to stay first in the class:
// the others load from it.
Studio::Studio(Build& theBuild)
    : build(theBuild), poses(build), coarse(build, figure::CoarseMesh), fine(build, figure::FineMesh),
      palette(NamedPalette::game(build))
{
}

void Studio::writeStrip(std::string_view name, const std::vector<std::vector<Sprite>>& rows) const
{
    constexpr int Gap = 6;
    int width = 0;
    int height = Gap;
    for (const std::vector<Sprite>& row : rows) {
        int rowWidth = Gap;
        for (const Sprite& sprite : row)
            rowWidth += sprite.pixels.width() + Gap;
        width = std::max(width, rowWidth);
        height += boxOf(row).height() + Gap;
    }

    Image sheet(width, height, palette.colours()[palette.ramp("grass").at(0.5)]);
    for (int index = 0, y = Gap; index < std::ssize(rows); ++index) {
        const ColourTable colours = dressed(palette.colours(), index);
        const ShortRect box = boxOf(rows[index]);
        for (int x = Gap; const Sprite& sprite : rows[index]) {
            // The tops are kept relative to each other: if they are -80 and -74, the second sprite
            // is drawn 6 pixels lower.
            sheet.draw(Image(sprite.pixels, colours, true), x, y + sprite.top - box.top);
            x += sprite.pixels.width() + Gap;
        }
        y += box.height() + Gap;
    }
    build.writePreview(fmt::format("people/{}", name), sheet);
}

} // namespace content

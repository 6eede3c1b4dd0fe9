/*
 * Puts an image on the virtual screen as a scaled blit, as a texture on a polygon, or as the fill
 * pattern of spans. Each way fetches the pixels just before it draws, since they may lie in the
 * shared buffer. The colour tables are global state of the virtual screen, so the first two ways
 * lend it theirs for the length of a draw and then put the former ones back.
 */
#include "engine/Polyvane/PvPolygon.h"
#include "modules/KDSim/stadium/figures/DBMImage.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/figures/SpriteRemaps.h"

#include <algorithm>
#include <utility>

namespace ballpark {

namespace {

/// Gives the virtual screen a sprite's colour tables, and takes them away again.
class SpriteColours {
public:
    // Each exchange installs the new table and keeps the old one in a single step, for the
    // destructor to restore.
    explicit SpriteColours(const RemapTable* remap)
        : remap_(std::exchange(VmGraph::remapTable, remap)),
          shade_(std::exchange(VmGraph::shadeTable, &theRemaps.halfBright()))
    {
    }
    // A copy would restore the old tables a second time, when it is destroyed.
    SpriteColours(const SpriteColours&) = delete;
    SpriteColours& operator=(const SpriteColours&) = delete;
    ~SpriteColours()
    {
        VmGraph::remapTable = remap_;
        VmGraph::shadeTable = shade_;
    }

private:
    const RemapTable* remap_;
    const RemapTable* shade_;
};

// The right and bottom are the largest corner coordinates themselves, not one past them. The
// polygon must have at least one corner, as minmax needs a non-empty range.
ShortRect boxOfPolygon()
{
    const auto [left, right] = std::ranges::minmax(std::span(VmGraph::polyX).first(VmGraph::polyCount));
    const auto [top, bottom] = std::ranges::minmax(std::span(VmGraph::polyY).first(VmGraph::polyCount));
    return {left, top, right, bottom};
}

} // namespace

void DBMImage::drawScaled(int x, int y, int width, int height, int flags) const
{
    const platform::ByteView source = size() < MaxSize ? pixels() : platform::ByteView();
    if (source.empty())
        return;
    // This must live until the blit returns, because the blit finds its tables in the globals.
    const SpriteColours colours(remap_);
    VmGraph::blitScaled({source.data(), width_, height_}, x, y, flags, width, height);
}

std::optional<ShortRect> DBMImage::drawTextured(std::span<const Vec3, 4> corners, Vec3 origin, int size, bool mirrored)
{
    // The table is taken before the quad is tested, so a quad that cannot be seen uses it up too.
    const RemapTable* const remap = std::exchange(remap_, nullptr);
    if (PvPrepareTexturedQuad(corners, size, origin) == 0)
        return std::nullopt;
    static constexpr RemapTable Unchanged;
    // The sprite's own table travels with the picture as its colours, so it is not installed here
    // as well.
    const SpriteColours colours(&Unchanged);
    return mapOnPolygon(mirrored, remap) ? std::optional(boxOfPolygon()) : std::nullopt;
}

bool DBMImage::mapOnPolygon(bool mirrored, const RemapTable* remap) const
{
    const platform::ByteView source = size() <= MaxSize ? pixels() : platform::ByteView();
    if (source.empty())
        return false;

    // An image larger than a texture shows only its top left corner. The mapper may stray a texel past an edge,
    // where it finds nothing.
    const TexturePicture picture = {.pixels = source,
                                    .width = std::min(width_, TextureSide),
                                    .height = std::min(height_, TextureSide),
                                    .stride = width_,
                                    .colours = remap};
    TexturePolygon polygon = {.transparent = true, .count = VmGraph::polyCount};
    // Texture coordinates run to TextureSide - 1 and are scaled down to the picture's last column
    // and row. With a picture 64 wide, the far edge becomes column 63, or column 0 when mirrored.
    std::ranges::transform(PvTextureCoords(), polygon.coordinates.begin(), [&](TextureCoord corner) {
        const int column = corner.u * (picture.width - 1) / (TextureSide - 1);
        return TextureCoord{mirrored ? picture.width - 1 - column : column,
                            corner.v * (picture.height - 1) / (TextureSide - 1)};
    });
    VmGraph::texturePolygonAffine(polygon, picture);
    return true;
}

void DBMImage::useAsTexture(const VmGraph::SpanList& spans) const
{
    constexpr struct {
        int width;
        int height;
        void (*fill)(const VmGraph::SpanList&);
    } Patterns[] = {
        {4, 4, VmGraph::fillSpansPattern4x4},
        {32, 16, VmGraph::fillSpansPattern32x16},
        {256, 128, VmGraph::fillSpansPattern256x128},
    };
    // An image of another size matches no pattern and draws nothing.
    for (const auto& pattern : Patterns) {
        if (width_ == pattern.width && height_ == pattern.height) {
            VmGraph::patternBase = pixels().data();
            pattern.fill(spans);
        }
    }
}

} // namespace ballpark

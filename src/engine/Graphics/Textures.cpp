/// The virtual screen's textured polygons: affine, and in perspective.

#include "engine/Graphics/Fix16.h"
#include "engine/Graphics/PolygonWalk.h"

#include <utility>

namespace engine::VmGraph {
namespace {

/// A place in the texture, or a change of place.
struct Uv {
    Fix16 u = 0;
    Fix16 v = 0;

    Uv operator+(Uv other) const { return {u + other.u, v + other.v}; }
    Uv operator-(Uv other) const { return {u - other.u, v - other.v}; }
    Uv operator*(std::int64_t n) const { return {u * n, v * n}; }
    Uv operator/(std::int64_t n) const { return {u / n, v / n}; }
    // Shifting rounds down while dividing rounds toward zero, so the two can differ for negative
    // steps.
    Uv operator>>(int bits) const { return {u >> bits, v >> bits}; }
    Uv scaled(Fix16 factor) const { return {FixedMul(u, factor), FixedMul(v, factor)}; }
};

/// What a side of the polygon shows on one row.
struct Sample {
    Uv place;
    std::int64_t depth = 0;
};

/// The way from one sample to another in equal steps on the screen, which grow longer as they go deeper.
class Recession {
public:
    Recession() = default;
    // `steps` must not be zero. All that stays the same along the way is worked out here, which
    // leaves `after` a single division.
    Recession(Sample start, Sample end, std::int64_t steps)
        : start_(start), endDepth_(end.depth), depthStep_((end.depth - start.depth) / steps),
          depthScale_(FixedMul(depthStep_, start.depth)),
          scale_(((end.place - start.place) / steps).scaled(start.depth))
    {
    }

    Sample after(std::int64_t steps) const
    {
        // With depths 100 and 300 over 4 steps, depthStep_ is 50. After 2 steps the divisor is 300
        // - 100 = 200, and the way covered is 2/4 * 100/200, a quarter of the texture at half the
        // distance on the screen. For 0 to `steps` the divisor stays between the two depths, so
        // positive depths keep it from zero.
        const Fix16 share = FixedDiv(steps * Fix16One, endDepth_ - depthStep_ * steps);
        return {start_.place + scale_.scaled(share), start_.depth + FixedMul(share, depthScale_)};
    }

private:
    Sample start_;
    std::int64_t endDepth_ = 0;
    std::int64_t depthStep_ = 0;
    Fix16 depthScale_ = 0;
    Uv scale_;
};

/// The texture along one side of the polygon. It divides only when the edge has moved on to another segment.
class TexturedEdge {
public:
    // Both are kept by reference: the edge belongs to the walk and changes as the walk moves, so
    // walk and polygon must outlive this object.
    TexturedEdge(const Edge& edge, const TexturePolygon& polygon) : edge_(edge), polygon_(polygon) {}

    Uv affine()
    {
        if (entersSegment())
            step_ = (corner(edge_.to).place - corner(edge_.from).place) / edge_.rows;
        // Multiplying by the rows done, rather than adding a step per row, lets rows be skipped
        // without the texture falling behind.
        return corner(edge_.from).place + step_ * edge_.rowsDone;
    }

    Sample inPerspective()
    {
        // There is one step more than in affine(), so when rowsDone equals rows the sample is
        // still one step short of the corner.
        if (entersSegment())
            recession_ = Recession(corner(edge_.from), corner(edge_.to), edge_.rows + 1);
        return recession_.after(edge_.rowsDone);
    }

private:
    // Asking also records the segment, so a second call for the same one says no. affine() and
    // inPerspective() share that record, so one edge must keep to one of them.
    bool entersSegment() { return std::exchange(segment_, edge_.from) != edge_.from; }

    Sample corner(int vertex) const
    {
        const auto [u, v] = polygon_.coordinates[vertex];
        return {{u * Fix16One, v * Fix16One}, polyDepth[vertex]};
    }

    const Edge& edge_;
    const TexturePolygon& polygon_;
    // No vertex has this number, so the first sample on an edge sets up its step or recession.
    int segment_ = -1;
    Uv step_;
    Recession recession_;
};

/// One row of the polygon.
struct Span {
    // Counts both end pixels and ignores the clip. Steps are measured over it, so clipping neither
    // shifts nor stretches the texture.
    std::int64_t fullLength = 0;
    std::int64_t hidden = 0; ///< Its pixels left of the clip rectangle.
    std::span<std::uint8_t> pixels;
};

/// Calls `draw` with each visible span and the polygon's left and right side.
template <typename Draw>
void forEachSpan(const TexturePolygon& polygon, Draw draw)
{
    if (polygon.count != polyCount)
        return;
    const Area area = clipArea();
    // A rowStep of 0 walks every row here; drawAffine sees to its transparency.
    const int rowStep = std::max(polygon.rowStep, 1);
    PolygonWalk walk(area);
    TexturedEdge left(walk.left, polygon);
    TexturedEdge right(walk.right, polygon);

    // Rounds the rows above the clip up to whole row steps, so the drawn rows stay counted from
    // the polygon's first. With the walk at 3, the clip's top at 10 and a step of 4, it skips (7 +
    // 3) / 4 * 4 = 8 rows to row 11. The result is zero or negative when the polygon starts at or
    // below the top.
    walk.skip((area.top - walk.y + rowStep - 1) / rowStep * rowStep);
    for (; walk.going() && walk.y <= area.bottom; rowStep == 1 ? walk.step() : walk.skip(rowStep)) {
        const std::int64_t first = std::max<std::int64_t>(walk.left.x, area.left);
        const std::int64_t last = std::min<std::int64_t>(walk.right.x, area.right);
        // A row that ends exactly on the clip's left column is left out too. The edges need no
        // call for skipped rows, as they work from rowsDone.
        if (first > last || walk.right.x == area.left)
            continue;
        std::uint8_t* const row = drawPage + rowTable[walk.y];
        // Sides at -5 and 20 in a clip from 0 to 15 give a full length of 26, 5 hidden pixels and
        // 16 to draw.
        draw(Span{walk.right.x - walk.left.x + 1, first - walk.left.x, {row + first, row + last + 1}}, left, right);
    }
}

/// A texture of 256 rows of 256 texels.
struct WholeTexture {
    const std::uint8_t* texels;

    std::uint8_t operator()(std::uint32_t column, std::uint32_t row) const
    {
        // Column and row must be below 256, which drawTexels ensures, and the texture must hold
        // 65536 bytes.
        return texels[row * TextureSide + column];
    }
};

/// A picture in the top left corner of a texture that holds nothing else.
class FramedPicture {
public:
    // The sizes turn unsigned here, so they must have been checked before. A null table becomes
    // Unchanged, which spares a test for each texel.
    explicit FramedPicture(const TexturePicture& picture)
        : pixels_(picture.pixels.data()), width_(picture.width), height_(picture.height), stride_(picture.stride),
          colours_(picture.colours ? picture.colours : &Unchanged), border_(picture.border)
    {
    }

    std::uint8_t operator()(std::uint32_t column, std::uint32_t row) const
    {
        // The size test comes before the read, so no texel beyond the picture is fetched. The
        // border is not recoloured.
        return column < width_ && row < height_ ? (*colours_)[pixels_[row * stride_ + column]] : border_;
    }

private:
    static constexpr RemapTable Unchanged{};

    const std::uint8_t* pixels_;
    std::uint32_t width_;
    std::uint32_t height_;
    std::uint32_t stride_;
    const RemapTable* colours_;
    std::uint8_t border_;
};

/// Each pixel takes the nearest texel.
template <typename Texels, typename Ink>
void drawTexels(std::span<std::uint8_t> pixels, const Texels texel, Uv start, Uv step, const Ink ink)
{
    // The half turns cutting off the fraction into rounding: 2.6 becomes 3.1 and reads texel 3.
    // Unsigned wrapping makes the texture repeat on the negative side as well, so -1 reads texel
    // 255.
    auto u = static_cast<std::uint32_t>(start.u + Fix16Half);
    auto v = static_cast<std::uint32_t>(start.v + Fix16Half);
    const auto du = static_cast<std::uint32_t>(step.u);
    const auto dv = static_cast<std::uint32_t>(step.v);
#pragma GCC unroll 4
    for (std::uint8_t& pixel : pixels) {
        ink(pixel, texel((u >> Fix16Bits) % TextureSide, (v >> Fix16Bits) % TextureSide));
        u += du;
        v += dv;
    }
}

// The ink is chosen once for the whole polygon, outside the pixel loop.
template <typename Texels>
void drawAffine(const TexturePolygon& polygon, const Texels texels)
{
    withInk(polygon.transparent || polygon.rowStep == 0, shadeTable != nullptr, [&](const auto ink) {
        forEachSpan(polygon, [&](const Span& span, TexturedEdge& left, TexturedEdge& right) {
            const Uv start = left.affine();
            const Uv step = (right.affine() - start) / span.fullLength;
            // Samples lie at pixel centres. If u runs from 0 to 8 over 4 pixels, the step is 2 and
            // they take 1, 3, 5 and 7; with 2 pixels hidden, drawing starts at 5.
            drawTexels(span.pixels, texels, start + (step >> 1) + step * span.hidden, step, ink);
        });
    });
}

/// The perspective is worked out for every sixteenth pixel, and the texture runs straight between those.
void drawInPerspective(const Span& span, WholeTexture texture, Sample left, Sample right)
{
    constexpr int RunBits = 4;
    const Uv toPixelCentre = ((right.place - left.place) / span.fullLength) >> 1;
    const Recession recession(left, right, span.fullLength);

    // Counting starts at the polygon's left side, not at the clip, so the perspective is the same
    // however much is hidden.
    std::int64_t done = span.hidden;
    Uv start = recession.after(done).place;
    for (std::span<std::uint8_t> rest = span.pixels; !rest.empty();) {
        const std::span<std::uint8_t> run = rest.first(std::min<std::size_t>(rest.size(), 1 << RunBits));
        done += std::ssize(run);
        const Uv end = recession.after(done).place;
        drawTexels(run, texture, start + toPixelCentre, (end - start) >> RunBits, OpaqueInk{});
        // Each run starts where the last one ended, so 40 visible pixels need four perspective
        // samples: one at the start and one for each of three runs.
        start = end;
        rest = rest.subspan(run.size());
    }
}

} // namespace

void texturePolygonAffine(const TexturePolygon& polygon)
{
    if (polygon.texture)
        drawAffine(polygon, WholeTexture{polygon.texture});
}

void texturePolygonAffine(const TexturePolygon& polygon, const TexturePicture& picture)
{
    // A height of 0 makes this wrap round, but the value is not used until the height has passed
    // its test below.
    const auto rowsAfterTheFirst = static_cast<std::size_t>(picture.stride) * (picture.height - 1);
    // The last row needs only its width, not a full stride: 30 by 10 pixels with a stride of 32
    // need 32 * 9 + 30 = 318 bytes. A picture that fails draws nothing.
    const bool fits = picture.width > 0 && picture.width <= TextureSide && picture.height > 0 &&
                      picture.height <= TextureSide && picture.stride >= picture.width &&
                      picture.pixels.size() >= rowsAfterTheFirst + static_cast<std::size_t>(picture.width);
    if (fits)
        drawAffine(polygon, FramedPicture(picture));
}

void texturePolygonPerspective(const TexturePolygon& polygon)
{
    if (!polygon.texture)
        return;
    forEachSpan(polygon, [&](const Span& span, TexturedEdge& left, TexturedEdge& right) {
        // Rows one pixel wide are left out here, though the affine version draws them.
        if (span.fullLength > 1)
            drawInPerspective(span, WholeTexture{polygon.texture}, left.inPerspective(), right.inPerspective());
    });
}

} // namespace engine::VmGraph

/*
 * Turns vertex numbers into screen points for VmGraph, one polygon at a time, through state that
 * the functions here share. PvSetOrigin fills `placement`, PvUseVertices names the vertex array
 * and empties the cache, PvTransformPolygon writes `output`, and PvCommitPolygon copies that to
 * VmGraph for filling. PvUseVertices has to come after PvSetOrigin, because a cached vertex keeps
 * the placement it was transformed with. Free polygons run the same steps with their vertices
 * numbered in order.
 */
#include "engine/Polyvane/PvPolygon.h"

#include "engine/Polyvane/PvCamera.h"
#include "engine/Polyvane/PvView.h"
#include "engine/Utility/Reporter.h"

#include <algorithm>
#include <bitset>
#include <numeric>
#include <utility>

namespace engine {
namespace {

/// Where the polygons in hand stand, relative to the eye.
struct Placement {
    RotMatrix toView;
    LongVec3 originInView;
    /// The origin from the eye, in the polygons' own axes, shrunk by `shift` bits so that 16 bits hold it.
    Vec3 shiftedEye;
    int shift = 0;
};

struct ViewVertex {
    LongVec3 inView;
    LongVec2 onScreen; ///< Only of one in front of the near plane.

    int depth() const { return inView.y; }
    bool inFront() const { return depth() >= PvView::nearDepth; }
};

/// Vertices on the screen. Any beyond its room are dropped.
struct Outline {
    std::array<LongVec2, MaxPolygonVertices> points;
    int count = 0;

    bool full() const { return count == MaxPolygonVertices; }
    void add(LongVec2 point)
    {
        if (!full())
            points[count++] = point;
    }
    std::span<const LongVec2> used() const { return std::span(points).first(count); }
};

constexpr int WholeEdge = 255;
constexpr std::array<TextureCoord, 4> QuadCorners = {{{0, 0}, {WholeEdge, 0}, {WholeEdge, WholeEdge}, {0, WholeEdge}}};

Placement placement;
std::span<const Vec3> vertexArray;
// One bit for each number from 0 to 254. NoVertex has none, so it must not be looked up.
std::bitset<NoVertex> transformed;
std::array<ViewVertex, NoVertex> viewVertices;
Outline output;
std::array<TextureCoord, MaxPolygonVertices> outputCoords;

LongVec2 screenPoint(int x, int depth, int z)
{
    return {PvView::centre.x + PvView::project(x, depth), PvView::centre.y - PvView::project(z, depth)};
}

// Transforms a vertex on its first use and afterwards hands back the stored result, so polygons
// that share it pay once. The reference points into `viewVertices` and stays valid.
const ViewVertex& viewVertex(std::uint8_t index)
{
    ViewVertex& vertex = viewVertices[index];
    if (transformed[index])
        return vertex;
    transformed[index] = true;
    vertex.inView = RotMatrixApply(vertexArray[index], placement.toView) + placement.originInView;
    // With one depth for all, a polygon lies wholly in front of the near plane or wholly behind
    // it, and nothing is cut there.
    if (PvView::orthographic)
        vertex.inView.y = PvView::orthographicDepth;
    if (vertex.inFront())
        vertex.onScreen = screenPoint(vertex.inView.x, vertex.depth(), vertex.inView.z);
    return vertex;
}

bool isCulled(const PvPolygon& polygon, std::uint8_t firstVertex)
{
    if (polygon.cull != PvPolygon::Cull::BackFace)
        return polygon.cull == PvPolygon::Cull::Always;
    const Vec3 normal = vertexArray[polygon.normal];
    if (PvView::orthographic)
        return RotMatrixApply16(normal, placement.toView).y >= 0;
    // Zero counts as hidden too: seen edge-on, a polygon has no area.
    return PvBehindPlane(vertexArray[firstVertex], normal) >= 0;
}

void emit(LongVec2 onScreen, int depth, TextureCoord coordinate)
{
    constexpr int DepthScale = 4096;
    // Leaving before the three writes keeps point, depth and texture coordinate at the same
    // position in their arrays.
    if (output.full())
        return;
    VmGraph::polyDepth[output.count] = MulDivSat(depth, DepthScale, 1);
    outputCoords[output.count] = coordinate;
    output.add(onScreen);
}

/// A vertex as one polygon uses it.
struct Corner {
    const ViewVertex* vertex;
    TextureCoord coordinate;
};

/// Emits the point where an edge comes through the near plane.
void emitNearCrossing(Corner behind, Corner front)
{
    const LongVec3 start = behind.vertex->inView;
    const LongVec3 edge = front.vertex->inView - start;
    // The front end has reached `nearDepth` and the other has not, so `edge.y` is above zero and
    // can divide. With the near plane at 100 and an edge from depth 80 to 180, `hidden` is 20, the
    // crossing gets depth 80 + 20 = 100, and `share` is 20 * 255 / 100 = 51.
    const int hidden = wrap32(std::int64_t{PvView::nearDepth} - start.y);
    const LongVec3 crossing =
        start + LongVec3(MulDivSat(hidden, edge.x, edge.y), hidden, MulDivSat(hidden, edge.z, edge.y));

    const int share = MulDivSat(hidden, WholeEdge, edge.y);
    const auto along = [&](int from, int to) { return from + MulDivSat(to - from, share, WholeEdge); };
    emit(screenPoint(crossing.x, crossing.y, crossing.z), crossing.y,
         {along(behind.coordinate.u, front.coordinate.u), along(behind.coordinate.v, front.coordinate.v)});
}

/// Emits what lies in front of the near plane.
void PvNearClip(std::span<const std::uint8_t> indexes, std::span<const TextureCoord> coordinates)
{
    const auto corner = [&](std::size_t position) {
        return Corner{&viewVertex(indexes[position]),
                      position < coordinates.size() ? coordinates[position] : TextureCoord{}};
    };
    // Starting from the last corner brings in the edge that closes the polygon. The list must not
    // be empty, which PvTransformPolygon sees to.
    Corner previous = corner(indexes.size() - 1);
    for (std::size_t position = 0; position < indexes.size(); ++position) {
        const Corner current = corner(position);
        if (current.vertex->inFront()) {
            if (!previous.vertex->inFront())
                emitNearCrossing(previous, current);
            emit(current.vertex->onScreen, current.vertex->depth(), current.coordinate);
        } else if (previous.vertex->inFront()) {
            emitNearCrossing(current, previous);
        }
        previous = current;
    }
}

/// What lies of an outline between two columns.
Outline clipColumns(const Outline& outline, int least, int most)
{
    // Always worked out from the outside, so that two polygons that share an edge agree on where it is cut.
    const auto boundaryPoint = [&](LongVec2 outside, LongVec2 other) {
        // The two ends lie on different sides, so the divisor is not zero. With columns 0 to 319,
        // a cut from (-10, 0) towards (30, 40) lands on column 0 at 0 + 40 * 10 / 40 = 10.
        const int boundary = ClampInt(outside.x, least, most);
        return LongVec2(boundary,
                        outside.y + MulDivSat(other.y - outside.y, boundary - outside.x, other.x - outside.x));
    };
    const auto side = [&](LongVec2 point) { return point.x < least ? -1 : point.x > most ? 1 : 0; };

    Outline kept;
    for (int i = 0; i < outline.count; ++i) {
        const LongVec2 previous = outline.points[(i > 0 ? i : outline.count) - 1];
        const LongVec2 current = outline.points[i];
        // An edge wholly beyond one limit adds nothing. One that runs from beyond the left to
        // beyond the right passes this test and adds both its cuts.
        if (side(previous) != 0 && side(previous) == side(current))
            continue;
        if (side(previous) != 0)
            kept.add(boundaryPoint(previous, current));
        kept.add(side(current) != 0 ? boundaryPoint(current, previous) : current);
    }
    return kept;
}

Outline transposed(Outline outline)
{
    for (LongVec2& point : std::span(outline.points).first(outline.count))
        std::swap(point.x, point.y);
    return outline;
}

int transformFreePolygon(std::span<const Vec3> vertices, int radius, std::optional<Vec3> origin, PvTextureMode mode)
{
    std::array<std::uint8_t, MaxFreeVertices> indexes{};
    std::iota(indexes.begin(), indexes.end(), 0);
    // AssertionFailed returns, so the list is shortened to what `indexes` can number and the work
    // goes on.
    if (vertices.size() > indexes.size()) {
        AssertionFailed();
        vertices = vertices.first(indexes.size());
    }
    if (!PvSetOrigin(origin.value_or(Vec3()), radius))
        return 0;
    PvUseVertices(vertices);
    // `cull` stays at Never, so the missing normal is not looked at. The colours are VmGraph's
    // own, which PvTransformPolygon writes back.
    const PvPolygon polygon{.filled = VmGraph::fillOn,
                            .outlineColour = static_cast<std::uint8_t>(VmGraph::lineColour),
                            .fillColour = static_cast<std::uint8_t>(VmGraph::fillColour)};
    return PvTransformPolygon(polygon, std::span(indexes).first(vertices.size()), mode);
}

} // namespace

std::span<const TextureCoord> PvTextureCoords()
{
    return std::span(outputCoords).first(output.count);
}

int PvPreparePolygon(std::span<const Vec3> vertices, int radius, std::optional<Vec3> origin)
{
    // A polygon that vanishes is not committed and leaves VmGraph's current one as it was.
    const bool seen = transformFreePolygon(vertices, radius, origin, PvTextureMode::None) > 0 && PvClipPolygon() > 0;
    return seen ? PvCommitPolygon() : 0;
}

int PvPrepareTexturedQuad(std::span<const Vec3> corners, int radius, std::optional<Vec3> origin)
{
    return transformFreePolygon(corners, radius, origin, PvTextureMode::Affine) > 0 ? PvCommitPolygon() : 0;
}

int PvDrawPolygon(std::span<const Vec3> vertices, int radius, std::optional<Vec3> origin)
{
    const int count = PvPreparePolygon(vertices, radius, origin);
    if (count > 0) {
        // The points are already cut to the clip rectangle, so clipping is off for the fill and
        // then put back.
        const bool wasClipping = std::exchange(VmGraph::clipOn, false);
        PvFillPolygon();
        VmGraph::clipOn = wasClipping;
    }
    return count;
}

bool PvSetOrigin(Vec3 origin, int radius, Angles3 orientation)
{
    constexpr int LargestFactor = 16300;
    if (!PvView::camera)
        return false;
    const LongVec3 eyeOffset = origin - PvView::camera->position;
    const LongVec3 inView = RotMatrixApply(eyeOffset, PvView::viewMatrix);
    // A largest distance of 40000 with a radius of 1000 gives 41000, which halves to 20500 and
    // then 10250, so `shift` becomes 2.
    std::int64_t size = std::int64_t{std::max({AbsInt(inView.x), AbsInt(inView.y), AbsInt(inView.z)})} + radius;
    int shift = 0;
    for (; size > LargestFactor; size >>= 1)
        ++shift;

    // The transpose of a rotation is its inverse, so `fromWorld` carries the eye offset into the
    // polygons' own axes. Back faces can then be judged without turning a vertex.
    const RotMatrix toWorld = RotMatrixFromAngles(orientation);
    RotMatrix fromWorld = toWorld;
    RotMatrixTranspose(fromWorld);
    placement = {.toView = RotMatrixMul(toWorld, PvView::viewMatrix),
                 .originInView = inView,
                 .shiftedEye = RotMatrixApply16((eyeOffset >> shift).toVec3(), fromWorld),
                 .shift = shift};
    return true;
}

int PvOriginDepth()
{
    return placement.originInView.y;
}

void PvUseVertices(std::span<const Vec3> vertices)
{
    vertexArray = vertices;
    // Without this, results from the previous array or placement would be taken for these
    // vertices.
    transformed.reset();
}

int PvBehindPlane(Vec3 point, Vec3 normal)
{
    // The sum leads from the eye to `point`, with both parts shrunk alike. If it is 100 along y
    // and the normal is -1 along y, the product is -100: the plane faces the eye.
    return normal.dot((point >> placement.shift) + placement.shiftedEye);
}

int PvTransformPolygon(const PvPolygon& polygon, std::span<const std::uint8_t> indexes, PvTextureMode mode,
                       std::span<const TextureCoord> coordinates)
{
    // Cleared first, so that a culled polygon leaves no points of the one before.
    output.count = 0;
    if (indexes.empty() || isCulled(polygon, indexes.front()))
        return 0;
    VmGraph::lineColour = polygon.outlineColour;
    VmGraph::fillColour = polygon.fillColour;
    VmGraph::fillOn = polygon.filled;

    PvNearClip(indexes, mode == PvTextureMode::Affine ? QuadCorners : coordinates);
    if (output.count > 0) {
        std::int64_t depths = 0;
        // PvNearClip has transformed all of these, so the store can be read directly. The average
        // takes in corners behind the near plane too.
        for (const std::uint8_t index : indexes)
            depths += viewVertices[index].depth();
        PvPolygonDepth = static_cast<int>(depths / std::ssize(indexes));
    }
    return output.count;
}

void PvSetPatternOrigin()
{
    if (output.count == 0)
        return;
    const LongVec2 anchor =
        std::ranges::min(output.used(), {}, [](LongVec2 point) { return point.approxDistanceTo(PvView::centre); });
    VmGraph::patternOriginX = anchor.x;
    VmGraph::patternOriginY = anchor.y;
}

int PvClipPolygon()
{
    // Only the points are rebuilt; depths and texture coordinates keep the order from before the
    // cut. PvPrepareTexturedQuad leaves this step out, so its points still match them.
    output = clipColumns(output, VmGraph::clipLeft, VmGraph::clipRight);
    // Swapping x and y lets the same routine clip the rows.
    output = transposed(clipColumns(transposed(output), VmGraph::clipTop, VmGraph::clipBottom));
    return output.count;
}

int PvCommitPolygon()
{
    // The depths need no copy, as emit wrote them straight into `VmGraph::polyDepth`.
    VmGraph::polyCount = output.count;
    for (int i = 0; i < output.count; ++i) {
        VmGraph::polyX[i] = output.points[i].x;
        VmGraph::polyY[i] = output.points[i].y;
    }
    return output.count;
}

void PvFillPolygon()
{
    if (thePvFills.fillPolygon)
        thePvFills.fillPolygon();
    else
        VmGraph::drawPolygon();
}

} // namespace engine

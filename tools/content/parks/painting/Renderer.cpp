/*
 * Draws flat polygons in perspective into an enlarged picture with a depth for each sample. All
 * drawing passes through fill(), which clips, projects and scans a polygon and asks a callback for
 * the colour at each point in the field. The callers differ in that callback: plain colour, a
 * stretched picture or the repeating stands. Ground is meant to be drawn before the other faces,
 * because it records no depth.
 */
#include "content/parks/painting/Renderer.h"

#include "content/parks/painting/Artwork.h"
#include "content/parks/painting/Crowd.h"
#include "content/parks/painting/Grounds.h"
#include "modules/KDSim/stadium/figures/Projection.h"

#include <utility>

namespace content {
namespace {

constexpr double NearestDepth = 100;
constexpr int HalfClear = 128;

/// The first and last column of a convex polygon in a row; the wrong way round if it misses the row.
std::pair<double, double> spanAt(const Polygon& onScreen, double row)
{
    // An edge counts when just one of its ends is at or above the row. That skips level edges,
    // which would divide by zero, and counts a shared corner once.
    std::pair span = {HUGE_VAL, -HUGE_VAL};
    Point from = onScreen.back();
    for (const Point to : onScreen) {
        if ((from.y <= row) != (to.y <= row)) {
            const double column = std::lerp(from.x, to.x, (row - from.y) / (to.y - from.y));
            span = {std::min(span.first, column), std::max(span.second, column)};
        }
        from = to;
    }
    return span;
}

/// The first sample whose middle is past a place.
int sampleAfter(double place, int count)
{
    // For 2.3 this is sample 2, whose middle is 2.5. Using it for both start and end lets
    // neighbouring polygons meet without gap or overlap. Clamping first also turns the infinities
    // of a missed row into valid numbers.
    return static_cast<int>(std::ceil(std::clamp(place - 0.5, 0.0, static_cast<double>(count))));
}

} // namespace

View View::broadcast()
{
    using namespace ballpark::broadcast;
    // Gives the pixels that one unit covers at depth 1; dividing by the depth later gives the
    // scale there.
    const auto zoom = [](double pixels, double units) { return pixels * ReferenceDepth / units; };
    return {.eye = {0, Eye.y, Eye.z},
            .right = {1, 0, 0},
            .ahead = {0, 1, 0},
            .up = {0, 0, 1},
            .zoomAcross = zoom(ReferencePixels.x, ReferenceUnits.x),
            .zoomUp = zoom(ReferencePixels.y, ReferenceUnits.y),
            .centreX = Centre.x + 0.5,
            .centreY = Centre.y + 0.5 + OutfieldDrop,
            .width = Width,
            .height = GroundTop};
}

View View::looking(Point eye, Point at, double zoom, int width, int height)
{
    const Point ahead = (at - eye).unit();
    const Point right = ahead.left().unit() * -1;
    return {eye, right, ahead, right.cross(ahead), zoom, zoom, width / 2.0, height / 2.0, width, height};
}

SeatingPlane::SeatingPlane(const Polygon& rake)
    : origin(rake[2]), across((rake[0] - rake[1]).unit()), up(across.cross(normalOf(rake)))
{
}

bool isSeating(const Face& face)
{
    return face.paint.fill == ballpark::CrowdCode || face.paint.fill == ballpark::OtherCrowdCode;
}

Renderer::Renderer(const View& view, const Artwork& artwork)
    : view_(view), artwork_(&artwork), samples_(view.width * SamplesAcross, view.height * SamplesAcross),
      depths_(samples_.width(), samples_.height(), HUGE_VALF)
{
    // Scales the renderer's own copy of the view, so that projected places come out in samples.
    // Its width and height remain in pixels.
    for (double* pixels : {&view_.zoomAcross, &view_.zoomUp, &view_.centreX, &view_.centreY})
        *pixels *= SamplesAcross;
}

template <typename Shade>
void Renderer::fill(const Polygon& polygon, bool hides, Shade shade)
{
    const Point normal = normalOf(polygon);
    const double toPlane = (polygon[0] - view_.eye).dot(normal);
    // Corners at or behind the eye can't be divided by their depth, so the polygon is cut off at
    // NearestDepth first.
    Polygon onScreen = clipped(polygon, view_.eye + view_.ahead * NearestDepth, view_.ahead);
    // A polygon shows from the side its normal points to; from behind or edge on, it is left out.
    if (toPlane >= 0 || onScreen.empty())
        return;
    for (Point& corner : onScreen) {
        const Point seen = (corner - view_.eye) * (1 / (corner - view_.eye).dot(view_.ahead));
        corner = {view_.centreX + seen.dot(view_.right) * view_.zoomAcross,
                  view_.centreY - seen.dot(view_.up) * view_.zoomUp};
    }

    const auto [top, bottom] = std::ranges::minmax(onScreen, {}, &Point::y);
    const Point step = view_.right * (1 / view_.zoomAcross);
    for (int y = sampleAfter(top.y, samples_.height()); y < sampleAfter(bottom.y, samples_.height()); ++y) {
        const auto [left, right] = spanAt(onScreen, y + 0.5);
        const Point firstRay = view_.rayThrough(0.5, y + 0.5);
        for (int x = sampleAfter(left, samples_.width()), end = sampleAfter(right, samples_.width()); x < end; ++x) {
            const Point ray = firstRay + step * x;
            const auto depth = static_cast<float>(toPlane / ray.dot(normal));
            // At equal depth the later face wins.
            if (depth > depths_.at(x, y))
                continue;
            Colour colour = shade(view_.eye + ray * depth);
            // Under half alpha a sample keeps both its colour and its depth, so what lies behind
            // shows through. The rest is stored as fully opaque.
            if (std::exchange(colour.alpha, 255) < HalfClear)
                continue;
            samples_.at(x, y) = colour;
            if (hides)
                depths_.at(x, y) = depth;
        }
    }
}

void Renderer::drawGround(const Faces& faces)
{
    // Without depth, later ground faces cover earlier ones, and anything drawn afterwards covers
    // them all.
    for (const Face& face : faces)
        fill(face.corners, false, [&](Point) { return face.paint.colour; });
}

void Renderer::drawPicture(const Polygon& quad, const Image& picture)
{
    const Point across = quad[1] - quad[0];
    const Point side = quad[3] - quad[0];
    // Removes the slant from the side edge. With across (100, 0) and side (20, 50), down is (0,
    // 50), so picture rows stay parallel to the top edge.
    const Point down = side - across * (side.dot(across) / across.dot(across));
    const Point perColumn = across * (picture.width() / across.dot(across));
    const Point perRow = down * (picture.height() / down.dot(down));
    fill(quad, true, [&](Point point) {
        return picture.at(std::clamp(static_cast<int>((point - quad[0]).dot(perColumn)), 0, picture.width() - 1),
                          std::clamp(static_cast<int>((point - quad[0]).dot(perRow)), 0, picture.height() - 1));
    });
}

void Renderer::draw(const Faces& faces, const Image& seating)
{
    for (const Face& face : faces) {
        if (isSeating(face)) {
            const SeatingPlane plane(face.corners);
            const auto texel = [&](Point point, Point axis) {
                // Rounding down before masking keeps the repeat even across the origin: -3 units
                // give texel -1, which wraps to 255. The mask needs Side to be a power of two.
                return static_cast<int>(std::floor((point - plane.origin).dot(axis) / Crowd::UnitsPerTexel)) &
                       (Crowd::Side - 1);
            };
            fill(face.corners, true, [&](Point point) {
                // Up the stands means up the picture, whose front row is at the bottom.
                return seating.at(texel(point, plane.across), Crowd::Side - 1 - texel(point, plane.up));
            });
        } else if (face.paint.picture) {
            // A copy, so mirroring it leaves the artwork as it was.
            Image picture = artwork_->picture(*face.paint.picture);
            for (int y = 0; face.paint.mirrored && y < picture.height(); ++y)
                std::ranges::reverse(picture.pixels().subspan(y * picture.width(), picture.width()));
            drawPicture(face.corners, picture);
        } else {
            fill(face.corners, true, [&](Point) { return face.paint.colour; });
        }
    }
}

} // namespace content

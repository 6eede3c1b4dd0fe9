/*
 * Turns a list of cross-sections into a closed triangle mesh. closeRings first fills the gaps
 * between the given rings, with a smooth curve, or a dome where a ring has no width, and puts lids
 * on cut ends, so that its list begins and ends with a ring of no width. skinOf takes those two as
 * poles, lays a loop of vertices round each ring between them and joins them up. The given rings
 * must have strictly rising z, since slopes are divided by the gaps between them.
 */
#include "content/people/figure/Solid.h"

namespace content::figure {

namespace {

constexpr float FullCircle = 2 * std::numbers::pi_v<float>;
constexpr float Ring::*Measures[] = {&Ring::halfWidth, &Ring::halfDepth, &Ring::forward, &Ring::outward};

/// The slope of a measure at a ring. It never lets the curve overshoot, and is level where a dome begins.
float slopeAt(const std::vector<Ring>& rings, std::size_t index, float Ring::*measure)
{
    const Ring& ring = rings[index];
    const Ring& before = rings[index > 0 ? index - 1 : index];
    const Ring& after = rings[std::min(index + 1, rings.size() - 1)];
    // The indices above are held within the list, so an end ring is its own neighbour, which the
    // addresses show. Leaving here also keeps a gap of 0 out of the divisions below.
    if (&before == &ring || &after == &ring || before.halfWidth == 0 || after.halfWidth == 0)
        return 0;
    const float in = (ring.*measure - before.*measure) / (ring.z - before.z);
    const float out = (after.*measure - ring.*measure) / (after.z - ring.z);
    // The harmonic mean leans to the gentler side: slopes of 1 and 3 give 1.5, not 2. At a peak or
    // a dip the signs differ, and the curve is level.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

Ring onCurve(const std::vector<Ring>& rings, std::size_t index, float t)
{
    const Ring& from = rings[index];
    const Ring& to = rings[index + 1];
    Ring ring = {.z = blend(from.z, to.z, t)};
    for (float Ring::*measure : Measures) {
        const float bow = slopeAt(rings, index, measure) * (1 - t) - slopeAt(rings, index + 1, measure) * t;
        // A cubic Hermite curve. The eased blend alone is level at both rings; the bow adds their
        // slopes and leaves the ends in place, being 0 at t = 0 and t = 1.
        ring.*measure = blend(from.*measure, to.*measure, ease(0, 1, t)) + bow * t * (1 - t) * (to.z - from.z);
    }
    return ring;
}

Ring onDome(const Ring& base, const Ring& tip, float t)
{
    const float rise = std::sin(t * FullCircle / 4);
    // The cosine of a quarter turn is not exactly 0 in floats, so the tip is made a true point by
    // hand.
    const float girth = t < 1 ? std::cos(t * FullCircle / 4) : 0;
    // The square of the rise starts level, so the shift meets the slope of 0 that slopeAt gives at
    // the base of a dome.
    return {blend(base.z, tip.z, rise), base.halfWidth * girth, base.halfDepth * girth,
            blend(base.forward, tip.forward, rise * rise), blend(base.outward, tip.outward, rise * rise)};
}

/// The rings that the skin really has, between two poles.
std::vector<Ring> closeRings(const std::vector<Ring>& rings, float spacing)
{
    std::vector<Ring> close = {rings.front()};
    for (std::size_t index = 0; index + 1 < rings.size(); ++index) {
        const Ring& from = rings[index];
        const Ring& to = rings[index + 1];
        const bool isDome = from.halfWidth == 0 || to.halfWidth == 0;
        const float extent = std::hypot(to.z - from.z, to.halfWidth - from.halfWidth);
        // An extent of 10 at a spacing of 4.5 takes 3 steps. A dome needs at least 2, or it would
        // be a plain cone.
        const int steps = std::max(static_cast<int>(std::ceil(extent / spacing)), isDome ? 2 : 1);
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            close.push_back(from.halfWidth == 0 ? onDome(to, from, 1 - t)
                            : to.halfWidth == 0 ? onDome(from, to, t)
                                                : onCurve(rings, index, t));
        }
    }
    // A cut end gets a flat lid. Its rim is doubled, so that the edge stays sharp in the light.
    const auto lid = [](Ring rim) { return Ring{rim.z, 0, 0, rim.forward, rim.outward}; };
    // The rim is a copy, as the insertion moves the elements that a reference would point to.
    if (const Ring rim = close.front(); rim.halfWidth > 0)
        close.insert(close.begin(), {lid(rim), rim});
    if (const Ring rim = close.back(); rim.halfWidth > 0)
        close.insert(close.end(), {rim, lid(rim)});
    return close;
}

/// How far the cloth stands out: sharp creases that wander round the limb and fade in and out.
float creaseAt(const std::vector<Folds>& folds, float z, float angle)
{
    float height = 0;
    for (const auto& [from, to, depth] : folds) {
        const float middle = (from + to) / 2;
        // The second ease runs backward, from 0 at `to` up to 1 at the middle.
        const float fade = ease(from, middle, z) * ease(to, middle, z);
        // The angle is multiplied by whole numbers only, here and in the strength, so that a
        // crease meets itself after a full turn.
        const float wander = 1.5F * std::sin(angle + from) + 0.9F * std::sin(2 * angle + to + z * 0.11F);
        const float strength = 0.65F + 0.35F * std::sin(3 * angle + z * 0.31F + from);
        height += depth * fade * strength * (2 * std::abs(std::sin(z * 0.42F + wander)) - 1.1F);
    }
    return height;
}

Point onRing(const Solid& solid, const Ring& ring, float angle)
{
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // On the axes this is 1. At 45 degrees the squared product is 0.25, so a squareness of 1 gives
    // 1.325.
    const float toCorner = 1 + solid.squareness * 1.3F * (cosine * sine) * (cosine * sine);
    const float crease = creaseAt(solid.folds, ring.z, angle);
    return {ring.outward + cosine * (ring.halfWidth * toCorner + crease),
            ring.forward + sine * (ring.halfDepth * toCorner + crease), ring.z};
}

} // namespace

Skin skinOf(const Solid& solid, float spacing)
{
    const std::vector<Ring> rings = closeRings(solid.rings, spacing);
    const Ring& widest =
        *std::ranges::max_element(rings, {}, [](Ring ring) { return ring.halfWidth + ring.halfDepth; });
    const float girth = FullCircle * (widest.halfWidth + widest.halfDepth) / 2;
    // An even number from 6 to 64. With both halves 10 and a spacing of 4.5, the girth of 62.8
    // gives 2 * (6 + 1) = 14 sides.
    const int sides = 2 * std::clamp(static_cast<int>(girth / spacing / 2) + 1, 3, 32);
    const int bands = static_cast<int>(rings.size()) - 2;

    Skin skin;
    for (int band = 0; band < bands; ++band) {
        for (int side = 0; side < sides; ++side)
            skin.vertices.push_back(onRing(solid, rings[band + 1], FullCircle * side / sides));
    }
    // The poles follow the loops: 3 bands of 14 sides take indices 0 to 41, the bottom pole 42 and
    // the top pole 43.
    const int bottom = static_cast<int>(skin.vertices.size());
    const int top = bottom + 1;
    for (const Ring& pole : {rings.front(), rings.back()})
        skin.vertices.push_back({pole.outward, pole.forward, pole.z});
    for (Point& vertex : skin.vertices)
        vertex = solid.place.at(vertex);

    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        skin.triangles.push_back({bottom, next, side});
        for (int low = 0; low + sides < bottom; low += sides) {
            skin.triangles.push_back({low + side, low + next, low + sides + next});
            skin.triangles.push_back({low + side, low + sides + next, low + sides + side});
        }
        skin.triangles.push_back({top, bottom - sides + side, bottom - sides + next});
    }
    return skin;
}

} // namespace content::figure

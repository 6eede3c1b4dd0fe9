/*
 * Lays out the infield as flat polygons around home plate, which is the origin, with second base
 * straight out along y. Most shapes are built for first base's side only and mirrored to third
 * base's. Dirt, chalk and bases come from separate functions, so that a caller can paint each in
 * its own way and order.
 */
#include "content/parks/model/Diamond.h"

namespace content {
namespace {

constexpr Point First = alongLine(BasePath, 0);
constexpr Point Second = {0, BasePath* std::numbers::sqrt2};
// The second argument of alongLine counts into foul ground, so a negative one points to the fair
// side.
constexpr Point Fair = alongLine(0, -1);
constexpr Point Outward = alongLine(1, 0);

constexpr double SkinRadius = feet(95);
constexpr double HomeRadius = feet(13);
constexpr double PathHalfWidth = feet(3);

void addBothSides(std::vector<Polygon>& polygons, const Polygon& firstBaseSide)
{
    polygons.push_back(firstBaseSide);
    polygons.push_back(mirrored(firstBaseSide));
}

Polygon insideFoulLine(const Polygon& polygon)
{
    // Three feet of foul ground are kept, half the width of the base path, so that the dirt's edge
    // runs on evenly past first base.
    return clipped(polygon, alongLine(0, PathHalfWidth), Fair);
}

/// The dirt from first base to second, and out to the arc.
Polygon rightSideSkin(int roundness)
{
    const Polygon half = clipped(disc(Rubber, SkinRadius, roundness * 3), {}, {1, 0});
    // The cut is parallel to the line from first to second and 3 feet inside it, 87 feet from home
    // along the foul line.
    return insideFoulLine(clipped(half, alongLine(BasePath - PathHalfWidth, 0), Outward));
}

void addPath(std::vector<Polygon>& lines, const Polygon& points, double width)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Each piece runs on by half the line's width at both ends, which fills the notch where
        // two pieces meet at a corner. Successive points must differ, or there is no direction to
        // run on in.
        const Point overrun = (points[i] - points[i - 1]).unit() * (width / 2);
        addBothSides(lines, strip(points[i - 1] - overrun, points[i] + overrun, width));
    }
}

Polygon infieldArc()
{
    // The bearing from the rubber, in degrees, at which the arc meets the foul line: 95 feet that
    // way is about 90.2 feet both across and out.
    constexpr double ToTheFoulLine = 71.8;
    constexpr int Steps = 10;
    Polygon points;
    for (int step = 0; step <= Steps; ++step)
        points.push_back(Rubber + atBearing(ToTheFoulLine * step / Steps, SkinRadius));
    return points;
}

} // namespace

std::vector<Polygon> dirtPatches(bool turf, int roundness)
{
    std::vector<Polygon> patches = {disc({}, HomeRadius, roundness), disc(MoundCentre, MoundRadius, roundness)};
    if (turf) {
        const auto at = [](double along, double foul) { return alongLine(BasePath + feet(along), feet(foul)); };
        addBothSides(patches, {at(-15, 4), at(-15, -6), at(-4, -19), at(11, -19), at(11, 4)});
        patches.push_back({Second + Point{0, feet(14)}, Second + Point{feet(20), feet(-4)},
                           Second + Point{feet(11), feet(-14)}, Second + Point{feet(-11), feet(-14)},
                           Second + Point{feet(-20), feet(-4)}});
        return patches;
    }
    addBothSides(patches, rightSideSkin(roundness));
    addBothSides(patches, strip({}, First, 2 * PathHalfWidth));
    addBothSides(patches, insideFoulLine(disc(First, HomeRadius, roundness)));
    // Only the half towards home is needed, since the skin already covers the rest.
    patches.push_back(clipped(disc(Second, HomeRadius, roundness), Second, {0, -1}));
    return patches;
}

std::vector<Polygon> chalkLines(Point leftPole, Point rightPole, bool turf, double width)
{
    constexpr double Inner = feet(1.2);
    constexpr double Outer = feet(5.2);
    constexpr double Front = feet(3.4);
    constexpr double Back = feet(-2.6);
    // On the foul line and level with the front of the batter's box, so that the chalk does not
    // run through the box.
    constexpr Point LineStart = {Front, Front};

    std::vector<Polygon> lines = {strip(LineStart.mirrored(), leftPole, width), strip(LineStart, rightPole, width)};
    // The first corner is repeated to close the box. The catcher's box ends on the centre line
    // instead, where its mirror image completes it, and the coach's box stays open on the side
    // away from the field.
    const Polygon battersBox = {{Inner, Back}, {Inner, Front}, {Outer, Front}, {Outer, Back}, {Inner, Back}};
    const Polygon catchersBox = {{feet(1.8), Back}, {feet(1.8), feet(-8)}, {0, feet(-8)}};
    const Polygon coachsBox = {alongLine(feet(70), feet(23)), alongLine(feet(70), feet(15)),
                               alongLine(feet(90), feet(15)), alongLine(feet(90), feet(23))};
    for (const Polygon& path : {battersBox, catchersBox, coachsBox})
        addPath(lines, path, width);
    if (turf)
        addPath(lines, infieldArc(), 3.5 * width);
    return lines;
}

std::vector<Polygon> basesAndPlate(double enlargement)
{
    const double bag = feet(1.25) * enlargement;
    // Home plate is 17 inches wide, so half of it is 17/24 of a foot. The rubber keeps its length
    // of 2 feet at any enlargement and only gets deeper.
    const double half = feet(17.0 / 24) * enlargement;
    std::vector<Polygon> polygons = {
        {{-half, half}, {half, half}, {half, 0}, {0, -half}, {-half, 0}},
        strip(Rubber - Point{feet(1), 0}, Rubber + Point{feet(1), 0}, feet(0.5) * enlargement),
        strip(Second - Outward * (bag / 2), Second + Outward * (bag / 2), bag),
    };
    addBothSides(polygons, strip(First - Outward * (bag / 2), First + Outward * (bag / 2), bag));
    return polygons;
}

} // namespace content

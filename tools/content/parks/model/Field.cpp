/*
 * Turns a park's plan and wall into painted ground: the mown field, what surrounds it, the dirt
 * and the markings. Each function returns its faces in painting order, with later ones lying over
 * earlier ones. The mowing patterns are laid out larger than the field, without regard to the
 * wall, and are then cut to fit it. Paints pair a fill for the game's models with a plain colour
 * that resembles it.
 */
#include "content/parks/model/Field.h"

#include "content/common/NamedPalette.h"
#include "content/parks/model/Diamond.h"
#include "content/parks/model/Stands.h"
#include "content/parks/painting/Grounds.h"
#include "modules/KDSim/stadium/park/formats/StadiumFile.h"

#include <algorithm>

namespace content {
namespace {

using namespace ballpark;

constexpr double MowerWidth = feet(18);
/// Enough passes of the mower to cross any field from its middle.
constexpr int Passes = 14;
// 14 passes of 18 feet are 252 feet, measured from a middle that is 180 feet out from home plate.
constexpr double FieldReach = Passes * MowerWidth;
constexpr Point FieldMiddle = {0, 10 * MowerWidth};
constexpr int Roundness = 12;

Paint patternPaint(int code, int lookalike, const NamedPalette& palette)
{
    // The code becomes the fill in the game's models, while the lookalike entry gives the colour
    // seen from afar.
    return {palette.colours()[lookalike], code};
}

Paint entryPaint(int entry, const NamedPalette& palette)
{
    return patternPaint(entry, entry, palette);
}

Faces painted(const std::vector<Polygon>& polygons, const Paint& paint)
{
    Faces faces;
    for (const Polygon& polygon : polygons)
        faces.push_back({polygon, paint});
    return faces;
}

std::vector<Polygon> stripes(double bearing, double width)
{
    const Point along = atBearing(bearing, FieldReach * std::numbers::sqrt2);
    // Dark stripes lie two widths apart, so the gaps between them are the light ones. At the
    // mower's width this gives 9 to either side of the middle one, 19 in all.
    const int count = static_cast<int>(along.length() / width / 2);
    std::vector<Polygon> polygons;
    for (int pass = -count; pass <= count; ++pass) {
        const Point middle = FieldMiddle + atBearing(bearing + 90, 2 * pass * width);
        polygons.push_back(strip(middle - along, middle + along, width));
    }
    return polygons;
}

/// The squares are lined up with home plate.
std::vector<Polygon> checks(double bearing, double side)
{
    const Point along = atBearing(bearing, side);
    const Point across = atBearing(bearing + 90, side);
    const int count = static_cast<int>(2 * FieldReach / side);
    std::vector<Polygon> polygons;
    for (int row = -count; row < count; ++row) {
        // Odd rows start one column later, which makes the chequered pattern. The & also gives 1
        // for negative odd rows, where % would give -1.
        for (int column = -count + (row & 1); column < count; column += 2) {
            // A strip runs from the middle of one edge to the middle of the opposite one, hence
            // the half column. This puts the corners of the squares, not their centres, on home
            // plate.
            const Point start = along * row + across * (column + 0.5);
            polygons.push_back(strip(start, start + along, side));
        }
    }
    return polygons;
}

std::vector<Polygon> rays()
{
    constexpr int Count = 30;
    constexpr double Step = 360.0 / Count;
    std::vector<Polygon> polygons;
    polygons.reserve(Count);
    for (int ray = 0; ray < Count; ++ray) {
        // Rays are 12 degrees apart and 6 wide: ray 0 spans -3 to 3 degrees, straight out from
        // home plate.
        polygons.push_back(
            {Point{}, atBearing((ray - 0.25) * Step, 2 * FieldReach), atBearing((ray + 0.25) * Step, 2 * FieldReach)});
    }
    return polygons;
}

std::vector<Polygon> rings()
{
    constexpr int Arcs = 32;
    std::vector<Polygon> polygons;
    // Odd passes are dark: the first ring lies from 18 to 36 feet from the mound's centre, and the
    // circle within it stays light.
    for (int pass = 1; pass < 2 * Passes; pass += 2) {
        const Polygon inner = disc(MoundCentre, pass * MowerWidth, Arcs);
        const Polygon outer = disc(MoundCentre, (pass + 1) * MowerWidth, Arcs);
        // A ring has a hole, which one polygon cannot have, so it is made of 32 pieces with four
        // corners each.
        for (int arc = 0; arc < Arcs; ++arc)
            polygons.push_back({outer[arc], outer[(arc + 1) % Arcs], inner[(arc + 1) % Arcs], inner[arc]});
    }
    return polygons;
}

std::vector<Polygon> darkSwathes(Mowing mowing)
{
    switch (mowing) {
    case Mowing::Stripes: return stripes(0, MowerWidth);
    case Mowing::Diagonals: return stripes(45, MowerWidth);
    case Mowing::Checks: return checks(0, 1.25 * MowerWidth);
    case Mowing::Diamonds: return checks(45, 1.25 * MowerWidth);
    case Mowing::Rays: return rays();
    case Mowing::Rings: return rings();
    }
    return {};
}

Polygon insideWall(Polygon polygon, const Perimeter& perimeter)
{
    // Each cut follows the stretch's whole line, not only the part between its ends. Normals point
    // out of the field, so they are reversed to keep the inner side. A swathe wholly beyond the
    // wall has no area left, and mowingFaces drops it.
    for (const WallStretch& stretch : perimeter.stretches())
        polygon = clipped(polygon, stretch.start, stretch.normal * -1);
    return polygon;
}

/// The whole field, in wedges, since the game clips only polygons of a few corners.
std::vector<Polygon> wholeField(const Perimeter& perimeter)
{
    constexpr std::size_t WedgeEdges = 8;
    const Polygon& outline = perimeter.outline();
    std::vector<Polygon> wedges;
    // Every wedge fans out from the outline's first corner and begins where the last one ended, so
    // there are no gaps. With 12 corners, the wedges take corners 1 to 9 and 9 to 11, each with
    // corner 0.
    for (std::size_t first = 1; first + 1 < outline.size(); first += WedgeEdges) {
        Polygon& wedge = wedges.emplace_back(1, outline[0]);
        for (std::size_t i = first; i <= std::min(first + WedgeEdges, outline.size() - 1); ++i)
            wedge.push_back(outline[i]);
    }
    return wedges;
}

/// The corner of the track at the start of a stretch.
Point trackCorner(const WallStretch& before, const WallStretch& stretch)
{
    constexpr double TrackWidth = feet(14);
    const Point first = before.normal.unit();
    const Point second = stretch.normal.unit();
    // The corner is 14 feet from both walls, measured square to each. Along a straight wall the
    // divisor is 2 and the corner moves 14 feet in; at a right angle it is 1, and the corner moves
    // about 19.8 feet along the diagonal. The two normals must not be opposite, as the divisor
    // would then be 0.
    return stretch.start - (first + second) * (TrackWidth / (1 + first.dot(second)));
}

} // namespace

Faces mowingFaces(const ParkPlan& plan, const Perimeter& perimeter, bool turf, const NamedPalette& palette)
{
    // The whole field is light at first, so only the dark swathes need to be laid over it.
    Faces faces = painted(wholeField(perimeter), patternPaint(LightGrassCode, LightGrass, palette));
    // Turf is not mown, but its rolls catch the light differently.
    const Paint dark = turf ? entryPaint(DarkGrass, palette) : patternPaint(DarkGrassCode, DarkGrass, palette);
    for (const Polygon& swathe : turf ? stripes(90, feet(15)) : darkSwathes(plan.mowing)) {
        // Fewer than three corners enclose nothing.
        if (const Polygon inside = insideWall(swathe, perimeter); inside.size() > 2)
            faces.push_back({inside, dark});
    }
    return faces;
}

Faces surroundFaces(const ParkPlan& plan, const Perimeter& perimeter, const NamedPalette& palette)
{
    constexpr double ConcourseWidth = feet(95);
    constexpr double LawnWidth = feet(76);
    const Stands stands(plan, perimeter);
    const auto horizonBeyond = [](Point point) { return ParkCentre + (point - ParkCentre).unit() * HorizonRadius; };

    Faces faces;
    for (const Bay& bay : perimeter.bays()) {
        const Point left = bay.left.at(ConcourseWidth);
        const Point right = bay.right.at(ConcourseWidth);
        // renderBackdrops finds these faces by their fill code to leave them out, so nothing else
        // here should use that code.
        faces.push_back({{horizonBeyond(left), horizonBeyond(right), right, left}, {plan.outskirts, OutskirtsCode}});
        faces.push_back({bay.slope(0, 0, ConcourseWidth, 0), {{150, 148, 142}, ConcreteCode}});
    }
    // This is a separate loop so that no bay's concrete is painted over its neighbour's lawn. The
    // lawn is 76 feet deep, which leaves 19 feet of the concourse showing behind it.
    for (const Bay& bay : perimeter.bays()) {
        if (stands.levels(bay) == 0)
            faces.push_back({bay.slope(0, 0, LawnWidth, 0), patternPaint(DarkGrassCode, DarkGrass, palette)});
    }

    const auto& stretches = perimeter.stretches();
    const std::size_t count = stretches.size();
    for (std::size_t i = 0; i < count; ++i) {
        const WallStretch& stretch = stretches[i];
        // Neighbouring stretches work out their shared corner from the same two normals, so the
        // track has no gaps. The indices wrap around, and count is added before 1 is subtracted
        // because they are unsigned.
        faces.push_back({{stretch.start, stretch.end, trackCorner(stretch, stretches[(i + 1) % count]),
                          trackCorner(stretches[(i + count - 1) % count], stretch)},
                         patternPaint(WarningTrackCode, TrackDirt, palette)});
    }
    return faces;
}

Faces dirtFaces(bool turf, const NamedPalette& palette)
{
    Faces faces = painted(dirtPatches(turf, Roundness), patternPaint(DirtCode, InfieldDirt, palette));
    // The mound is flat here: a sunny top makes it seem to rise.
    faces.push_back({disc(MoundCentre + Point{-12, 20}, 0.58 * MoundRadius, Roundness), entryPaint(DryDirt, palette)});
    // The bright disc comes last, since it must lie over the mound's own dirt.
    return faces;
}

Faces markingFaces(const ParkPlan& plan, const Perimeter& perimeter, bool turf, const NamedPalette& palette)
{
    const auto [leftPole, rightPole] = perimeter.foulPoles();
    const Paint chalk = entryPaint(Chalk, palette);
    Faces faces = painted(chalkLines(leftPole, rightPole, turf, feet(0.25)), chalk);
    for (const Point circle : Perimeter::onDeckCircles()) {
        // The smaller disc in the team's colour covers the middle of the chalk one and leaves a
        // ring 0.6 feet wide.
        faces.push_back({disc(circle, feet(3.2), Roundness), chalk});
        faces.push_back({disc(circle, feet(2.6), Roundness), {plan.primary()}});
    }
    std::ranges::copy(painted(basesAndPlate(1.7), chalk), std::back_inserter(faces));
    return faces;
}

} // namespace content

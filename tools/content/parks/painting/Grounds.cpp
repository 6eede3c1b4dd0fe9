/*
 * Turns field geometry into palette-indexed ground pictures by tracing each picture row and column
 * back from the camera to a point on the field. Polygon tests on four samples decide what a pixel
 * shows, and noise laid over mowing, wear and the mound's slope picks an entry from the grass or
 * dirt ramp. The painter is fixed once built, so the rows can be painted side by side. The results
 * go into sim.dat: one ground for each surface, then the small repeating-scale patterns, which
 * need no geometry.
 */
#include "content/parks/painting/Grounds.h"

#include "content/common/NamedPalette.h"
#include "content/formats/SpriteArchive.h"
#include "content/parks/model/Diamond.h"
#include "content/parks/painting/Noise.h"
#include "content/parks/painting/Renderer.h"

#include <utility>

namespace content {
namespace {

using namespace ballpark;

// The two ramps join up as entries 49 to 54 and 55 to 59, just before Chalk at 60. They have to
// agree with FieldEntry.
constexpr Ramp Grass = {49, 6};
constexpr Ramp Dirt = {55, 5};

/// `shade` counts entries from the light end of the ramp.
std::uint8_t entryOf(Ramp ramp, double shade)
{
    // The last entry stands at 1, hence one less than the count: in Grass a shade of 2.5 lies
    // halfway along.
    return ramp.at(shade / (ramp.count - 1));
}

/// -1 to 1.
double speckle(int x, int y, unsigned seed)
{
    // The sum of two chances favours middling values over extremes. It uses up two seeds, which is
    // why grain() puts its second speckle at seed + 2.
    return hashed(x, y, seed) + hashed(x, y, seed + 1) - 1;
}

/// A smooth step from -1 to 1 and back, every two units.
double swathe(double across)
{
    // The fivefold sine is cut off flat, so about an eighth of each band is transition: 0.5 gives
    // 1, and 1.5 gives -1.
    return std::clamp(5 * std::sin(across * std::numbers::pi), -1.0, 1.0);
}

/// The ground as the broadcast camera sees it.
class GroundPainter {
public:
    explicit GroundPainter(Surface surface)
        : surface_(surface), dirt_(dirtPatches(surface == Surface::Turf, 40)),
          chalk_(chalkLines(alongLine(feet(330), 0).mirrored(), alongLine(feet(330), 0), surface == Surface::Turf, 7)),
          bases_(basesAndPlate(1))
    {
    }

    // The row counts from the top of the whole view, so the ground's first row is GroundTop and
    // not 0.
    std::uint8_t pixel(int x, int y) const;

private:
    static double moundHeight(Point point);
    Point groundAt(double x, double y) const;
    double mowing(Point point) const;
    double grassShade(Point point, int x, int y) const;
    static double dirtShade(Point point, int x, int y);

    const View view_ = View::broadcast();
    const Surface surface_;
    const std::vector<Polygon> dirt_;
    const std::vector<Polygon> chalk_;
    const std::vector<Polygon> bases_;
};

// Works for convex polygons whose corners run clockwise seen from above: the point must lie on or
// to the right of each edge. Starting from the last corner closes the outline, so a polygon may
// not be empty.
bool liesOn(const std::vector<Polygon>& polygons, Point point)
{
    return std::ranges::any_of(polygons, [&](const Polygon& polygon) {
        Point from = polygon.back();
        return std::ranges::all_of(polygon, [&](Point to) {
            const Point start = std::exchange(from, to);
            return (to - start).cross(point - start).z <= 0;
        });
    });
}

double GroundPainter::moundHeight(Point point)
{
    const Point fromTop = point.at(0) - between(MoundCentre, Rubber, 0.5);
    // Flat at 15 units over the inner fifth of the slope's reach, then falling evenly to 0 at 25
    // units inside the mound's radius.
    return 15 * std::clamp(1.25 * (1 - fromTop.length() / (MoundRadius - 25)), 0.0, 1.0);
}

Point GroundPainter::groundAt(double x, double y) const
{
    // The projection lets the field drop a little beyond the mound. Here that happens gradually.
    constexpr double MoundFoot = 205;
    const double drop = View::OutfieldDrop * std::clamp((MoundFoot - y) / 20, 0.0, 1.0);
    // The broadcast view's centre already includes OutfieldDrop, and adding it here cancels that
    // from row 205 down. Row 195 keeps half the drop, and rows up to 185 keep all of it.
    const Point ray = view_.rayThrough(x, y - drop + View::OutfieldDrop);
    const Point flat = view_.eye + ray * (-view_.eye.z / ray.z);
    if ((flat - MoundCentre).length() < 2 * MoundRadius) {
        // The ray descends, so the first height at which the mound reaches it is the visible spot.
        // Starting lower would find the far side. The 15 must match the peak in moundHeight().
        for (double height = 15; height > 0; height -= 0.5) {
            const Point above = view_.eye + ray * ((height - view_.eye.z) / ray.z);
            if (moundHeight(above) >= height)
                return above.at(0);
        }
    }
    return flat.at(0);
}

double GroundPainter::mowing(Point point) const
{
    // The infield is cut with a narrower mower.
    const double width = point.y < feet(130) ? feet(7.5) : feet(18);
    switch (surface_) {
    case Surface::Turf: return 0.4 * swathe(point.y / feet(15));
    // The half unit centres a light band on the line from the plate through x = 0.
    case Surface::Lines: return swathe(point.x / width - 0.5);
    case Surface::Checks:
        return 0.7 * (swathe(point.dot(alongLine(1, 0)) / width) + swathe(point.dot(alongLine(0, 1)) / width));
    case Surface::Circles: return swathe((point - MoundCentre).length() / width);
    }
    return 0;
}

// Near grass is darker by up to one entry. Patches are measured on the field and so shrink with
// distance, while speckle and blades go by pixel. For blades, rows are grouped in threes or twos,
// and each column is shifted by x % 3 so that their tips don't line up.
double GroundPainter::grassShade(Point point, int x, int y) const
{
    const double nearness = std::min(1.0, 1500 / (point.y - view_.eye.y));
    if (surface_ == Surface::Turf)
        return 1.6 + nearness + mowing(point) + (0.45 + 0.3 * nearness) * speckle(x, y, 1);
    // Near by, the blades stand two or three pixels high.
    const double blades = speckle(x, (y + x * 7 % 3) / (nearness > 0.7 ? 3 : nearness > 0.45 ? 2 : 1), 2);
    const double patches = roughNoise(point.x / 260, point.y / 420, 3);
    return 1.45 + nearness + 0.72 * mowing(point) + 0.5 * patches + 0.4 * speckle(x, y, 1) + 0.7 * nearness * blades;
}

double GroundPainter::dirtShade(Point point, int x, int y)
{
    const double nearness = std::min(1.0, 1200 / (point.y + 950));
    double shade =
        1.15 + 0.55 * roughNoise(point.x / 130, point.y / 150, 4) + (0.35 + 0.4 * nearness) * speckle(x, y, 5);
    // The groundsman rakes round the plate, and the batters dig in beside it.
    if (point.length() < feet(14)) {
        shade += 0.22 * smoothNoise(point.length() / 5, point.bearing() / 25, 6);
        // Taking the absolute x makes two hollows, one on each side of the plate, deepest in the
        // middle and fading to nothing at their oval edge.
        const double dugIn = 1 - std::hypot((std::abs(point.x) - feet(2.9)) / 55, point.y / 85);
        shade += std::max(0.0, dugIn) * (1.5 + 2 * smoothNoise(point.x / 8, point.y / 9, 7));
    }
    const Point step = {4, 0};
    // Negative where the mound rises to the right, so its left face comes out lighter and its
    // right face darker.
    const double slope = moundHeight(point - step) - moundHeight(point + step);
    const double height = moundHeight(point);
    if ((point - MoundCentre).length() < MoundRadius)
        shade += 1.5 * slope + 0.8 - height / 11;
    // Where the pitcher lands.
    shade += 2.2 * std::max(0.0, 1 - std::hypot(point.x / 45, (point.y - Rubber.y + feet(4.5)) / 110));
    return shade;
}

std::uint8_t GroundPainter::pixel(int x, int y) const
{
    constexpr int Samples = 4;
    constexpr double TrackBegins = feet(355);
    int dirt = 0;
    int chalk = 0;
    int base = 0;
    int baseEdge = 0;
    for (int sample = 0; sample < Samples; ++sample) {
        // The four samples fall in rows 0, 3, 2 and 1 of the pixel's quarters, so each quarter
        // column and row is tested once.
        const Point point = groundAt(x + (sample + 0.5) / Samples, y + (sample * 3 % Samples + 0.5) / Samples);
        // Grass has a ragged edge, and turf a clean one.
        const double fray = surface_ == Surface::Turf ? 0 : 5 * speckle(x, y, 8);
        dirt += point.y > TrackBegins || liesOn(dirt_, point + Point{fray, 2 * fray});
        chalk += liesOn(chalk_, point);
        // A bag stands up, so the ground just behind it is hidden.
        const double thickness = point.y > Rubber.y + feet(5) ? 60 : 0;
        base += liesOn(bases_, point) || liesOn(bases_, point - Point{0, thickness}) ||
                liesOn(bases_, point - Point{0, thickness / 2});
        // Shrinking the point is the same as enlarging the plate by about 15 percent round the
        // origin, which gives it a dark rim.
        baseEdge += point.y < feet(2) && liesOn(bases_, point * 0.87);
    }

    const Point point = groundAt(x + 0.5, y + 0.5);
    const bool onDirt = 2 * dirt >= Samples;
    // The enlarged plate covers the plate too, so the base has to be decided before its edge.
    if (2 * base >= Samples)
        return Chalk;
    if (2 * baseEdge >= Samples)
        return Dirt.last();
    // Chalk wears thin.
    if (chalk >= 2 + (onDirt && hashed(x, y, 9) < 0.12 ? 3 : 0))
        return Chalk;
    // Pixels with too little chalk get the palest entry of what lies beneath. So do about 12
    // percent of chalked dirt pixels, whose threshold of 5 is more than four samples can reach.
    if (chalk > 0)
        return onDirt ? Dirt.first : Grass.first;
    const double lip = dirt > 0 && dirt < Samples ? 1.2 : 0;
    if (point.y > TrackBegins)
        return entryOf(Dirt, 2.6 + speckle(x, y, 5));
    return onDirt ? entryOf(Dirt, dirtShade(point, x, y) + lip) : entryOf(Grass, grassShade(point, x, y) + lip);
}

IndexedImage paintGround(Surface surface)
{
    const GroundPainter painter(surface);
    IndexedImage ground(View::broadcast().width, 280);
    // Noise depends on the coordinates alone, so the order in which rows finish doesn't change the
    // picture.
    parallelFor(ground.height(), [&](std::size_t row) {
        const int y = static_cast<int>(row);
        for (int x = 0; x < ground.width(); ++x)
            ground.at(x, y) = painter.pixel(x, GroundTop + y);
    });
    return ground;
}

/// A pattern stays the same size at any distance, so it is only a fine grain.
IndexedImage grain(Ramp ramp, double shade, double roughness)
{
    IndexedImage pattern(256, 128);
    // Taking the seed from the shade gives fills of different shades a different grain.
    const auto seed = static_cast<unsigned>(shade * 100);
    for (int y = 0; y < pattern.height(); ++y) {
        for (int x = 0; x < pattern.width(); ++x)
            pattern.at(x, y) =
                entryOf(ramp, shade + roughness * (speckle(x, y, seed) + speckle(x / 2, y, seed + 2)) / 2);
    }
    return pattern;
}

} // namespace

std::string_view groundName(Surface surface)
{
    // Indexed by the enum's value, so the order must be that of Surface.
    constexpr std::string_view Names[] = {"fatrf", "fglin", "fgchx", "fgcrc"};
    return Names[static_cast<int>(surface)];
}

void writeGrounds(Build& build)
{
    for (const Surface surface : {Surface::Turf, Surface::Lines, Surface::Checks, Surface::Circles}) {
        const IndexedImage ground[] = {paintGround(surface)};
        const std::string name(groundName(surface));
        build.writeMember("sim.dat", name + ".dbm", spriteArray(ground, SpritePacking::Raw));
        build.writePreview("parks/ground-" + name, Image(ground[0], NamedPalette::game(build, name).colours()));
    }

    std::array<IndexedImage, GroundFillCount> fills;
    fills[LightGrassFill] = grain(Grass, 1.3, 0.9);
    fills[DarkGrassFill] = grain(Grass, 2.7, 0.9);
    fills[TurfFill] = grain(Grass, 2.25, 0.7);
    fills[DirtFill] = grain(Dirt, 1.25, 0.9);
    fills[WarningTrackFill] = grain(Dirt, 2.75, 0.9);
    build.writeMember("sim.dat", "grndfill.dbm", spriteArray(fills, SpritePacking::Raw));
}

} // namespace content

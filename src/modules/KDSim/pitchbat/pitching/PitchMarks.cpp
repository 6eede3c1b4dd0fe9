/// The drawing half of PitchFlight.

#include "engine/Graphics/VmRect.h"
#include "modules/KDSim/pitchbat/pitching/PitchFlight.h"
#include "modules/KDSim/stadium/figures/Projection.h"
#include "modules/KDSim/stadium/figures/ScreenClip.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"

namespace ballpark {
namespace {

// Palette indexes. The Passed inks mark the part of a path that the ball has covered, and AheadInk
// the part still to come.
enum Ink : int {
    ZoneInk = 10,
    PassedBoxInk = 12,
    PassedInk = 16,
    GuideInk = 25,
    AheadInk = 31,
    BallMarkerInk = 249,
    StrikeMarkerInk = 250,
};

constexpr int LargestMarker = 69;
constexpr int SmallestMarker = 4;
constexpr int MarkerThickness = 4;

// An odd size has its centre pixel exactly in the middle; size 4 reaches two pixels to the left
// and one to the right.
VmRect squareAround(Vec2 centre, int size)
{
    return {centre.x - size / 2, centre.y - size / 2, size, size};
}

void drawLine(Vec3 from, Vec3 to, Ink ink)
{
    const Vec2 start = broadcast::project(from);
    const Vec2 end = broadcast::project(to);
    VmGraph::lineColour = ink;
    VmGraph::drawLine(start.x, start.y, end.x, end.y);
}

/// The pitch as seen from the side, an eighth as long, standing on the plate.
void drawProfile(const PitchPath& path, int ballDepth, Hand batter)
{
    // Turns distance from the plate into distance across it, to one side for a left-handed batter
    // and to the other for a right-handed one. The release, 1790 units out, lands 223 units from
    // the target.
    const auto laidAcross = [&](int depth, int height) {
        const int along = (depth - PitchPath::TargetDepth) / 8;
        return Vec3(path.target().x + (batter == Hand::Left ? along : -along), PitchPath::TargetDepth, height);
    };
    // Upright guides from the ground to the path's two ends.
    for (const Vec3 end : {path.release(), path.target()})
        drawLine(laidAcross(end.y, 0), laidAcross(end.y, end.z), GuideInk);
    // Goes through every depth, so about eight points share one step across and the curve has no
    // gaps there.
    for (int depth = PitchPath::ReleaseDepth; depth >= PitchPath::TargetDepth; --depth) {
        const Vec2 pixel = broadcast::project(laidAcross(depth, path.pointAtDepth(depth).z));
        VmGraph::putPixel(pixel.x, pixel.y, depth >= ballDepth ? PassedInk : AheadInk);
    }
}

void drawInPerspective(const PitchPath& path, int ballDepth)
{
    constexpr int Spacing = 69;
    constexpr int BoxSize = 5;
    // Starting at 1800, the last box stands at depth 75, because another step would pass the
    // target.
    for (int depth = PitchPath::ReleaseDepth; depth >= PitchPath::TargetDepth; depth -= Spacing) {
        const Vec3 point = path.pointAtDepth(depth);
        drawLine(point, {point.xy(), 0}, GuideInk);
        squareAround(broadcast::project(point), BoxSize).frame(depth >= ballDepth ? PassedBoxInk : AheadInk);
    }
}

void drawZone()
{
    const Vec3 low = StrikeZoneBox.low;
    const Vec3 high = StrikeZoneBox.high;
    const auto faceAt = [&](int depth) {
        return VmRect(broadcast::project({low.x, depth, low.z}), broadcast::project({high.x, depth, high.z}));
    };
    faceAt(high.y).frame(AheadInk);
    // Drawn second, so this face's ink stays on top where the two frames cross.
    faceAt(low.y).frame(ZoneInk);
}

} // namespace

void PitchFlight::updateMarker(Vec2 aim)
{
    // With the option off, or no ball on its way, the marker is reset and then shown in that empty
    // state, so that the last square does not linger.
    if (!theDisplayOptions.pitchInfoOn(DisplayOptions::PitchZone) || !depth_ || hasEnded_) {
        marker_.reset();
        marker_.show();
        return;
    }

    // It starts large on the middle of the zone, so that it gives little away, and closes in as the ball comes.
    const int percentToGo = *depth_ * 100 / PitchPath::ReleaseDepth;
    const Vec2 middle = broadcast::project({0, StrikeZoneBox.low.y, ZoneCentre.z});
    const Vec2 toTarget = broadcast::project(path_.target()) - middle;
    // At depth 900 half the way is left, so the marker stands midway between the zone's middle and
    // the target, at about half its largest size. The clamp keeps it at 4 pixels when the share
    // left reaches zero or goes below it past the plate. The colour follows the aim passed in, not
    // the path's target.
    marker_.showAround(middle +
                           Vec2(PercentOf(toTarget.x, 100 - percentToGo), PercentOf(toTarget.y, 100 - percentToGo)),
                       ClampInt(PercentOf(LargestMarker, percentToGo), SmallestMarker, LargestMarker),
                       isAimedAtZone(aim) ? StrikeMarkerInk : BallMarkerInk);
}

void PitchFlight::Marker::showAround(Vec2 centre, int size, int colour)
{
    const VmRect square = squareAround(centre, size);
    // The right and bottom edges are inclusive: a square of 4 starting at 98 ends at 101.
    outline_ = {square.x, square.y, square.x + size - 1, square.y + size - 1};
    colour_ = colour;
    startBox(outline_);
    show();
}

void PitchFlight::Marker::drawClipped(ShortRect box)
{
    if (!shownFrame().hasImage() || !box.clip(shownFrame().box))
        return;
    const ClipScope clip(box);
    VmRect ring(outline_.left, outline_.top, outline_.width(), outline_.height());
    // Builds the thick outline from nested frames, each a pixel inside the last. The test of the
    // width stops a small marker before its frames run out of room.
    for (int drawn = 0; drawn < MarkerThickness && ring.width > 0; ++drawn) {
        ring.frame(colour_);
        ring.inflate(-1, -1);
    }
}

// Works after the pitch is over too, since isStarted_ stays set until reset.
bool PitchFlight::drawPath(Hand batter) const
{
    if (!isStarted_)
        return false;
    const ClipScope clip(broadcast::View);
    // Without a ball depth, a finished pitch counts as wholly passed and one still in the hand as
    // wholly ahead; one unit beyond the release keeps even the first point from counting as
    // passed.
    const int ballDepth = depth_.value_or(hasEnded_ ? PitchPath::EndDepth : PitchPath::ReleaseDepth + 1);
    drawProfile(path_, ballDepth, batter);
    drawInPerspective(path_, ballDepth);
    drawZone();
    return true;
}

} // namespace ballpark

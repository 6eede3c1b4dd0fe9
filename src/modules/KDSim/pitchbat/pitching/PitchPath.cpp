/*
 * Computes where a pitch is at a given depth, using integers throughout. The constructor fixes the
 * two ends, the speed, the break and the arc; pointAtDepth then adds the spline offset from
 * splineAt and the arc to a straight line, or extends the last slope once the target is reached.
 * crossings walks the same points past the plate to find what the pitch goes through. Nothing
 * changes after construction, so points can be asked for in whatever order suits the caller.
 */
#include "modules/KDSim/pitchbat/pitching/PitchPath.h"

namespace ballpark {
namespace {

/// The spline is worked with 8 fraction bits.
using Fix8 = int;
constexpr int Fix8Bits = 8;
/// Only a PB.INI gone wrong asks for more.
constexpr int FastestMph = 999;

constexpr Fix8 Fix8From(int value)
{
    return value << Fix8Bits;
}
constexpr int Fix8ToInt(Fix8 value)
{
    return value >> Fix8Bits;
}
constexpr Fix8 Fix8Mul(Fix8 a, Fix8 b)
{
    // Multiplies in 64 bits, because the product carries 16 fraction bits until the shift: 1.5
    // times 2 is 384 * 512 >> 8 = 768.
    return wrap32(std::int64_t{a} * b >> Fix8Bits);
}
constexpr Fix8 Fix8Div(Fix8 a, Fix8 b)
{
    // Shifts the dividend once more so that the quotient keeps its fraction. The dividend must
    // stay below 32768 in whole units to fit in an int.
    return Fix8From(a) / b;
}

/// The control points of a B-spline. Each is an offset from the straight line, at a depth.
using Shape = std::array<Vec3, 14>;

/// A shape from its offsets across and up, at every 200 units from 1600 down to 200.
constexpr Shape shapeThrough(const std::array<Vec2, 8>& offsets)
{
    constexpr int Spacing = 200;
    constexpr int Top = PitchPath::ReleaseDepth;
    // Crowding four points without offset at the release makes the curve leave the hand on the
    // straight line.
    Shape shape = {{{0, Top, 0}, {0, Top, 0}, {0, Top - 1, 0}, {0, Top - 2, 0}}};
    int count = 4;
    int depth = Top;
    for (const Vec2 offset : offsets)
        shape[count++] = {offset.x, depth -= Spacing, offset.y};
    // Brings the offset back toward zero near the target. The fourteenth point stays all zero and
    // serves as the last control point for the final segment.
    shape[count] = {0, 1, 0};
    return shape;
}

constexpr Shape Straight = shapeThrough({});

// Indexed by PitchType, so the order of the rows must follow its values.
constexpr Shape Shapes[PitchKindCount] = {
    Straight,
    shapeThrough({{{-5, 5}, {-9, 9}, {-12, 12}, {-14, 14}, {-15, 15}, {-15, 15}, {-12, 12}, {-7, 7}}}),
    Straight,
    shapeThrough({{{-4, 4}, {-8, 8}, {-11, 11}, {-14, 14}, {-16, 16}, {-17, 17}, {-14, 14}, {-8, 8}}}),
    shapeThrough({{{5, 5}, {9, 9}, {12, 12}, {14, 14}, {15, 15}, {15, 15}, {12, 12}, {7, 7}}}),
    shapeThrough({{{5, 0}, {0, 0}, {0, 5}, {0, 0}, {-5, 0}, {5, -5}, {0, 0}, {0, 5}}}),
    shapeThrough({{{0, 5}, {0, 9}, {0, 12}, {0, 14}, {0, 15}, {0, 15}, {0, 12}, {0, 7}}}),
    shapeThrough({{{-20, 20}, {-20, -20}, {20, -20}, {20, 20}, {-20, 20}, {-20, -20}, {20, -20}, {20, 20}}}),
};

struct Offset {
    Fix8 x = 0;
    Fix8 z = 0;
};

Offset splineAt(const Shape& shape, int depth)
{
    constexpr Fix8 OneSixth = Fix8From(1) / 6;
    constexpr Fix8 TwoThirds = Fix8From(2) / 3;

    // Starts at 1 because the weights also use the point before the segment. Depth 1500 falls
    // between the points at 1600 and 1400, which is segment 4, with t at 128, or one half. The
    // depth must be at least 1, or the search would run past the last full segment.
    int segment = 1;
    while (shape[segment + 1].y > depth)
        ++segment;
    const Fix8 t = Fix8Div(Fix8From(depth - shape[segment].y), Fix8From(shape[segment + 1].y - shape[segment].y));
    const Fix8 t2 = Fix8Mul(t, t);
    const Fix8 t3 = Fix8Mul(t2, t);
    // The uniform cubic B-spline weights. At t = 128 they come to 5, 122, 122 and 5; dropped
    // fractions leave the sum at 254, a little short of 256. The curve is drawn toward its points
    // without having to pass through them.
    const Fix8 weights[] = {-t3 / 6 + t2 / 2 - t / 2 + OneSixth, TwoThirds + t3 / 2 - t2, (t + t2 - t3) / 2 + OneSixth,
                            t3 / 6};

    Offset offset;
    const Vec3* point = &shape[segment - 1];
    for (const Fix8 weight : weights) {
        offset.x += weight * point->x;
        offset.z += weight * point->z;
        ++point;
    }
    return offset;
}

} // namespace

// Replaces the depths of both ends with the fixed ones. For 95 mph the speed is 139 and the arc
// (200 - 139) >> 2 = 15, so slower pitches rise higher; a break value of 15 is stored as 384, or
// 1.5. The arc reads speed_, which must therefore stay declared before it.
PitchPath::PitchPath(PitchType type, int mph, bool isMirrored, int breakValue, Vec3 release, Vec3 target)
    : type_(type), isMirrored_(isMirrored), release_(release.x, ReleaseDepth, release.z),
      target_(target.x, TargetDepth, target.z), speed_(ClampInt(mph, -FastestMph, FastestMph) * 5280 / 3600),
      breakScale_(Fix8From(breakValue) / 10), arcHeight_((200 - speed_) >> 2)
{
}

Vec3 PitchPath::pointAtDepth(int depth) const
{
    depth = ClampInt(depth, EndDepth, ReleaseDepth);
    return depth > TargetDepth ? pointInFlight(depth) : pointPastTarget(depth);
}

Vec3 PitchPath::pointInFlight(int depth) const
{
    constexpr int Length = ReleaseDepth - TargetDepth;

    const Offset offset = splineAt(Shapes[type_], depth);
    const int across = Fix8ToInt(Fix8Mul(offset.x, breakScale_));
    const int up = Fix8ToInt(Fix8Mul(offset.z, breakScale_));
    // The cosine is full at depth 895 and close to zero at both ends, so the arc lifts the middle
    // of the flight and leaves the release and the target nearly where they were.
    const int arc = MulCos(arcHeight_, angleFromDegrees(AbsInt(depth - Length / 2) * 180 / Length));
    const auto along = [&](int from, int to) { return from + (to - from) * (ReleaseDepth - depth) / Length; };

    return {along(release_.x, target_.x) + (isMirrored_ ? -across : across), depth,
            AbsInt(along(release_.z, target_.z) + up + arc)};
}

/// It goes straight on the way that it was last going, and bounces if that takes it into the dirt.
Vec3 PitchPath::pointPastTarget(int depth) const
{
    // Measures the slope over eight units, since the change over a single unit would mostly be
    // lost to whole numbers.
    constexpr int Baseline = 8;
    const Vec3 last = pointInFlight(TargetDepth + 1);
    const Vec3 slope = last - pointInFlight(last.y + Baseline);
    const int steps = last.y - depth;
    // With last.z at 50 and a slope of -2, depth -400 is 411 steps on: 50 - 102 = -52, which the
    // absolute value turns into a bounce to 52.
    return {last.x + steps * slope.x / Baseline, depth, AbsInt(last.z + steps * slope.z / Baseline)};
}

PitchPath::Crossings PitchPath::crossings(Hand batter) const
{
    Crossings crossed;
    // Checks every unit of depth within the lower body box, so the zone and the upper body are
    // tested over that range as well.
    for (int depth = LowerBodyBox.high.y; depth >= LowerBodyBox.low.y; --depth) {
        const Vec3 point = pointAtDepth(depth);
        // Mirrors the point for a right-handed batter, so that one pair of body boxes serves both
        // sides. The strike zone is tested with the point as it is.
        const Vec3 towardBatter = {batter == Hand::Left ? point.x : -point.x, point.y, point.z};
        crossed.zone |= StrikeZoneBox.contains(point);
        crossed.lowerBody |= LowerBodyBox.contains(towardBatter);
        crossed.upperBody |= UpperBodyBox.contains(towardBatter);
    }
    return crossed;
}

} // namespace ballpark

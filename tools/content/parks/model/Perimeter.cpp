/*
 * Builds the wall round the field and cuts it into bays. The plan's fence, joined by foul walls
 * and a backstop, becomes a closed clockwise ring of stretches whose normals are rounded to whole
 * numbers. The corners then move to fit those normals, and the result is checked. The bays come
 * last, since cutting them divides by a count that is zero where the wall does not turn, and the
 * check rules that out.
 */
#include "content/parks/model/Perimeter.h"

#include "content/common/Build.h"

#include <algorithm>

namespace content {
namespace {

using Kind = WallStretch::Kind;

constexpr Point BackstopEnd = {feet(20), feet(-60)};
constexpr double BackstopHeight = feet(30);
/// The fence runs on this far past a foul pole.
constexpr double CornerRoom = feet(9);
constexpr double BayWidth = feet(40);
/// The stands go round a sharper corner than this in wedges.
constexpr double SharpestMitre = radians(26);

// Ten foul stretches and the backstop leave 20 for the fence, so a plan can have 21 fence corners.
constexpr std::size_t MaxStretches = 31;
constexpr double UmpireRoom = 600;
constexpr Point Umpires[] = {{-4879, 4879}, {4879, 4879}, {0, -225}};

/// The first-base side, from the end of the fence to the backstop. Foul ground narrows ever faster toward the pole.
Polygon foulWall(Point fenceEnd, double widest)
{
    constexpr double NearestPoint = feet(4);
    const double along = fenceEnd.dot(alongLine(1, 0));
    const double narrowest = fenceEnd.dot(alongLine(0, 1));
    Polygon corners = {fenceEnd};
    // At share 0.54 the power is about 0.35, so the wall has narrowed by only 35 percent; at 0.78
    // it has narrowed by 66.
    for (const double share : {0.78, 0.54, 0.29, 0.0}) {
        corners.push_back(
            alongLine(std::lerp(NearestPoint, along, share), std::lerp(widest, narrowest, std::pow(share, 1.7))));
    }
    corners.push_back(BackstopEnd);
    return corners;
}

std::vector<WallStretch> roughStretches(const ParkPlan& plan)
{
    Polygon fence;
    for (const FenceCorner& corner : plan.fence)
        fence.push_back(atBearing(corner.bearing, corner.distance));
    fence.front() = fence.front() + (fence.front() - fence[1]).unit() * CornerRoom;
    fence.back() = fence.back() + (fence.back() - fence[fence.size() - 2]).unit() * CornerRoom;

    std::vector<WallStretch> stretches;
    const auto add = [&](Point start, Point end, double height, Kind kind) {
        stretches.push_back({start, end, byteNormal((end - start).left()), height, kind});
    };
    const auto addFoulWall = [&](const Polygon& corners) {
        for (std::size_t i = 1; i < corners.size(); ++i)
            add(corners[i - 1], corners[i], Perimeter::FoulWallHeight, Kind::Foul);
    };
    // The third-base side is built as a first-base side and reflected. mirrored() also reverses
    // the order, so this part runs from the backstop to the fence and the ring stays clockwise.
    addFoulWall(mirrored(foulWall(fence.front().mirrored(), plan.foulGround)));
    // A corner's height holds for the stretch that starts there, so the last corner's is not used.
    for (std::size_t i = 1; i < fence.size(); ++i)
        add(fence[i - 1], fence[i], plan.fence[i - 1].height, Kind::Fence);
    addFoulWall(foulWall(fence.back(), plan.foulGround));
    add(BackstopEnd, BackstopEnd.mirrored(), BackstopHeight, Kind::Backstop);
    return stretches;
}

double turnBetween(const WallStretch& first, const WallStretch& second)
{
    // Positive where the wall turns clockwise. Both terms are scaled alike by the lengths, so the
    // normals need not be of length 1.
    return std::atan2(second.normal.cross(first.normal).z, second.normal.dot(first.normal));
}

/// The spokes at the corner where `second` starts: one, unless the corner is sharp.
std::vector<Spoke> cornerSpokes(const WallStretch& first, const WallStretch& second)
{
    const double turn = turnBetween(first, second);
    // A turn of 60 degrees gives 3 spokes, at 10, 30 and 50 degrees from the first normal. Each is
    // 1/cos(10), about 1.015, long, so that one step out along an end spoke is one unit from the
    // wall beside it.
    const int count = static_cast<int>(std::ceil(turn / SharpestMitre));
    const double step = turn / count;
    std::vector<Spoke> spokes;
    for (int i = 0; i < count; ++i) {
        const double bearing = first.normal.bearing() + (i + 0.5) * step / radians(1);
        spokes.push_back({second.start, atBearing(bearing, 1 / std::cos(step / 2))});
    }
    return spokes;
}

} // namespace

Point byteNormal(Point direction)
{
    Point best;
    double bestMiss = 1;
    // Each length rounds to its own whole-number candidate, and the one with the smallest sine of
    // the angle to the true direction wins; a tie keeps the longer. Starting at 127 keeps both
    // parts within a signed byte.
    for (int length = 127; length >= 118; --length) {
        const Point scaled = direction.unit() * length;
        const Point candidate = {std::round(scaled.x), std::round(scaled.y)};
        if (const double miss = std::abs(candidate.unit().cross(direction.unit()).z); miss < bestMiss) {
            bestMiss = miss;
            best = candidate;
        }
    }
    return best;
}

Polygon Bay::slope(double nearOffset, double nearHeight, double farOffset, double farHeight) const
{
    return {left.at(farOffset, farHeight), right.at(farOffset, farHeight), right.at(nearOffset, nearHeight),
            left.at(nearOffset, nearHeight)};
}

Perimeter::Perimeter(const ParkPlan& plan) : stretches_(roughStretches(plan))
{
    trueUpCorners();
    check(plan);
    divideIntoBays();
}

/// The game knows a stretch by its start and its normal, so each corner moves to where the rounded lines really meet.
void Perimeter::trueUpCorners()
{
    const auto reachOf = [](const WallStretch& stretch) {
        return stretch.normal.dot(between(stretch.start, stretch.end, 0.5));
    };
    const WallStretch* before = &stretches_.back();
    for (const WallStretch& stretch : stretches_) {
        // Each line has the rounded normal and goes through the old middle of its stretch. The
        // corner is where two such lines meet, rounded in turn to whole units.
        const Point crossing = (before->normal.left() * reachOf(stretch) - stretch.normal.left() * reachOf(*before)) *
                               (1 / before->normal.cross(stretch.normal).z);
        outline_.push_back({std::round(crossing.x), std::round(crossing.y)});
        before = &stretch;
    }
    // The ends change only now, because reachOf() needs the old ones until the last corner is
    // found.
    for (std::size_t i = 0; i < stretches_.size(); ++i) {
        stretches_[i].start = outline_[i];
        stretches_[i].end = outline_[(i + 1) % outline_.size()];
    }
}

void Perimeter::check(const ParkPlan& plan) const
{
    const auto expect = [&](bool holds, std::string_view rule) {
        require(holds, plan.team.park.file + ": expected " + std::string(rule));
    };
    expect(stretches_.size() <= MaxStretches, "a wall of at most 31 stretches");
    const auto [leftPole, rightPole] = foulPoles();
    const WallStretch* before = &stretches_.back();
    for (const WallStretch& stretch : stretches_) {
        expect(turnBetween(*before, stretch) > radians(1), "a wall that bends toward the field at every corner");
        if (std::abs(stretch.start.x) < stretch.start.y)
            expect(stretch.start.y >= std::min(leftPole.y, rightPole.y), "no fair fence nearer than the foul poles");
        before = &stretch;
    }
    for (const Point umpire : Umpires)
        expect(depthInside(outline_, umpire) >= UmpireRoom, "20 feet between every umpire and the wall");
    for (const Point circle : onDeckCircles())
        expect(depthInside(outline_, circle) > 0, "the on-deck circles inside the wall");
}

void Perimeter::divideIntoBays()
{
    const std::size_t count = stretches_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const WallStretch& stretch = stretches_[i];
        // The last spoke of the corner before; any others there bound wedges that the stretch
        // before has added.
        const Spoke first = cornerSpokes(stretches_[(i + count - 1) % count], stretch).back();
        const std::vector<Spoke> corner = cornerSpokes(stretch, stretches_[(i + 1) % count]);

        std::vector<Spoke> spokes = {first};
        // A stretch of 110 feet gives 3 sections, and one of 10 feet still gives 1.
        const long sections = std::max(1L, std::lround((stretch.end - stretch.start).length() / BayWidth));
        for (long section = 1; section < sections; ++section) {
            const double share = static_cast<double>(section) / static_cast<double>(sections);
            // Both end spokes gain one unit from this wall for each unit of offset, so a mix of
            // them does too.
            spokes.push_back({between(stretch.start, stretch.end, share), between(first.out, corner[0].out, share)});
        }
        // The spokes of a corner share one foot, so the bays between them are the wedges.
        spokes.insert(spokes.end(), corner.begin(), corner.end());

        // The backstop's own height is that of its net, so its bays stop at the low wall.
        const double height = stretch.kind == Kind::Fence ? stretch.height : FoulWallHeight;
        for (std::size_t spoke = 1; spoke < spokes.size(); ++spoke)
            bays_.push_back({spokes[spoke - 1], spokes[spoke], stretch.kind, height});
    }
}

Point Perimeter::reach(Point from, Point direction) const
{
    double nearest = HUGE_VAL;
    for (const WallStretch& stretch : stretches_) {
        // Only walls that the line runs toward count. As the ring bends one way throughout, the
        // nearest of them is the true hit for a point inside.
        if (const double closing = direction.dot(stretch.normal); closing > 0)
            nearest = std::min(nearest, (stretch.start - from).dot(stretch.normal) / closing);
    }
    return from + direction * nearest;
}

std::array<Point, 2> Perimeter::dugouts() const
{
    const Point from = alongLine(feet(50), 0);
    const Point across = alongLine(0, 1);
    return {reach(from.mirrored(), across.mirrored()), reach(from, across)};
}

std::array<Point, 2> Perimeter::onDeckCircles()
{
    constexpr Point Circle = {feet(37), feet(-12)};
    return {Circle.mirrored(), Circle};
}

} // namespace content

#pragma once

/// The wall around the field, which the ball meets and which everything else in the park is set out from.

#include "content/parks/ParkPlan.h"
#include "content/parks/model/Point.h"

#include <array>

namespace content {

/// The nearest direction that two signed bytes can give.
Point byteNormal(Point direction);

struct WallStretch {
    enum class Kind { Fence, Foul, Backstop };

    Point start;
    Point end;
    Point normal; ///< Outward, and in whole numbers.
    double height = 0;
    Kind kind = Kind::Fence;
};

/// A line from the wall outward. Going `out` once takes it one unit farther from the wall.
struct Spoke {
    Point foot;
    Point out;

    Point at(double offset, double height = 0) const { return (foot + out * offset).at(height); }
};

/// One section of the park, between two spokes. Where the wall turns a sharp corner it is a wedge.
struct Bay {
    Spoke left;
    Spoke right;
    WallStretch::Kind kind = WallStretch::Kind::Fence;
    double wallHeight = 0;

    double width(double offset = 0) const { return (right.at(offset) - left.at(offset)).length(); }
    Point middle(double offset = 0) const { return between(left.at(offset), right.at(offset), 0.5); }
    double bearing() const { return middle().bearing(); }
    bool isWedge() const { return width() < 1; }

    /// A face across the bay, which leans from a near or lower edge to a far or upper one.
    Polygon slope(double nearOffset, double nearHeight, double farOffset, double farHeight) const;
    Polygon riser(double offset, double bottom, double top) const { return slope(offset, bottom, offset, top); }
};

class Perimeter {
public:
    static constexpr double FoulWallHeight = feet(4.5);

    /// Throws an Error if the plan's wall breaks a rule that the play relies on.
    explicit Perimeter(const ParkPlan& plan);

    /// Both go clockwise, from the third-base end of the backstop.
    const std::vector<WallStretch>& stretches() const { return stretches_; }
    const std::vector<Bay>& bays() const { return bays_; }
    const Polygon& outline() const { return outline_; }

    /// Where a line from a point of the field meets the wall.
    Point reach(Point from, Point direction) const;
    Point wallAt(double bearing) const { return reach({}, atBearing(bearing, 1)); }

    std::array<Point, 2> foulPoles() const { return {wallAt(-45), wallAt(45)}; }
    /// The visitors' first, on the third-base side.
    std::array<Point, 2> dugouts() const;
    static std::array<Point, 2> onDeckCircles();

private:
    void trueUpCorners();
    void divideIntoBays();
    void check(const ParkPlan& plan) const;

    std::vector<WallStretch> stretches_;
    std::vector<Bay> bays_;
    Polygon outline_;
};

} // namespace content

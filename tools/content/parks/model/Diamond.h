#pragma once

/// The infield, which is the same in every park and in every view of it.

#include "content/parks/model/Point.h"

namespace content {

constexpr double BasePath = feet(90);
constexpr Point Rubber = {0, feet(60.5)};
constexpr Point MoundCentre = {0, feet(59)};
constexpr double MoundRadius = feet(9);

/// On turf there is dirt only around the bases and the mound. `roundness` is the corners of a small circle.
std::vector<Polygon> dirtPatches(bool turf, int roundness);

/// The foul lines out to those two points, the boxes, and on turf the arc where the infield would end.
std::vector<Polygon> chalkLines(Point leftPole, Point rightPole, bool turf, double width);

/// The three bags, home plate and the rubber. Seen from afar they must be larger than life.
std::vector<Polygon> basesAndPlate(double enlargement);

} // namespace content

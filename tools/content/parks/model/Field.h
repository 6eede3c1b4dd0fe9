#pragma once

/// The ground, in the layers that the game draws one over another.

#include "content/parks/model/Face.h"
#include "content/parks/model/Perimeter.h"

namespace content {

class NamedPalette;

/// The land around a park reaches this far from here, and ends at the view to the horizon.
constexpr Point ParkCentre = {0, feet(150)};
constexpr double HorizonRadius = feet(900);

/// The palette is that of the surface, for the builder's own pictures.
Faces mowingFaces(const ParkPlan& plan, const Perimeter& perimeter, bool turf, const NamedPalette& palette);
/// The warning track and all that lies outside it, which trims the mowing to the field.
Faces surroundFaces(const ParkPlan& plan, const Perimeter& perimeter, const NamedPalette& palette);
Faces dirtFaces(bool turf, const NamedPalette& palette);
Faces markingFaces(const ParkPlan& plan, const Perimeter& perimeter, bool turf, const NamedPalette& palette);

} // namespace content

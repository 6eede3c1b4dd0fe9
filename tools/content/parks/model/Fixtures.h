#pragma once

/// Everything that stands up in a park, from the view to the horizon to the signs on the fence.

#include "content/parks/model/Face.h"
#include "content/parks/model/Perimeter.h"

namespace content {

class Artwork;

/// In the order in which they are painted. The view to the horizon is apart, since the broadcast view has its own.
Faces structureFaces(const ParkPlan& plan, const Perimeter& perimeter, Artwork& artwork);
Faces horizonFaces(Artwork& artwork);

/// A pole that stands at the origin, with its screen on the fair side.
Faces foulPoleFaces(bool inLeftField);

} // namespace content

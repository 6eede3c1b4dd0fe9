#pragma once

/// A park's "shape.tbl" and "wall.tbl".

#include "content/common/Build.h"
#include "content/parks/Park.h"

namespace content {

class Quantiser;

engine::Vec3 rounded(Point point);

/// Counts the plain colours that shapeTable will ask the palette for.
void countPlainColours(const Park& park, Quantiser& palette);

Bytes shapeTable(const Park& park, const Quantiser& palette);
Bytes wallTable(const Park& park);

} // namespace content

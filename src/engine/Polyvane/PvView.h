#pragma once

/// The state of the 3D view. In view space x is to the right, y is the depth and z is up.

#include "engine/Graphics/VmGraph.h"
#include "engine/Math/RotMatrix.h"

namespace engine {

class PvCamera;

namespace PvView {

/// The last camera selected, and what selecting it worked out.
inline const PvCamera* camera = nullptr;
inline RotMatrix viewMatrix;
inline bool orthographic = false;
inline int scale = 0;
inline int nearDepth = 0; ///< Polygons are cut off at this depth.
inline Vec2 centre;

/// The depth of everything in an orthographic view: that of the last model drawn.
inline int orthographicDepth = 0;

/// A view coordinate as pixels from the centre.
int project(int coordinate, int depth);

} // namespace PvView
} // namespace engine

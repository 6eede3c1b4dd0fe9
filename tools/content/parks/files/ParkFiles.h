#pragma once

/// A park's three files in stadia/: the game's archive, quick play's description, and the picture for the park list.

#include "content/parks/Park.h"
#include "content/parks/painting/Sky.h"

namespace content {

/// The skies are in the order of SkyLook.
void writeParkFiles(Build& build, const Park& park, ballpark::Surface surface, std::span<const Sky> skies);

} // namespace content

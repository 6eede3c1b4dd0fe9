#pragma once

/// The long sounds: the crowd, the organ and the music of the ballpark, in both qualities, and the music of the shells.

namespace content {

class Build;

void buildPieces(Build& build);

} // namespace content

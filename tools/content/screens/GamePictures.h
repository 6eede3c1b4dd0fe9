#pragma once

/// "gamedbm.dat": the game's panels, insets, banners and markers.

namespace content {

class Build;

void buildGamePictures(Build& build);

} // namespace content

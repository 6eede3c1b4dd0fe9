#pragma once

#include "content/screens/scenes/Scene.h"

namespace content {

/// The players of content/quickplay/preview.toml, in the colour numbers that the stadium preview turns into the two
/// teams' uniforms. The colours are those that the numbers stand for in the game's palette.
std::pair<IndexedImage, ColourTable> paintPreviewPlayers(const Cast& cast);

} // namespace content

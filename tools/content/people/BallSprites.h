#pragma once

/// The ball of the broadcast view, round its middle.

#include "content/people/Studio.h"

namespace content {

/// Two frames, between which the seams turn.
std::vector<Sprite> ballSprites(const NamedPalette& palette, int diameter);
Sprite ballShadowSprite();

} // namespace content

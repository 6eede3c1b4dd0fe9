#pragma once

/// A palette made to measure, for pictures that need not share the game's.

#include "content/common/Image.h"

namespace content {

/// That many colours, with which the pictures can be painted with little loss. Clear pixels do not count.
std::vector<Colour> bestColours(std::span<const Image> pictures, int count);

} // namespace content

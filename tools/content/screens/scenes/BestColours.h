#pragma once

/// A palette made to measure, for pictures that need not share the game's.

#include "content/common/NamedPalette.h"

namespace content {

/// All but the display's fixed colours.
constexpr Ramp FreeEntries = {10, 236};

/// The palette with those entries changed, so that the pictures can be painted in them with little loss. Clear pixels
/// do not count.
NamedPalette withBestColours(NamedPalette palette, std::span<const Image> pictures, Ramp entries = FreeEntries);

} // namespace content

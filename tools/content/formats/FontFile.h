#pragma once

/// The game's "FNT:" fonts: proportional, of one bit a pixel.

#include "content/common/Build.h"
#include "content/common/Image.h"

#include <map>

namespace content {

struct Font {
    int height = 0;
    int underlineRow = 0;
    /// By character code. Any value but 0 is ink, and a glyph includes the gap that follows it. A code that is
    /// missing between two others draws nothing.
    std::map<int, IndexedImage> glyphs;
};

Bytes fontFile(const Font& font);

} // namespace content

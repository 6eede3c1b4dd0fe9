#pragma once

/// The game's sprites: one array of pictures (a ".dbm" file), or an archive of many arrays.

#include "content/common/Build.h"
#include "content/common/Image.h"

namespace content {

struct Sprite {
    IndexedImage pixels;
    /// Where its top left corner lies from its anchor, rows counting downward.
    int left = 0;
    int top = 0;
};

enum class SpritePacking {
    Raw,     ///< For pictures that the game reads row by row, such as backdrops, grounds and crowds.
    Crushed, ///< Each picture that becomes smaller by it. None may have more than 65,536 pixels.
};

/// One array. Its pictures go angle by angle, and frame by frame within an angle.
Bytes spriteArray(std::span<const Sprite> sprites, SpritePacking packing, int angles = 1);
/// An array of plain pictures, anchored at their top left corners.
Bytes spriteArray(std::span<const IndexedImage> pictures, SpritePacking packing);

/// An archive of arrays that spriteArray() made.
Bytes spriteArchive(std::span<const Bytes> arrays);

} // namespace content

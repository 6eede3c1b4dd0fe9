#pragma once

/// The toolkit's pictures in memory, and the file that holds a set of them.

#include "platform/Bytes.h"
#include "platform/Geometry.h"

namespace toolkit {

struct ImageBlock {
    platform::Size size;
    platform::Bytes pixels; ///< The top row first. 0 is transparent.

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
};

/// A copy of the area. What lies outside the source is transparent.
ImageBlock DrawCutImage(const ImageBlock& source, platform::Rect area);

/// The first images of a set such as "menubrs.bmx"; none at all if it is damaged.
std::vector<ImageBlock> ReadImageSet(platform::ByteView file, std::size_t count);

} // namespace toolkit

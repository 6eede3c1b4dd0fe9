#pragma once

/// An installed outline font, as glyphs of one bit a pixel that its own hints have fitted to the grid.

#include "content/common/Image.h"

#include <memory>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace content {

class Typeface {
public:
    /// `size` is in pixels to the em. Throws an Error when no font file of that name is installed.
    Typeface(const std::string& fileName, int size);

    /// As wide as the character's advance, or wider where its ink needs it. `baseline` rows stand on the line.
    IndexedImage glyph(int code, int height, int baseline) const;

private:
    std::shared_ptr<FT_LibraryRec_> library_;
    std::shared_ptr<FT_FaceRec_> face_;
};

} // namespace content

#pragma once

/// Device-independent bitmaps: the pictures of BMP files, and the frames of a movie.

#include "platform/Bytes.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Image.h"

#include <optional>

namespace platform {

/// The information header, in its 40-byte or its older 12-byte form, and the colour table after it.
struct DibHeader {
    enum class Compression : std::uint32_t { None, RunLength8, RunLength4 };

    Size size;
    RowOrder order = RowOrder::BottomUp;
    int bitsPerPixel = 0;
    Compression compression = Compression::None;
    std::vector<Color> colors;

    static std::optional<DibHeader> read(ByteReader& in);

    bool isCompressed() const { return compression != Compression::None; }
    /// All pixels 0, with the header's colours.
    Bitmap blankBitmap() const;
    /// For 8 bits a pixel or fewer. Pixels that run-length coding skips stay as they were, which is how a movie's frame
    /// keeps what has not changed. False when the pixels are cut short or of another form.
    bool unpack(ByteView pixels, Bitmap& into) const;
    /// The same for 24 bits too; empty on failure.
    Image image(ByteView pixels) const;
};

/// A BMP file, with or without its file header.
struct DibFile {
    DibHeader header;
    /// Lies in the bytes that were read.
    ByteView pixels;

    static std::optional<DibFile> read(ByteView file);
};

} // namespace platform

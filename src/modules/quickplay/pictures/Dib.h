#pragma once

/// A picture of 256 colours, which brings its own palette.

#include "platform/Bytes.h"
#include "platform/drawing/Canvas.h"

namespace clubhouse {

class Dib {
public:
    /// An entry of this colour is left as it is in the shared palette.
    static constexpr platform::Color KeyColour = {255, 139, 255};

    /// Without pixels. It draws nothing.
    Dib() = default;
    Dib(platform::Size size, const platform::ColorTable& palette);

    /// Without pixels unless the bytes are a whole, uncompressed BMP file of 8 bits a pixel. The display's fixed
    /// colours take the two ends of its palette.
    static Dib fromBmpFile(platform::ByteView file);

    platform::Size size() const { return bitmap_.size(); }
    bool empty() const { return bitmap_.empty(); }
    const platform::Bitmap& bitmap() const { return bitmap_; }
    platform::ColorTable& palette() { return bitmap_.colors(); }
    /// Row 0 is the top one.
    std::span<std::uint8_t> row(int y) { return {bitmap_.row(y), static_cast<std::size_t>(bitmap_.width())}; }

    /// Puts its entries 16..239 into the shared palette.
    void realizePalette() const;
    /// Realizes the palette too.
    void draw(const platform::Canvas& canvas, platform::Point at) const;
    /// Copies all but the source's pixels of 0, as far as they fit.
    void blitKeyed(const Dib& source, platform::Point at);

private:
    platform::Bitmap bitmap_;
};

} // namespace clubhouse

#pragma once

/// The shells' bitmap fonts, "0.fnx" to "5.fnx".

#include "toolkit/Vm/drawing/ImageBlock.h"

#include <optional>

namespace toolkit {

class FnxFont {
public:
    struct Glyph {
        int measure = 0; ///< What it adds to the width of a text.
        /// As wide as the advance. The values 1 to 4 stand for the colours of a scheme, and higher ones for themselves.
        ImageBlock image;
    };

    /// None when the file is no font, or is damaged.
    static std::optional<FnxFont> decode(platform::ByteView file);

    int height() const { return height_; }
    /// Null for a character that the font lacks.
    const Glyph* glyph(char character) const;
    int textWidth(std::string_view text) const;

private:
    int height_ = 0;
    std::size_t firstCode_ = 0;
    std::vector<Glyph> glyphs_;
};

} // namespace toolkit

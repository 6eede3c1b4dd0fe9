#pragma once

/// One font file at one size, and the glyphs that have been rendered from it.

#include "platform/Bytes.h"
#include "platform/Geometry.h"

#include <memory>
#include <unordered_map>

struct FT_FaceRec_;

namespace platform {

struct Glyph {
    /// From the pen's pixel on the baseline.
    Rect box;
    std::vector<std::uint8_t> coverage;
    /// In subpixels.
    int advance = 0;
};

class Typeface {
public:
    /// The pen moves in these, so that letters are evenly spaced at small sizes too.
    static constexpr int Subpixels = 64;

    /// A style that the file does not have by itself is imitated.
    Typeface(std::shared_ptr<const Bytes> file, int pixels, bool bold, bool italic);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool isUsable() const { return face_ != nullptr; }
    const std::shared_ptr<const Bytes>& file() const { return file_; }
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int lineGap() const { return lineGap_; }

    /// As it looks with the pen that many subpixels along the line.
    const Glyph& glyph(char32_t character, int pen = 0);

private:
    Glyph render(char32_t character, int shift) const;

    std::shared_ptr<const Bytes> file_;
    FT_FaceRec_* face_ = nullptr;
    int thickening_ = 0;
    bool slanted_ = false;
    int ascent_ = 0;
    int descent_ = 0;
    int lineGap_ = 0;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
};

} // namespace platform

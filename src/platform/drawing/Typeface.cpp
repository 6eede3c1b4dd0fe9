/*
 * Opens a font from memory with FreeType and turns its characters into coverage masks. The
 * constructor settles size, imitated style and line measures; a failure leaves `face_` null, which
 * `isUsable()` reports. `glyph()` keeps each result by character and pen phase and calls
 * `render()` only on a miss.
 */
#include "platform/drawing/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <utility>

namespace platform {
namespace {

/// Each glyph is kept at this many positions within a pixel.
constexpr int Phases = 4;
constexpr FT_Fixed FixedOne = 0x10000;
// In 16.16 fixed point, x grows by a fifth of y: a point 10 pixels above the baseline moves 2 to
// the right.
constexpr FT_Matrix Slant{FixedOne, FixedOne / 5, 0, FixedOne};

FT_Library freeType()
{
    static const FT_Library library = [] {
        FT_Library started = nullptr;
        FT_Init_FreeType(&started);
        return started;
    }();
    return library;
}

/// Thin strokes look washed out when their coverage is taken as it is.
std::uint8_t darkened(std::uint8_t coverage)
{
    // The ends 0 and 255 stay as they are, while 128 rises to 147.
    return static_cast<std::uint8_t>(std::lround(255 * std::pow(coverage / 255.0, 0.8)));
}

} // namespace

Typeface::Typeface(std::shared_ptr<const Bytes> file, int pixels, bool bold, bool italic) : file_(std::move(file))
{
    // FreeType does not copy the bytes, so `file_` must hold them for as long as the face is open.
    if (FT_New_Memory_Face(freeType(), file_->data(), static_cast<FT_Long>(file_->size()), 0, &face_) != 0 ||
        !FT_IS_SCALABLE(face_) || FT_Set_Pixel_Sizes(face_, 0, pixels) != 0) {
        FT_Done_Face(std::exchange(face_, nullptr));
        return;
    }
    if (bold && !(face_->style_flags & FT_STYLE_FLAG_BOLD))
        thickening_ = pixels * Subpixels / 24;
    slanted_ = italic && !(face_->style_flags & FT_STYLE_FLAG_ITALIC);

    const double scale = static_cast<double>(pixels) / face_->units_per_EM;
    ascent_ = static_cast<int>(std::ceil(face_->ascender * scale));
    descent_ = static_cast<int>(std::ceil(-face_->descender * scale));
    // FreeType's `height` runs from baseline to baseline and its descender is negative. With 1200,
    // 900 and -200, a gap of 100 units remains.
    lineGap_ = std::max(0, static_cast<int>(std::ceil((face_->height - face_->ascender + face_->descender) * scale)));
}

Typeface::~Typeface()
{
    FT_Done_Face(face_);
}

const Glyph& Typeface::glyph(char32_t character, int pen)
{
    // Pen 100 is 36 subpixels into its pixel, which gives phase 2 and a rendering shifted by 32.
    const int phase = pen % Subpixels * Phases / Subpixels;
    // The map does not move its elements as it grows, so references returned earlier stay valid.
    const auto [entry, isNew] = glyphs_.try_emplace(character * Phases + phase);
    if (isNew)
        entry->second = render(character == '\t' ? ' ' : character, phase * Subpixels / Phases);
    return entry->second;
}

Glyph Typeface::render(char32_t character, int shift) const
{
    // Embedded bitmaps are refused because the steps below need an outline. Control characters get
    // an empty glyph with no advance.
    if (character < ' ' || FT_Load_Char(face_, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_GlyphSlot slot = face_->glyph;
    if (thickening_ > 0)
        FT_Outline_EmboldenXY(&slot->outline, thickening_, 0);
    if (slanted_)
        FT_Outline_Transform(&slot->outline, &Slant);
    FT_Outline_Translate(&slot->outline, shift, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    // `bitmap_top` counts upwards from the baseline but the box's y runs downwards, hence the
    // sign. The advance goes from 16.16 to subpixels: 7.5 pixels become 480.
    Glyph glyph{
        .box = {slot->bitmap_left, -slot->bitmap_top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
        .advance = static_cast<int>(slot->linearHoriAdvance * Subpixels / FixedOne) + thickening_};
    for (int y = 0; y < glyph.box.height; ++y)
        for (int x = 0; x < glyph.box.width; ++x)
            glyph.coverage.push_back(darkened(bitmap.buffer[y * bitmap.pitch + x]));
    return glyph;
}

} // namespace platform

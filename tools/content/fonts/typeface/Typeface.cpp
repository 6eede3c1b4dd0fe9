/*
 * Finds an installed font by its file name and renders its characters through FreeType as one-bit
 * images. The constructor opens the library and the face and sets the size, on which every later
 * `glyph` call relies.
 */
#include "content/fonts/typeface/Typeface.h"

#include "content/common/Build.h"

#include <freetype/freetype.h>

namespace content {
namespace {

std::string installedFont(const std::string& fileName)
{
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        // With an error code, a folder that does not exist gives an empty range instead of an
        // exception, and the search moves on to the next one.
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
            if (entry.path().filename() == fileName)
                return entry.path();
        }
    }
    throw Error("expected the font " + fileName + " to be installed; see tools/packages.txt");
}

} // namespace

Typeface::Typeface(const std::string& fileName, int size)
{
    FT_Library library = nullptr;
    require(FT_Init_FreeType(&library) == 0, "FreeType to start");
    library_.reset(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    require(FT_New_Face(library, installedFont(fileName).c_str(), 0, &face) == 0, "a font in " + fileName);
    // Each handle gets its owner as soon as it exists, so a later throw releases it. Members are
    // destroyed in reverse order of declaration, so the face goes before the library, as it must:
    // closing the library also frees its faces.
    face_.reset(face, FT_Done_Face);
    require(FT_Set_Pixel_Sizes(face, 0, size) == 0, "an outline font in " + fileName);
}

IndexedImage Typeface::glyph(int code, int height, int baseline) const
{
    require(FT_Load_Char(face_.get(), code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0, "a glyph for each code");
    const FT_GlyphSlotRec& slot = *face_->glyph;
    const FT_Bitmap& ink = slot.bitmap;
    // Ink that starts left of the pen is moved to column 0, and the advance grows by the same
    // amount. The advance comes in 64ths of a pixel: 512 with a `bitmap_left` of -1 gives 8 + 0 +
    // 1 = 9.
    const int left = std::max(slot.bitmap_left, 0);
    const int top = baseline - slot.bitmap_top;
    const int advance = static_cast<int>(slot.advance.x / 64) + left - slot.bitmap_left;

    IndexedImage glyph(std::max(advance, left + static_cast<int>(ink.width)), height);
    for (int y = 0; y < static_cast<int>(ink.rows); ++y) {
        for (int x = 0; x < static_cast<int>(ink.width); ++x) {
            // Ink above or below the font's height is cut off. Pixels are packed with the leftmost
            // in the top bit, so x = 10 is bit 0x20 of the row's second byte.
            if (glyph.contains(left + x, top + y))
                glyph.at(left + x, top + y) = (ink.buffer[y * ink.pitch + x / 8] & (0x80 >> x % 8)) != 0;
        }
    }
    return glyph;
}

} // namespace content

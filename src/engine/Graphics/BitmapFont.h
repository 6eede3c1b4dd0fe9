#pragma once

/// A font of an "FNT:" file, and text drawn with it on the virtual screen. Until one is loaded it draws nothing and
/// all widths are 0.

#include "engine/Graphics/VmGraph.h"
#include "engine/Graphics/VmRect.h"

#include <string_view>
#include <vector>

namespace engine {

class BitmapFont {
public:
    enum class Alignment { Left, Centre, Right };

    /// The bits of the file's format byte.
    enum Format { Proportional = 1, BytePerPixel = 2 };

    /// A missing or damaged file leaves no font at all.
    bool load(std::string_view fileName);
    void free();
    bool isLoaded() const { return !data_.empty(); }

    /// TextStyleFlags.
    void setStyle(int style) { style_ = style; }
    void setColors(int text, int background);

    int height() const { return height_; }
    int glyphWidth(char character) const;
    /// Neither tabs nor the extra pixel of bold are counted.
    int textWidth(std::string_view text) const;

    /// `y` is the top row. A glyph that the clip rectangle would cut is left out whole.
    void drawText(std::string_view text, int x, int y) const;
    /// Plain and transparent, whatever the font's own style.
    void drawTextInColour(std::string_view text, int x, int y, int colour) const;
    /// At most 99 characters are drawn.
    [[gnu::format(printf, 4, 5)]] void printf(int x, int y, const char* format, ...) const;

    /// The text, broken at newlines and, where a line would be too wide, at blanks. At most 64 lines.
    std::vector<std::string_view> wrapLines(std::string_view text, int width) const;
    int wrappedHeight(std::string_view text, int width) const;
    /// That of the widest line.
    int boxWidth(std::string_view text, int width) const;
    void drawWrapped(std::string_view text, VmRect box, Alignment alignment) const;

private:
    struct Glyph {
        std::size_t start = 0; ///< in `data_`
        int width = 0;
    };

    bool decode(std::vector<std::uint8_t> body);
    const Glyph* find(char character) const;
    void draw(std::string_view text, int x, int y, int style, int colour) const;
    int drawGlyph(char character, int x, int y) const;
    void drawByteGlyph(const Glyph& glyph, int x, int y) const;

    std::vector<std::uint8_t> data_;
    std::vector<Glyph> glyphs_;
    int format_ = 0;
    int underlineRow_ = 0;
    int firstCharacter_ = 0;
    int height_ = 0;
    int textColour_ = 0;
    int background_ = 0;
    int style_ = 0;
};

} // namespace engine

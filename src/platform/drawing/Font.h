#pragma once

/// TrueType text. A text is UTF-8; a byte that is not is read as Latin-1.

#include "platform/Geometry.h"

#include <string_view>

namespace platform {

class Typeface;

enum class FontStyle { Regular, Bold, Italic, BoldItalic };

/// A face at one size. It is a small value: copy it freely, and never free it.
class Font {
public:
    /// The font of the controls.
    Font();
    /// Points at 96 dots to the inch. "Bold" and "Italic" at the end of the name count as a style. A face that was not
    /// added is replaced by the installed one that is most like it.
    Font(std::string_view face, int points, FontStyle style = FontStyle::Regular);

    static Font ofPixels(std::string_view face, int pixels, FontStyle style = FontStyle::Regular);
    static Font bold();
    static Font fixedPitch();

    int ascent() const;
    int descent() const;
    /// Ascent and descent together: the height of one line.
    int height() const { return ascent() + descent(); }
    /// The room that the face asks for between two lines.
    int lineGap() const;
    int averageWidth() const;

    /// Of one line.
    int width(std::string_view text) const;
    /// Lines end at "\n" and, unless `wrapWidth` is 0, between words.
    Size measure(std::string_view text, int wrapWidth = 0) const;

    Typeface& typeface() const { return *typeface_; }
    bool operator==(const Font&) const = default;

private:
    explicit Font(Typeface& typeface) : typeface_(&typeface) {}

    Typeface* typeface_;
};

/// Makes one of the game's files the face of that name. False when it is missing or is no font.
bool addFontFile(std::string_view face, std::string_view fileName);
/// Fonts that were made from it stay usable.
void removeFontFile(std::string_view face);

} // namespace platform

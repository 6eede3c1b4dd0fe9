#include "libraries/Prefstore/Fonts.h"

namespace prefstore {

platform::Font createFont(std::string_view face, int points, int style)
{
    using platform::Font;
    using enum platform::FontStyle;
    const bool italic = style & ItalicStyle;
    const auto shape = style & BoldStyle ? (italic ? BoldItalic : Bold) : (italic ? Italic : Regular);
    // Capitals and descenders together stand about a tenth taller than the size that a face is named for.
    return Font(face, style & CompactStyle ? points * 9 / 10 : points, shape);
}

} // namespace prefstore

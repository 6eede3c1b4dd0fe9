#pragma once

/// The typefaces of the screens. One whose file is not in the program folder is replaced by its nearest installed kin.

#include "platform/drawing/Canvas.h"

#include <vector>

namespace clubhouse {

/// A bold face follows its plain one.
enum class Face { Schoolbook, SchoolbookBold, Verdana, VerdanaBold, VerdanaItalic, Bookman, BookmanBold };

struct Lettering {
    int size = 0; ///< Points.
    Face face = Face::Verdana;
    platform::Color colour;
    platform::Align align = platform::Align::Start;
    /// Where lines break; with 0 there is only one.
    int width = 0;
};

/// The faces are installed for as long as it lives.
class FontLibr {
public:
    FontLibr();
    FontLibr(const FontLibr&) = delete;
    FontLibr& operator=(const FontLibr&) = delete;
    ~FontLibr();

    static std::string_view faceName(Face face);
    platform::Font font(Face face, int size) const;

private:
    std::vector<std::string_view> added_;
};

} // namespace clubhouse

/*
 * Adds the program's font files for as long as the object lives, and turns a face and a size into
 * a font. Only the names whose files were added are remembered, so the destructor removes just
 * those.
 */
#include "modules/quickplay/pictures/FontLibr.h"

#include <algorithm>

namespace clubhouse {
namespace {

constexpr int LargestSize = 29;

// The order is that of `Face`, whose value is the index.
constexpr struct {
    std::string_view name;
    std::string_view file;
} Faces[] = {
    {"Century SchoolBook", "schlbk.ttf"},
    {"Century SchoolBook Bold", "schlbkb.ttf"},
    {"Verdana", "verdana.ttf"},
    {"Verdana Bold", "verdanab.ttf"},
    {"Verdana Italic", "verdanai.ttf"},
    {"Bookman Old Style", "bookos.ttf"},
    {"Bookman Old Style Bold", "bookosb.ttf"},
};

} // namespace

FontLibr::FontLibr()
{
    for (const auto& [name, file] : Faces)
        if (platform::addFontFile(name, file))
            added_.push_back(name);
}

FontLibr::~FontLibr()
{
    for (const std::string_view name : added_)
        platform::removeFontFile(name);
}

std::string_view FontLibr::faceName(Face face)
{
    return Faces[static_cast<std::size_t>(face) % std::size(Faces)].name;
}

platform::Font FontLibr::font(Face face, int size) const
{
    // A size of 36 becomes 29.
    return {faceName(face), std::min(size, LargestSize)};
}

} // namespace clubhouse

/*
 * Turns a face's name, size and style into a shared Typeface and measures text with it. A name is
 * looked up first among the files that the program added and then replaced by an installed
 * Liberation font. Files and typefaces are kept in one store, so equal requests share one typeface
 * and a Font only needs to point to it. Measuring adds up glyph advances in subpixels and rounds
 * at the end.
 */
#include "platform/drawing/Font.h"

#include "platform/FatalError.h"
#include "platform/Files.h"
#include "platform/Housekeeping.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "platform/drawing/TextLines.h"
#include "platform/drawing/Typeface.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace platform {
namespace {

namespace fs = std::filesystem;

using FontFile = std::shared_ptr<const Bytes>;

constexpr int ControlFontPixels = 12;
constexpr int LargestFontPixels = 512;
constexpr int PointsPerInch = 72;

/// The first row whose word is in a face's name stands in for it.
constexpr struct {
    // Lower case, like the names it is searched in. The order of rows decides between several
    // matches: "sans serif" contains both "sans" and "serif" and takes the sans row.
    std::string_view word;
    std::string_view family;
} Substitutes[] = {{"courier", "LiberationMono"},  {"mono", "LiberationMono"}, {"fixed", "LiberationMono"},
                   {"terminal", "LiberationMono"}, {"sans", "LiberationSans"}, {"times", "LiberationSerif"},
                   {"serif", "LiberationSerif"},   {"", "LiberationSans"}};

// Added files are found by lower-case face, installed ones by file name, and typefaces by the
// address of their file's bytes with the size and style. A map does not move its entries, so
// references to typefaces stay valid as others are added.
struct FontCase {
    std::map<std::string, FontFile> added;
    std::map<std::string, FontFile> installed;
    std::map<std::tuple<const Bytes*, int, bool, bool>, Typeface> typefaces;
};

FontCase& fontCase()
{
    return everlasting<FontCase>();
}

/// Systems differ in where below the fonts' folder a family lies.
FontFile readInstalled(const std::string& fileName)
{
    // The first match wins, so the order of folders matters. The error code lets a folder that
    // does not exist count as empty.
    for (const char* folder : {"/usr/share/fonts/truetype/liberation", "/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code missing;
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, missing))
            if (entry.path().filename() == fileName) {
                auto bytes = std::make_shared<Bytes>(entry.file_size());
                std::ifstream(entry.path(), std::ios::binary)
                    .read(reinterpret_cast<char*>(bytes->data()), std::ssize(*bytes));
                return bytes;
            }
    }
    throw FatalError("the font " + fileName + " is not installed");
}

FontFile substituteFor(const std::string& face, bool bold, bool italic)
{
    const auto row = std::ranges::find_if(Substitutes, [&](const auto& r) { return face.find(r.word) != face.npos; });
    const char* style = bold ? (italic ? "BoldItalic" : "Bold") : (italic ? "Italic" : "Regular");
    const std::string fileName = std::string(row->family) + "-" + style + ".ttf";
    // Each file is read once. If reading throws, the slot stays null and the next request tries
    // again.
    FontFile& file = fontCase().installed[fileName];
    if (!file)
        file = readInstalled(fileName);
    return file;
}

FontFile addedFile(const std::string& face)
{
    const auto entry = fontCase().added.find(face);
    return entry == fontCase().added.end() ? nullptr : entry->second;
}

bool takeSuffix(std::string& text, std::string_view suffix)
{
    const bool found = text.ends_with(suffix);
    if (found)
        text.resize(text.size() - suffix.size());
    return found;
}

Typeface& typefaceFor(std::string_view name, int pixels, FontStyle style)
{
    std::string face = lowerCase(name);
    bool bold = style == FontStyle::Bold || style == FontStyle::BoldItalic;
    bool italic = style == FontStyle::Italic || style == FontStyle::BoldItalic;
    // The full name comes first, so that a face added under a name ending in " bold" is found as
    // it is.
    FontFile file = addedFile(face);
    if (!file) {
        // Italic is taken off before bold, which turns "arial bold italic" into "arial" with both
        // set. Unlike ||, the |= still removes the suffix when the style has already asked for it.
        italic |= takeSuffix(face, " italic");
        bold |= takeSuffix(face, " bold");
        file = addedFile(face);
    }
    if (!file)
        file = substituteFor(face, bold, italic);
    pixels = std::clamp(pixels, 1, LargestFontPixels);
    // A typeface is built only when its key is new.
    return fontCase()
        .typefaces.try_emplace({file.get(), pixels, bold, italic}, file, pixels, bold, italic)
        .first->second;
}

Typeface& controlTypeface()
{
    static Typeface& typeface = typefaceFor("Sans", ControlFontPixels, FontStyle::Regular);
    return typeface;
}

} // namespace

Font::Font() : Font(controlTypeface()) {}

Font::Font(std::string_view face, int points, FontStyle style)
    : Font(ofPixels(face, (points * systemInfo().dotsPerInch + PointsPerInch / 2) / PointsPerInch, style))
{
}

Font Font::ofPixels(std::string_view face, int pixels, FontStyle style)
{
    return Font(typefaceFor(face, pixels, style));
}

Font Font::bold()
{
    static const Font font = ofPixels("Sans", ControlFontPixels, FontStyle::Bold);
    return font;
}

Font Font::fixedPitch()
{
    return ofPixels("Mono", ControlFontPixels);
}

int Font::ascent() const
{
    return typeface_->ascent();
}

int Font::descent() const
{
    return typeface_->descent();
}

int Font::lineGap() const
{
    return typeface_->lineGap();
}

int Font::averageWidth() const
{
    constexpr std::string_view Sample = "abcdefghijklmnopqrstuvwxyz";
    constexpr int Count = Sample.size();
    // Rounded to the nearest pixel: 170 pixels for the 26 letters give 183 / 26 = 7.
    return (width(Sample) + Count / 2) / Count;
}

int Font::width(std::string_view text) const
{
    int subpixels = 0;
    while (!text.empty())
        subpixels += typeface_->glyph(takeCharacter(text)).advance;
    // Rounded up once for the whole text, so that a last part of a pixel still has room.
    return (subpixels + Typeface::Subpixels - 1) / Typeface::Subpixels;
}

// As wide as the widest line after breaking, and as high as all lines together.
Size Font::measure(std::string_view text, int wrapWidth) const
{
    const auto lines = breakLines(text, *this, wrapWidth);
    Size size{0, heightOfLines(*this, static_cast<int>(lines.size()))};
    for (const std::string_view line : lines)
        size.width = std::max(size.width, width(line));
    return size;
}

bool addFontFile(std::string_view face, std::string_view fileName)
{
    auto bytes = files::read(fileName);
    if (!bytes)
        return false;
    FontFile file = std::make_shared<const Bytes>(std::move(*bytes));
    // A trial typeface tests the file before anything is stored, so a refused file leaves an
    // earlier one of that name in place.
    if (!Typeface(file, ControlFontPixels, false, false).isUsable())
        return false;
    // A shell adds its faces each time that it is loaded, and typefaces are kept for good.
    for (const auto& [key, typeface] : fontCase().typefaces)
        if (*typeface.file() == *file)
            file = typeface.file();
    // Typefaces are keyed by the address of the bytes, so taking over the earlier copy of an equal
    // file lets its typefaces be found again. An entry of the same name is replaced.
    fontCase().added[lowerCase(face)] = file;
    return true;
}

void removeFontFile(std::string_view face)
{
    // Only the name is forgotten. Typefaces already made stay in the store, so fonts that use them
    // keep working, while new requests for the name get a substitute.
    fontCase().added.erase(lowerCase(face));
}

} // namespace platform

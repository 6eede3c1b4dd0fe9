/*
 * Keeps one pen, one fill, one selected font and the colours of its glyphs, and turns calls into
 * pixels of the back buffer through vm_box and vm_putPixel. Text needs its calls in order:
 * DrawLoadFonts fills the slots, DrawSelectFont picks one, DrawSelectColorScheme sets the colours,
 * and DrawText then draws with both. The measuring functions that take a font number leave that
 * font selected for whatever is drawn next. DrawShow asks the window to paint what has been drawn.
 */
#include "toolkit/Vm/drawing/DrawApi.h"

#include "platform/Files.h"
#include "toolkit/Vm/Paths.h"
#include "toolkit/Vm/drawing/FnxFont.h"

#include <algorithm>

namespace toolkit {
namespace {

using namespace colour;
using Scheme = std::array<SchemeEntry, 16>;

constexpr Colour SystemWhite = 255;
constexpr SchemeEntry Unused{69, 69, 69};

// Pixel values 1 and 2 both become the ink and 3 the shadow, so shadowed(White, Ink) gives 239,
// 239, 228.
constexpr SchemeEntry shadowed(Colour ink, Colour shadow)
{
    return {ink, ink, shadow};
}

constexpr SchemeEntry toned(Colour ink, Colour second = SystemWhite)
{
    return {ink, second, SystemWhite};
}

// clang-format off
constexpr Scheme ShadowedScheme = {
    shadowed(Ink, Light), shadowed(Ink, Light), shadowed(White, Ink), shadowed(Slate, Rim), shadowed(Gold, Ink),
    shadowed(Ink, Light), shadowed(Slate, Light), Unused, Unused, Unused, Unused, Unused, Unused,
    shadowed(Glow, Maroon), shadowed(White, Blue), shadowed(Silver, Ink)};
constexpr Scheme TwoToneScheme = {
    toned(Ink, Light), toned(White, Navy), toned(Rim, Navy), toned(Red, Ink), toned(Navy, White),
    Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused};
constexpr Scheme PlainScheme = {
    toned(Red), toned(Red), toned(White), toned(Rim), toned(Ink), toned(Coral), toned(Rim),
    Unused, Unused, Unused, Unused, Unused, toned(White), toned(Rim), Unused, Unused};
// clang-format on

/// The last font brings its own colours.
constexpr std::array<const Scheme*, FontCount> Schemes = {&ShadowedScheme, &TwoToneScheme, &ShadowedScheme,
                                                          &TwoToneScheme,  &PlainScheme,   nullptr};

constexpr int NoFont = -1;
constexpr char Rubout = 127;

struct {
    Colour pen = 0;
    Colour fill = 0;
    /// By a glyph's pixel value.
    std::array<Colour, 5> glyphColours{};
    std::array<std::optional<FnxFont>, FontCount> fonts;
    int fontNumber = NoFont;
    // Points into `fonts`, so it has to be cleared before the slots are emptied or refilled.
    const FnxFont* font = nullptr;
} state;

bool isFont(int number)
{
    return number >= 0 && number < FontCount;
}

// Pixels of value 0 are skipped, so the ground shows through. Values below 5 are looked up in
// glyphColours, and 200, say, is drawn as palette entry 200.
void drawGlyph(const ImageBlock& glyph, Point at)
{
    for (int y = 0; y < glyph.size.height; ++y) {
        for (int x = 0; x < glyph.size.width; ++x) {
            if (const std::uint8_t value = glyph.at(x, y))
                vm_putPixel(at + Point{x, y}, value < state.glyphColours.size() ? state.glyphColours[value] : value);
        }
    }
}

} // namespace

void DrawShow()
{
    vm_invalidate(true);
}

void DrawSetColors(int pen, int fill)
{
    // Compared before the cast, since -1 as a Colour would be 255, an entry like any other.
    if (pen != KeepColour)
        state.pen = static_cast<Colour>(pen);
    if (fill != KeepColour)
        state.fill = static_cast<Colour>(fill);
}

void DrawBox(Rect box)
{
    vm_box(box, state.pen, state.fill);
}

void DrawRule(Point left, int width, Colour colour)
{
    DrawBlock({left.x, left.y, width, 1}, colour);
}

void DrawBlock(Rect box, Colour colour)
{
    DrawSetColors(colour, colour);
    DrawBox(box);
}

void DrawLoadFonts()
{
    DrawFreeFonts();
    for (int number = 0; number < FontCount; ++number) {
        const auto file = platform::files::read(MakePath({}, std::to_string(number), ".fnx"));
        // Font 0 is read first, so that later slots can copy it. The copy is only for a file that
        // cannot be read; one that fails to decode leaves its slot empty.
        state.fonts[number] = file ? FnxFont::decode(*file) : state.fonts[0];
    }
}

void DrawFreeFonts()
{
    state.fonts = {};
    state.fontNumber = NoFont;
    state.font = nullptr;
}

bool DrawSelectFont(int font)
{
    if (!isFont(font))
        return false;
    state.fontNumber = font;
    if (const std::optional<FnxFont>& loaded = state.fonts[font])
        state.font = &*loaded;
    return true;
}

SchemeEntry DrawSelectColorScheme(int font, int entry)
{
    if (!isFont(font))
        return Unused;
    const Scheme* table = Schemes[font];
    // The cast turns a negative entry into a huge one, so a single comparison rejects both ends of
    // the range.
    const SchemeEntry colours = table && static_cast<std::size_t>(entry) < table->size() ? (*table)[entry] : Unused;
    // The three colours land at places 1 to 3, because pixel value 0 is transparent and never
    // looked up.
    std::ranges::copy(colours, &state.glyphColours[1]);
    return colours;
}

void DrawText(Point at, std::string_view text)
{
    for (const char character : text) {
        const FnxFont::Glyph* glyph = state.font ? state.font->glyph(character) : nullptr;
        if (!glyph)
            continue;
        if (character != ' ' && character != Rubout)
            drawGlyph(glyph->image, at);
        // The step is the image's width, whereas textWidth adds up `measure`. In a fixed-width
        // font the two come from different fields of the file.
        at.x += glyph->image.size.width;
    }
}

int DrawGlyphWidth(char character)
{
    return state.font ? state.font->textWidth({&character, 1}) : 0;
}

int DrawTextWidth(std::string_view text)
{
    const bool hasShadow = state.fontNumber % 2 == 0;
    // Fonts 0, 2 and 4 give up two columns and the others one: a sum of 50 becomes 48 in font 0
    // and 49 in font 1.
    return (state.font ? state.font->textWidth(text) : 0) - (hasShadow ? 2 : 1);
}

int DrawFontTextWidth(int font, std::string_view text)
{
    return DrawSelectFont(font) ? DrawTextWidth(text) : 0;
}

int DrawFontHeight(int font)
{
    return DrawSelectFont(font) && state.font ? state.font->height() : 0;
}

} // namespace toolkit

/*
 * Reads a bitmap font from a file marked "FNT:" and draws text with it through VmGraph. Loading
 * keeps the file's body as it is and notes where in it each glyph starts; the bounds are checked
 * then, so drawing reads the bytes without checking again. The public ways of drawing text end in
 * draw(), which leaves style and colours in VmGraph's shared variables for the glyph functions to
 * pick up. Wrapping cuts the text into views of the caller's string, and the same cutting serves
 * for measuring and for drawing, so the two agree.
 */
#include "engine/Graphics/BitmapFont.h"

#include "engine/Utility/files/File.h"
#include "platform/Bytes.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t LargestBody = 0xFFFF;
constexpr int TabWidth = 32;

// For a line of blanks alone the search gives npos, and adding 1 wraps it to 0, which leaves an
// empty view.
std::string_view withoutTrailingBlanks(std::string_view line)
{
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

/// The low values of a byte font stand for colours that the caller chooses.
int colourOfValue(std::uint8_t value)
{
    // The value must not be 0, which would index before the array; drawByteGlyph deals with zeros
    // first. Value 1 takes textColours[0], and values past the array's size are colours
    // themselves.
    return value <= VmGraph::textColours.size() ? VmGraph::textColours[value - 1] : value;
}

} // namespace

bool BitmapFont::load(std::string_view fileName)
{
    free();
    const auto file = File::load(fileName);
    // A file that could not be loaded becomes an empty view, which fails the test for the mark
    // below.
    platform::ByteReader in(file ? platform::ByteView(*file) : platform::ByteView());
    if (!in.matches("FNT:"))
        return false;
    const platform::ByteView body = in.bytes(in.u32());
    if (body.size() > LargestBody || !decode({body.begin(), body.end()}))
        free();
    return isLoaded();
}

// The table positions in the header count from the start of the body. On failure the members stay
// half filled, so the caller has to free them.
bool BitmapFont::decode(std::vector<std::uint8_t> body)
{
    data_ = std::move(body);
    platform::ByteReader head(data_);
    platform::ByteReader offsets(data_);
    platform::ByteReader widths(data_);
    const std::size_t offsetsStart = head.u32();
    const std::size_t widthsStart = head.u32();
    const std::size_t bitmapsStart = head.u32();
    format_ = head.u8();
    underlineRow_ = head.u8();
    firstCharacter_ = head.u8();
    glyphs_.resize(head.u8());
    const int fixedWidth = head.u8();
    height_ = head.u8();

    const bool proportional = format_ & Proportional;
    if (format_ > (Proportional | BytePerPixel) || bitmapsStart == 0)
        return false;
    // Only a proportional font needs the two tables; a fixed one may leave their positions at 0.
    if (proportional && (offsetsStart == 0 || widthsStart == 0))
        return false;
    offsets.seek(offsetsStart);
    widths.seek(widthsStart);

    std::size_t end = bitmapsStart;
    for (Glyph& glyph : glyphs_) {
        // Offsets in the table count from the start of the bitmaps. Without a table, a glyph
        // starts where the one before it ended.
        glyph = proportional ? Glyph{bitmapsStart + offsets.u16(), widths.u8()} : Glyph{end, fixedWidth};
        // Without BytePerPixel, a row is padded to whole bytes: 9 pixels take (9 + 7) / 8 = 2
        // bytes, so 12 rows take 24.
        end = glyph.start +
              static_cast<std::size_t>(format_ & BytePerPixel ? glyph.width : (glyph.width + 7) / 8) * height_;
        if (end > data_.size())
            return false;
    }
    return head.ok() && offsets.ok() && widths.ok();
}

void BitmapFont::free()
{
    data_ = {};
    glyphs_ = {};
    height_ = 0;
}

void BitmapFont::setColors(int text, int background)
{
    textColour_ = text;
    background_ = background;
}

const BitmapFont::Glyph* BitmapFont::find(char character) const
{
    // The cast keeps characters above 127 from turning negative where char is signed. With a first
    // character of 32, 'A' (65) has index 33.
    const int index = static_cast<std::uint8_t>(character) - firstCharacter_;
    return index >= 0 && index < std::ssize(glyphs_) ? &glyphs_[index] : nullptr;
}

int BitmapFont::glyphWidth(char character) const
{
    const Glyph* const glyph = find(character);
    return glyph ? glyph->width : 0;
}

int BitmapFont::textWidth(std::string_view text) const
{
    int width = 0;
    for (const char character : text)
        width += glyphWidth(character);
    return width;
}

void BitmapFont::drawText(std::string_view text, int x, int y) const
{
    draw(text, x, y, style_, textColour_);
}

// The font's own style is passed over, so x is the left edge even if that style centres text.
void BitmapFont::drawTextInColour(std::string_view text, int x, int y, int colour) const
{
    draw(text, x, y, TextTransparent, colour);
}

void BitmapFont::printf(int x, int y, const char* format, ...) const
{
    // Longer output is cut to 99 characters and the terminator.
    std::array<char, 100> text{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    drawText(text.data(), x, y);
}

void BitmapFont::draw(std::string_view text, int x, int y, int style, int colour) const
{
    // Text that would cross the top or bottom of the clip area is left out whole. With a bottom of
    // 400 and a height of 12, the lowest y that draws is 388.
    if (!isLoaded() || y < VmGraph::clipTop || y + height_ > VmGraph::clipBottom)
        return;
    VmGraph::textStyle = style;
    VmGraph::textColour = colour;
    VmGraph::textBackground = background_;

    if (style & TextCentred)
        x -= textWidth(text) >> 1;
    for (const char character : text) {
        // Moves to the next multiple of 32 on the surface, not counted from the start of the text:
        // 40 goes to 64, and 64 goes to 96. The mask needs TabWidth to be a power of two.
        if (character == '\t')
            x = (x + TabWidth) & -TabWidth;
        else
            x += drawGlyph(character, x, y) + (style & TextBold ? 1 : 0);
    }
}

// Returns how far to advance. A glyph that is missing or doesn't fit between the clip's left and
// right edges is not drawn and gives 0.
int BitmapFont::drawGlyph(char character, int x, int y) const
{
    const Glyph* const glyph = find(character);
    // An italic glyph starts to the right, and leans back to x on its way down.
    const int topLeft = VmGraph::textStyle & TextItalic ? x + (height_ >> 1) : x;
    if (!glyph || x < VmGraph::clipLeft || topLeft + glyph->width > VmGraph::clipRight)
        return 0;

    if (format_ & BytePerPixel) {
        drawByteGlyph(*glyph, topLeft, y);
    } else {
        VmGraph::blitGlyph(topLeft, y, glyph->width, height_, underlineRow_, data_.data() + glyph->start,
                           VmGraph::textColour, VmGraph::textStyle, format_);
    }
    return glyph->width;
}

void BitmapFont::drawByteGlyph(const Glyph& glyph, int x, int y) const
{
    const int style = VmGraph::textStyle;
    const std::uint8_t* value = data_.data() + glyph.start;
    for (int row = 0; row < height_; ++row, ++y) {
        for (int column = 0; column < glyph.width && !(style & TextTransparent); ++column)
            VmGraph::putPixel(x + column, y, VmGraph::textBackground);

        for (int at = x; at < x + glyph.width; ++at, ++value) {
            // Zero is an empty pixel, which shows only as part of an underline.
            if (*value == 0) {
                if ((style & TextUnderline) && row == underlineRow_)
                    VmGraph::putPixel(at, y, VmGraph::textColour);
                continue;
            }
            const bool halftone = style & TextHalftone;
            const bool odd = (at + y) % 2 != 0;
            if (!halftone || odd)
                VmGraph::putPixel(at, y, colourOfValue(*value));
            // Bold repeats the pixel one column to the right. In halftone the copy is made where
            // at + y is even, so it lands on an odd sum, in the same chequered pattern as the
            // pixels above.
            if ((style & TextBold) && !(halftone && odd))
                VmGraph::putPixel(at + 1, y, colourOfValue(*value));
        }
        // One step left after every second row: at a height of 12, rows 0 and 1 are 6 to the
        // right, and rows 10 and 11 are 1 to the right.
        if ((style & TextItalic) && row % 2 != 0)
            --x;
    }
}

// The lines point into the text, which must outlive them. Whatever is left after 64 lines is
// dropped.
std::vector<std::string_view> BitmapFont::wrapLines(std::string_view text, int width) const
{
    constexpr std::size_t MostLines = 64;
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < MostLines) {
        std::string_view line = text.substr(0, text.find('\n'));
        // A word that is too wide by itself keeps its line.
        while (textWidth(withoutTrailingBlanks(line)) > width) {
            // Each pass drops the last word, so the line gets shorter until it fits or has no
            // blank left.
            const std::size_t blank = withoutTrailingBlanks(line).rfind(' ');
            if (blank == std::string_view::npos)
                break;
            line = line.substr(0, blank);
        }
        lines.push_back(withoutTrailingBlanks(line));
        // The 1 is the newline or blank at which the line broke: "one two" broken after "one"
        // loses 4 characters and leaves "two". The last line has none, hence the minimum. An empty
        // line still counts as a line.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return lines;
}

int BitmapFont::wrappedHeight(std::string_view text, int width) const
{
    return static_cast<int>(wrapLines(text, width).size()) * height_;
}

// The result can exceed the given width when a single word does.
int BitmapFont::boxWidth(std::string_view text, int width) const
{
    int widest = 0;
    for (const std::string_view line : wrapLines(text, width))
        widest = std::max(widest, textWidth(line));
    return widest;
}

void BitmapFont::drawWrapped(std::string_view text, VmRect box, Alignment alignment) const
{
    int y = box.y;
    for (const std::string_view line : wrapLines(text, box.width)) {
        // A line that would not fit in the box whole is left out, with those after it.
        if (y + height_ > box.y + box.height)
            return;
        const int spare = box.width - textWidth(line);
        const int indent = alignment == Alignment::Left ? 0 : alignment == Alignment::Centre ? spare / 2 : spare;
        // The indent has already placed the line's left edge, so TextCentred is taken out; draw()
        // would otherwise shift the line by half its width again.
        draw(line, box.x + indent, y, style_ & ~TextCentred, textColour_);
        y += height_;
    }
}

} // namespace engine

#pragma once

/// The virtual screen: where 8-bit pixels are drawn, which part of it may be touched, and in which colours.
/// There is one in each module, and callers set its fields directly.
///
/// Nothing here reads or writes outside the surface. "Unclipped" only means that the clip rectangle is ignored.

#include "engine/Graphics/RemapTable.h"

#include <array>
#include <cstdint>
#include <span>

namespace engine {

/// In a sprite or a texture these two are no colours: one leaves the page as it is, the other darkens it.
constexpr std::uint8_t TransparentColour = 0;
constexpr std::uint8_t ShadowColour = 48;

/// Rows of pixels that somebody else owns, the top row first and with no gaps.
struct VmImage {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

enum BlitFlag { FlipVertical = 1, FlipHorizontal = 2 };

enum TextStyleFlag {
    TextTransparent = 0x01, ///< Without it a glyph's whole cell is painted.
    TextBold = 0x02,
    TextItalic = 0x04,
    TextUnderline = 0x08,
    TextHalftone = 0x10,
    TextCentred = 0x40,
};

/// A texture is 256 rows of 256 texels, and repeats.
constexpr int TextureSide = 256;
constexpr int MaxPolygonVertices = 20;

struct TextureCoord {
    int u = 0; ///< column
    int v = 0; ///< row

    bool operator==(const TextureCoord&) const = default;
};

/// How a texture lies on the current polygon.
struct TexturePolygon {
    const std::uint8_t* texture = nullptr;
    int rowStep = 1; ///< Every so-manyth row is drawn. 0 is every row, with transparency.
    bool transparent = false;
    int count = 0; ///< Nothing is drawn unless it equals `polyCount`.
    std::array<TextureCoord, MaxPolygonVertices> coordinates{};
};

/// A picture that is mapped as if it lay in the top left corner of a texture, seen through `colours`, with `border`
/// in every other texel. The picture is read where it lies, so nothing has to be copied before a polygon is drawn.
struct TexturePicture {
    std::span<const std::uint8_t> pixels; ///< Its rows lie `stride` bytes apart.
    int width = 0;                        ///< At most `TextureSide`, as is the height.
    int height = 0;
    int stride = 0;
    const RemapTable* colours = nullptr; ///< Null leaves them as they are.
    std::uint8_t border = TransparentColour;
};

namespace VmGraph {

constexpr int MaxSide = 2048;

/// The first byte in memory of a buffer that has the surface's geometry.
using Page = std::uint8_t*;

/// One span for each of some consecutive rows.
struct SpanList {
    struct Span {
        int first = 0;
        int last = 0;
    };

    int firstRow = 0;
    int rowCount = 0;
    std::array<Span, MaxSide> spans{};
};

inline int width = 1;
inline int height = 1;
inline int pitch = 0;                       ///< Negative when the rows are stored bottom-up.
inline std::array<int, MaxSide> rowTable{}; ///< Where each row, counted from the top, starts in any page.

inline Page frontPage = nullptr;
inline Page backPage = nullptr;
inline Page backgroundPage = nullptr;
inline Page drawPage = nullptr;
inline Page readPage = nullptr;
inline Page shownPage = nullptr;
inline bool showPending = false; ///< The main window clears it when it has asked for a repaint.

/// All four sides lie inside the clip rectangle.
inline bool clipOn = true;
inline int clipLeft = 0;
inline int clipTop = 0;
inline int clipRight = 0;
inline int clipBottom = 0;

inline int lineColour = 0;
inline int fillColour = 0;
inline bool fillOn = true;
inline const RemapTable* remapTable = nullptr; ///< Recolours sprites and affine textures.
inline const RemapTable* shadeTable = nullptr; ///< Recolours the page under their ShadowColour.

inline int textColour = 0;
inline int textBackground = 0;
inline int textStyle = TextTransparent;
inline std::array<int, 4> textColours{}; ///< For the values 1..4 of a many-coloured glyph.

/// The current polygon. It is convex, and a textured one is listed clockwise.
inline int polyCount = 0;
inline std::array<int, MaxPolygonVertices> polyX{};
inline std::array<int, MaxPolygonVertices> polyY{};
inline std::array<int, MaxPolygonVertices> polyDepth{}; ///< Positive, in any unit.

inline const std::uint8_t* patternBase = nullptr;
inline int patternOffset = 0;
inline int patternOriginX = 0;
inline int patternOriginY = 0;
inline SpanList spanList;

inline std::uint8_t dropColour = 0;

// Surface and pages.

/// Makes the buffer every page but the background, which stays as it is when none is given, and resets the clip.
void setSurface(Page buffer, int newWidth, int newHeight, int newPitch, Page background = nullptr);
void resetClip();
void flipPages();
void showPage(Page page);
void clearPage(int colour);
void copyFrontToBack();
void copyBackToFront();
void copyBackgroundToBack();
void copyBackToBackground();

/// Draws on another bitmap, such as a panel's, for as long as it lives. The clip is reset at both ends.
class SurfaceScope {
public:
    SurfaceScope(Page buffer, int newWidth, int newHeight, int newPitch);
    SurfaceScope(const SurfaceScope&) = delete;
    SurfaceScope& operator=(const SurfaceScope&) = delete;
    ~SurfaceScope();

private:
    Page page_ = frontPage;
    int width_ = width;
    int height_ = height;
    int pitch_ = pitch;
};

/// Milliseconds.
std::uint32_t tickCount();

// Pixels and blocks. Only putPixel is clipped.

/// False when the point is clipped away.
bool putPixel(int x, int y, int colour);
/// From the read page, as a signed byte.
int getPixel(int x, int y);
void plotUnclipped(int x, int y, int colour);
/// From the draw page.
std::uint8_t readUnclipped(int x, int y);

/// A block holds h rows of w pixels. Returns h.
int getBlock(std::span<std::uint8_t> block, int x, int y, int w, int h);
void putBlock(std::span<const std::uint8_t> block, int x, int y, int w, int h);
/// These three go from the read page to the draw page, the top row first.
void copyRect(int x, int y, int w, int h);
void copyRows(int firstRow, int rowCount);
int moveRect(int fromX, int fromY, int toX, int toY, int w, int h);

/// How many 10-byte records come before the first that begins with four zeros.
int countRecords(std::span<const std::uint8_t> records);

// Lines, rectangles and flat polygons: fills in `fillColour`, all else in `lineColour`.

/// Filled when `fillOn`, and framed unless the frame would have the fill's colour.
void drawRect(int x, int y, int w, int h);
void drawLine(int x1, int y1, int x2, int y2);
/// Draws the current polygon as drawRect draws a rectangle. The fill is always clipped.
void drawPolygon();
/// Makes these vertices the current polygon first.
void drawPolygon(std::span<const int> xs, std::span<const int> ys);
void outlinePolygon();

/// Unclipped.
void fillRect(int x, int y, int w, int h);
void drawHLine(int x, int y, int length);
void drawVLine(int x, int y, int length);
void drawLineUnclipped(int x1, int y1, int x2, int y2);
/// From column 0, over `clipRight` pixels rounded up to a multiple of four.
void fillRows(int firstRow, int rowCount, int colour);

// Patterns and textures.

/// Turns the current polygon into `spanList`, unclipped.
void preparePolygon();
void fillSpansPattern4x4(const SpanList& list);
void fillSpansPattern32x16(const SpanList& list);
void fillSpansPattern256x128(const SpanList& list);

/// Both fill the current polygon, always clipped. The one in perspective is opaque and ignores the colour tables.
void texturePolygonAffine(const TexturePolygon& polygon);
/// The same with `picture` in place of the polygon's texture, which is not read.
void texturePolygonAffine(const TexturePolygon& polygon, const TexturePicture& picture);
void texturePolygonPerspective(const TexturePolygon& polygon);

// Sprites, glyphs and rain.

/// `flags` are BlitFlags; a negative size flips too. Shadows are cast only while both colour tables are set.
void blitScaled(const VmImage& image, int x, int y, int flags, int w, int h);

/// Unclipped. Each row of `bits` starts a new byte, its leftmost pixel in the top bit. Formats above 1 draw nothing.
void blitGlyph(int x, int y, int w, int h, int underlineRow, const std::uint8_t* bits, int colour, int style,
               int format);

/// A drop's position or velocity: the column in the high half, the row in the low.
constexpr std::uint32_t packDrop(int column, int row)
{
    return static_cast<std::uint32_t>(column) << 16 | static_cast<std::uint16_t>(row);
}
using DropPixels = std::array<std::uint8_t, 2>;

/// Moves every drop, wrapping round the clip, and draws it as a streak of two pixels, saving what it covers. Only
/// what lies inside the clip is drawn: a drop that starts outside it comes into it within a few frames.
void plotDrops(std::span<std::uint32_t> positions, std::span<const std::uint32_t> velocities,
               std::span<DropPixels> saved, Page page, int drift);
void restoreDrops(std::span<const std::uint32_t> positions, std::span<const DropPixels> saved, Page page);

// What must be done when the game stops.

using Cleanup = void (*)();
/// False when a hundred are waiting already.
bool registerCleanup(Cleanup cleanup);
/// The newest first.
void runCleanups();

} // namespace VmGraph
} // namespace engine

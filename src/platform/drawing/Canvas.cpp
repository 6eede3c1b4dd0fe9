/*
 * Draws plain shapes, bitmaps and images on a window or an image. A canvas is copied to narrow its
 * clip, move its origin or attach a palette, and the original stays as it was. Each operation asks
 * target() for the visible part of its area, in the canvas's own coordinates, and loops over that
 * alone, so an empty part draws nothing. Bitmap pixels go through a table of 256 ready pixels,
 * while tints and images are blended with what is already there.
 */
#include "platform/drawing/Canvas.h"

#include "platform/drawing/CanvasTarget.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

using PixelTable = std::array<Image::Pixel, 256>;

// An entry that follows the palette stays a bare index, which has opacity 0; Target::blend() later
// knows it by that and looks its colour up. Other entries become pixels of a fixed colour. Without
// a colour table of its own, the bitmap takes the screen palette's.
PixelTable pixelsFor(const BitmapView& bitmap, const Palette* followed)
{
    const ColorTable& colors = bitmap.colors ? *bitmap.colors : Palette::screen().colors();
    PixelTable pixels;
    for (Image::Pixel index = 0; index < pixels.size(); ++index)
        pixels[index] = followed && followed->colors()[index] == colors[index] ? index : pixelOf(colors[index]);
    return pixels;
}

/// The source pixel under the middle of a stretched one.
int sampleAt(int offset, int targetLength, int sourceLength)
{
    // Working in half pixels finds the middle without fractions: from 4 source pixels to 2,
    // offsets 0 and 1 give 4/4 = 1 and 12/4 = 3. The 64-bit product cannot overflow.
    return static_cast<int>((2 * std::int64_t{offset} + 1) * sourceLength / (2 * std::int64_t{targetLength}));
}

} // namespace

// The canvas keeps a pointer, so the image must outlive it and its copies.
Canvas::Canvas(Image& image) : image_(&image), clip_(Rect::of(image.size())) {}

Canvas Canvas::clipped(Rect area) const
{
    Canvas canvas = *this;
    // The clip is in the target's pixels, hence the move by the origin. Intersecting means that a
    // clip can only shrink.
    canvas.clip_ = clip_.intersected(area.moved(origin_));
    return canvas;
}

Canvas Canvas::part(Rect area) const
{
    Canvas canvas = clipped(area);
    // The origin follows the corner of `area` even where that corner is clipped away, so the
    // contents do not shift.
    canvas.origin_ = origin_ + area.origin();
    return canvas;
}

Canvas Canvas::through(const Palette* palette) const
{
    Canvas canvas = *this;
    canvas.palette_ = palette;
    return canvas;
}

void Canvas::fill(Rect area, Color color) const
{
    const Target to = target(area);
    for (int y = to.area.y; y < to.area.bottom(); ++y)
        std::fill_n(to.at(to.area.x, y), to.area.width, pixelOf(color));
}

void Canvas::tint(Rect area, Color color, int opacity) const
{
    // An opaque tint needs no look at the old pixels.
    if (opacity >= Opaque)
        return fill(area, color);
    const Target to = target(area);
    for (int y = to.area.y; y < to.area.bottom(); ++y)
        for (int x = to.area.x; x < to.area.right(); ++x)
            to.blend(x, y, color, opacity);
}

void Canvas::outline(Rect area, Color color, int thickness) const
{
    // The clip keeps a border thicker than its area from spilling out: in a height of 4, a bottom
    // bar of thickness 6 would start 2 above the top.
    const Canvas inside = clipped(area);
    inside.fill({area.x, area.y, area.width, thickness}, color);
    inside.fill({area.x, area.bottom() - thickness, area.width, thickness}, color);
    inside.fill({area.x, area.y, thickness, area.height}, color);
    inside.fill({area.right() - thickness, area.y, thickness, area.height}, color);
}

void Canvas::line(Point from, Point to, Color color) const
{
    const Target pixels = target(Rect::at(from, {1, 1}).united(Rect::at(to, {1, 1})));
    const int across = std::abs(to.x - from.x);
    const int down = std::abs(to.y - from.y);
    // The error weighs steps across against steps down, in whole numbers. From 0, 0 to 3, 1 it
    // starts at 2 and the line visits 0, 0, then 1, 0, then 2, 1, then 3, 1.
    int error = across - down;
    for (Point at = from; !pixels.area.empty();) {
        // Hidden points are still walked, so clipping never changes which pixels the line takes.
        if (pixels.area.contains(at))
            *pixels.at(at.x, at.y) = pixelOf(color);
        if (at == to)
            break;
        // Taken once, before either step changes the error, so that both tests judge the same
        // state and a diagonal step can do both.
        const int doubled = 2 * error;
        if (doubled > -down) {
            error -= down;
            at.x += from.x < to.x ? 1 : -1;
        }
        if (doubled < across) {
            error += across;
            at.y += from.y < to.y ? 1 : -1;
        }
    }
}

void Canvas::draw(const BitmapView& bitmap, Point at) const
{
    draw(bitmap, at, Rect::of(bitmap.size));
}

void Canvas::draw(const BitmapView& bitmap, Point at, Rect source) const
{
    // The shift leads from bitmap to canvas coordinates. It is taken before the source is cut to
    // the bitmap, so a source starting at x = -2 leaves two columns untouched and the rest stays
    // in place.
    const Point shift = at - source.origin();
    const Target to = target(source.intersected(Rect::of(bitmap.size)).moved(shift));
    if (to.area.empty() || !bitmap.topRow)
        return;
    const PixelTable pixels = pixelsFor(bitmap, to.isSurface ? palette_ : nullptr);
    for (int y = to.area.y; y < to.area.bottom(); ++y) {
        const std::uint8_t* row = bitmap.topRow + (y - shift.y) * bitmap.pitch + (to.area.x - shift.x);
        std::transform(row, row + to.area.width, to.at(to.area.x, y), [&](std::uint8_t i) { return pixels[i]; });
    }
}

void Canvas::stretch(const BitmapView& bitmap, Rect area, Rect source) const
{
    if (area.size() == source.size())
        return draw(bitmap, area.origin(), source);
    const Target to = target(area);
    if (to.area.empty() || source.empty() || !bitmap.topRow)
        return;
    const PixelTable pixels = pixelsFor(bitmap, to.isSurface ? palette_ : nullptr);
    std::vector<int> columns;
    // Counted from the whole area's edge and not the visible one, so a partly hidden picture picks
    // the same source pixels. The columns are the same for every row and are worked out once.
    for (int x = to.area.x; x < to.area.right(); ++x)
        columns.push_back(source.x + sampleAt(x - area.x, area.width, source.width));
    for (int y = to.area.y; y < to.area.bottom(); ++y) {
        const int row = source.y + sampleAt(y - area.y, area.height, source.height);
        Image::Pixel* pixel = to.at(to.area.x, y);
        for (const int column : columns) {
            // The source may reach beyond the bitmap; there the canvas keeps its pixels.
            if (Rect::of(bitmap.size).contains(Point{column, row}))
                *pixel = pixels[bitmap.topRow[row * bitmap.pitch + column]];
            ++pixel;
        }
    }
}

void Canvas::draw(const Image& image, Point at) const
{
    const Target to = target(Rect::at(at, image.size()));
    for (int y = to.area.y; y < to.area.bottom(); ++y)
        for (int x = to.area.x; x < to.area.right(); ++x) {
            const Image::Pixel pixel = image.row(y - at.y)[x - at.x];
            to.blend(x, y, Color::hex(pixel), opacityOf(pixel));
        }
}

} // namespace platform

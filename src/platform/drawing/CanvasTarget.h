#pragma once

#include "platform/drawing/Canvas.h"
#include "platform/drawing/Pixels.h"

namespace platform {

/// The pixels that one drawing operation may touch, addressed in the canvas's own coordinates.
struct Canvas::Target {
    Image* image = nullptr;
    /// Empty when there is nothing to draw.
    Rect area;
    Point origin;
    bool isSurface = false;

    Image::Pixel* at(int x, int y) const { return image->row(y + origin.y) + x + origin.x; }

    void blend(int x, int y, Color color, int opacity) const
    {
        if (opacity <= 0)
            return;
        Image::Pixel& pixel = *at(x, y);
        if (isSurface && opacityOf(pixel) == 0)
            pixel = pixelOf(Palette::screen()[static_cast<std::uint8_t>(pixel)]);
        pixel = opacity >= Opaque ? pixelOf(color) : laidOver(pixel, color, opacity);
    }
};

} // namespace platform

#pragma once

/// The screen smoothed into a picture of another size, as a graphics card smooths a texture: each pixel of the
/// picture mixes the four pixels of the screen around its centre, by how near they lie. Each pixel of the picture
/// depends only on its own place, so the picture can be drawn again in parts, where the screen has changed.

#include "platform/drawing/Image.h"

#include <vector>

namespace platform::sdl {

class Smoothing {
public:
    explicit Smoothing(Size picture = ScreenSize);

    /// The part of the picture that shows any pixel of this part of the screen.
    Rect shownBy(Rect patch) const;
    /// Draws a part of the picture into rows of pixels, `stride` apart, that begin at the picture's top left corner.
    void draw(const Image& screen, Rect part, Image::Pixel* picture, int stride) const;

private:
    /// Where a row or column of the picture lies on the screen: between two of its rows or columns, with the share
    /// of the second in 256ths.
    struct Between {
        int first = 0;
        int second = 0;
        unsigned share = 0;
    };
    static std::vector<Between> betweens(int screen, int picture);
    /// The picture's rows or columns that lie on these of the screen.
    static std::pair<int, int> showing(const std::vector<Between>& places, int first, int end);

    std::vector<Between> columns_;
    std::vector<Between> rows_;
};

} // namespace platform::sdl

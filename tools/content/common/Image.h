#pragma once

/// Pictures while they are being made: in true colour, and then as palette indexes.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class Toml;

/// The alpha is not multiplied into the components.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    bool operator==(const Colour&) const = default;
};

constexpr Colour Clear = {0, 0, 0, 0};
using ColourTable = std::array<Colour, 256>;

/// A colour written as "#rrggbb".
Colour colourOf(const Toml& value);
/// From `a` at 0 to `b` at 1.
Colour mix(Colour a, Colour b, double amount);

/// Rows of pixels, the top one first.
template <typename Pixel>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, Pixel fill = {})
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill)
    {
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

using IndexedImage = Grid<std::uint8_t>;

class Image : public Grid<Colour> {
public:
    Image() = default;
    Image(int width, int height, Colour fill = Clear) : Grid(width, height, fill) {}
    /// An indexed picture as a palette shows it.
    Image(const IndexedImage& indexes, const ColourTable& palette, bool zeroIsClear = false);

    /// Lays another picture over this one, by its alpha, with its top left corner at x, y.
    void draw(const Image& other, int x, int y);
    /// What lies outside the picture is clear.
    Image cropped(int x, int y, int width, int height) const;
    /// Each square of `factor` pixels a side becomes their average.
    Image reduced(int factor) const;
    /// Each pixel becomes a square, for a close look.
    Image enlarged(int factor) const;

    void savePng(const std::string& path) const;
};

} // namespace content

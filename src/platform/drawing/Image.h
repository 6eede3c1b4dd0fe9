#pragma once

#include "platform/Geometry.h"
#include "platform/drawing/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct BitmapView;

/// A true-colour picture with transparency: an icon, a pointer, a screenshot.
class Image {
public:
    /// 0xAARRGGBB; the colour is not multiplied by the opacity.
    using Pixel = std::uint32_t;

    Image() = default;
    /// Wholly transparent.
    explicit Image(Size size);
    Image(Size size, Color fill);
    explicit Image(const BitmapView& bitmap, std::optional<std::uint8_t> transparentIndex = {});

    /// Empty when the bytes are no PNG file.
    static Image fromPng(std::span<const std::uint8_t> file);
    /// `path` is a path of the host, not a name of the game's.
    bool savePng(const std::string& path) const;

    Size size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    bool empty() const { return pixels_.empty(); }

    Pixel* row(int y) { return pixels_.data() + std::ptrdiff_t{y} * size_.width; }
    const Pixel* row(int y) const { return pixels_.data() + std::ptrdiff_t{y} * size_.width; }
    Color colorAt(Point at) const { return Color::hex(row(at.y)[at.x]); }

    /// The part of `area` that lies inside the image.
    Image cropped(Rect area) const;
    /// Each new pixel is the mean of the pixels that it covers.
    Image scaled(Size size) const;

    bool operator==(const Image&) const = default;

private:
    Size size_;
    std::vector<Pixel> pixels_;
};

} // namespace platform

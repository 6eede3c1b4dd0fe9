#pragma once

/// Single pixels of images and of windows' surfaces. A surface is opaque, so it has a use for the opacity 0: such a
/// pixel holds an index into the screen's palette, and is looked up each time that it is shown.

#include "platform/drawing/Image.h"
#include "platform/drawing/Palette.h"

namespace platform {

constexpr int Opaque = 255;

constexpr Image::Pixel pixelOf(Color color, int opacity = Opaque)
{
    return static_cast<Image::Pixel>(opacity) << 24 | color.toHex();
}

constexpr int opacityOf(Image::Pixel pixel)
{
    return static_cast<int>(pixel >> 24);
}

/// `amount` of 255 parts are `to`.
constexpr Color mixed(Color from, Color to, int amount)
{
    const auto mix = [amount](int a, int b) {
        return static_cast<std::uint8_t>((a * (Opaque - amount) + b * amount + Opaque / 2) / Opaque);
    };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

/// The colour laid over a pixel that may itself be partly transparent.
constexpr Image::Pixel laidOver(Image::Pixel below, Color color, int opacity)
{
    if (opacityOf(below) == Opaque)
        return pixelOf(mixed(Color::hex(below), color, opacity));
    const int total = opacity + opacityOf(below) * (Opaque - opacity) / Opaque;
    return total == 0 ? below : pixelOf(mixed(Color::hex(below), color, opacity * Opaque / total), total);
}

} // namespace platform

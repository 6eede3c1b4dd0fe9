#pragma once

#include "platform/drawing/Color.h"

#include <span>

namespace platform {

/// The display's one palette. What was drawn through it (`Canvas::through`) changes colour as soon as it does,
/// without being drawn again.
class Palette {
public:
    /// It starts with the twenty fixed system colours in entries 0..9 and 246..255, and black between them.
    static Palette& screen();
    static const ColorTable& systemColors();

    const ColorTable& colors() const { return colors_; }
    Color operator[](std::uint8_t index) const { return colors_[index]; }

    /// Colours that would fall outside the 256 entries are dropped.
    void set(int first, std::span<const Color> colors);

    Palette(const Palette&) = delete;
    Palette& operator=(const Palette&) = delete;

private:
    Palette() = default;

    ColorTable colors_ = systemColors();
};

} // namespace platform

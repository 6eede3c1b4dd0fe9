#pragma once

/// Pictures of 8 bits a pixel.

#include "platform/Geometry.h"
#include "platform/drawing/Color.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// Pixels that somebody else owns, as a canvas needs to see them.
struct BitmapView {
    const std::uint8_t* topRow = nullptr;
    Size size;
    /// Bytes from a row to the one below it: negative when the rows are stored bottom-up.
    std::ptrdiff_t pitch = 0;
    /// Null: the colours of the screen's palette.
    const ColorTable* colors = nullptr;
};

enum class RowOrder { TopDown, BottomUp };

/// A picture with its colour table. Rows are padded to a multiple of four bytes, and all pixels start as 0.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Size size, RowOrder order = RowOrder::TopDown);

    Size size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    bool empty() const { return bits_.empty(); }
    /// Negative when the rows are stored bottom-up.
    int pitch() const { return pitch_; }

    /// All rows, in the order in which they are stored.
    std::span<std::uint8_t> bits() { return bits_; }
    std::span<const std::uint8_t> bits() const { return bits_; }
    /// Row 0 is the top of the picture, however it is stored.
    std::uint8_t* row(int y) { return bits_.data() + offsetOfRow(y); }
    const std::uint8_t* row(int y) const { return bits_.data() + offsetOfRow(y); }

    ColorTable& colors() { return colors_; }
    const ColorTable& colors() const { return colors_; }

    operator BitmapView() const { return {row(0), size_, pitch_, &colors_}; }

private:
    std::ptrdiff_t offsetOfRow(int y) const { return std::ptrdiff_t{pitch_ < 0 ? y - size_.height + 1 : y} * pitch_; }

    Size size_;
    int pitch_ = 0;
    std::vector<std::uint8_t> bits_;
    ColorTable colors_{};
};

} // namespace platform

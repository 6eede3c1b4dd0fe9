/*
 * Lays out zeroed pixel rows, with the storage order kept only in the sign of the pitch.
 */
#include "platform/drawing/Bitmap.h"

namespace platform {

Bitmap::Bitmap(Size size, RowOrder order)
{
    if (Rect::of(size).empty())
        return;
    // Rounds up to a multiple of four: a width of 5 gives 8 bytes.
    const int rowBytes = (size.width + 3) / 4 * 4;
    size_ = size;
    pitch_ = order == RowOrder::TopDown ? rowBytes : -rowBytes;
    bits_.resize(static_cast<std::size_t>(rowBytes) * size.height);
}

} // namespace platform

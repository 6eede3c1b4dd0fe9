#pragma once

/// The off-screen bitmap that a module draws in and copies to its window. The platform layer's own bitmaps serve,
/// except on a platform too old to have them, where the library WinG does the same work.

#include "platform/System.h"
#include "platform/drawing/Bitmap.h"

#include <optional>

namespace platform {
class Canvas;
}

namespace engine {

/// Owns one off-screen bitmap, which is empty until a surface is made in it.
struct DibContext {
    platform::Bitmap bitmap;
};

/// What the virtual screen needs to know of a bitmap. It is good until the context's next surface is made.
struct DibSurface {
    std::uint8_t* bits = nullptr;
    std::uint8_t* topRow = nullptr;
    int pitch = 0;
};

/// False when the platform needs WinG and it cannot be loaded.
bool DIBWinGInit(int platformId = platform::systemInfo().platformId);
void DIBWinGExit();

DibContext DIBWinGCreateDC();

/// Replaces the context's bitmap. Its rows are stored bottom-up, unless the height is negative. None for an empty size.
std::optional<DibSurface> DIBWinGCreateSurface(DibContext& context, int width, int height);

/// The order of rows that is quickest to show; none when either will do.
std::optional<platform::RowOrder> DIBWinGRecommendDIBFormat();
platform::Bitmap DIBWinGCreateBitmap(platform::Size size, platform::RowOrder order);

/// Both return how many entries lay within the table.
int DIBWinGGetDIBColorTable(const DibContext& context, int first, std::span<platform::Color> entries);
int DIBWinGSetDIBColorTable(DibContext& context, int first, std::span<const platform::Color> entries);

void DIBWinGBitBlt(const platform::Canvas& target, platform::Rect area, const DibContext& source, platform::Point from);
void DIBWinGStretchBlt(const platform::Canvas& target, platform::Rect area, const DibContext& source,
                       platform::Rect from);

} // namespace engine

#pragma once

/// Showcase dresses the windows' frames and gives their measures. The frames are drawn from shapes, so they need no
/// bitmaps of the launcher's.

#include "platform/Library.h"
#include "platform/windows/Window.h"

#include <cstdint>

namespace platform {
class Palette;
}

namespace showcase {

struct InitRecord {
    static constexpr std::uint32_t Size = 60;

    std::uint32_t size = Size;
    std::uint32_t version = 4;
    platform::Library instance{};
    platform::Library resources{};
    std::uint32_t bitmapBase = 3000;
    const platform::Palette* palette = nullptr;
};

/// From now on a window with no icon of its own flies the pennant. False for a record of another size.
bool initialize(const InitRecord& record);
void shutDown();

enum class Metric { ScreenWidth = 0, ScreenHeight = 1, ScrollBarHeight = 3, CaptionHeight = 4, FrameHeight = 33 };

int metric(Metric which);

/// Turns a client rectangle into that of the window which holds it. False, with no change, for a negative size.
bool adjustRect(platform::Rect& rect, platform::Style style);

} // namespace showcase

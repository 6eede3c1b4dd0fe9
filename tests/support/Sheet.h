#pragma once

/// Contact sheets: pictures of one size, laid out in rows for review.

#include "platform/drawing/Image.h"

#include <vector>

namespace support {

/// The pictures in rows of `columns`, the first at the top left.
platform::Image tiled(const std::vector<platform::Image>& pictures, int columns);

} // namespace support

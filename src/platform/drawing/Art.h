#pragma once

/// The icons and small pictures of windows and dialogs. Each drawing in content/art/ is built into one.

#include "platform/drawing/Image.h"

#include <string_view>

namespace platform {

/// "controls\\keyboard" is the picture of content/art/controls/keyboard.svg. Empty when it is missing.
Image loadArt(std::string_view name);

} // namespace platform

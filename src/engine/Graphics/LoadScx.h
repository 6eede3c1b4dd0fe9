#pragma once

/// Whole-screen pictures in "SCR:" files, which hold them in strips of ten rows, each raw or crushed.

#include <string_view>

namespace engine {

constexpr int ScxStripRows = 10;

/// Draws the picture on the draw page, from the left edge and the given row. False when the file is missing or
/// damaged; a file that is cut short draws nothing.
bool LoadScx(std::string_view fileName, int firstRow);

} // namespace engine

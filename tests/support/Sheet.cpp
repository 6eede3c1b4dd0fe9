/*
 * Copies pictures row by row into the cells of one sheet, each cell the size of the first picture.
 */
#include "support/Sheet.h"

#include <algorithm>

namespace support {

platform::Image tiled(const std::vector<platform::Image>& pictures, int columns)
{
    const auto [width, height] = pictures.at(0).size();
    // Rounds up, so 7 pictures in 3 columns take 3 rows.
    const int rows = (std::ssize(pictures) + columns - 1) / columns;
    platform::Image sheet({columns * width, rows * height});
    for (int picture = 0; picture < std::ssize(pictures); ++picture) {
        // A larger picture is cut to the cell, and a smaller one fills just its top left.
        for (int row = 0; row < std::min(height, pictures[picture].height()); ++row)
            std::copy_n(pictures[picture].row(row), std::min(width, pictures[picture].width()),
                        sheet.row(picture / columns * height + row) + picture % columns * width);
    }
    return sheet;
}

} // namespace support

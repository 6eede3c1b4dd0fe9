#pragma once

/// One line of text in a box, with a shadow, as the scoreboard, the panels and the list of games have it.

#include "modules/KDSim/Baseball.h"

#include <string_view>

namespace engine {
class BitmapFont;
}

namespace ballpark {

struct TextBox {
    int x = 0;
    int y = 0;
    int width = 0;  ///< 0 for the text's own. A longer text loses its end.
    int height = 0; ///< 0 for the font's.
    int colour = 16;
    int shadowColour = 0; ///< 0 for no shadow.
    bool centred = false;
    int shadowOffset = -1; ///< Across. The shadow is always one pixel lower.
};

/// On the virtual screen's current page.
void DrawTextBox(const BitmapFont& font, std::string_view text, const TextBox& box);

} // namespace ballpark

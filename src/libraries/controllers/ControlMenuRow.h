#pragma once

/// One command as the player sees it: small pictures of what to press, and its name on a button.

#include "libraries/controllers/Bindings.h"
#include "platform/drawing/Canvas.h"

namespace joyset {

struct ControlMenuRow {
    static constexpr int Height = 27;
    /// Dark enough for the white name, and for the yellow of a row that a button would fire, to read at 7 to 1.
    static constexpr platform::Color Face{72, 82, 100};

    /// The columns of the glyph strip that show the input, from left to right.
    std::vector<int> glyphs() const;
    void draw(const platform::Canvas& canvas, platform::Rect bounds) const;

    CommandId command = 0;
    std::string name;
    Input input;
    /// The command is switched on.
    bool marked = false;
    /// A button would fire it, with the stick where it is.
    bool highlighted = false;
    bool enabled = true;
};

} // namespace joyset

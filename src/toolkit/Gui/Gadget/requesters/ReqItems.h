#pragma once

/// What a requester draws under its gadgets, and never changes.

#include "toolkit/Gui/Gadget/GadgetDrawing.h"

#include <string>

namespace engine {
class ChunkReader;
}

namespace toolkit {

struct ReqText {
    Point at;
    Lettering lettering;
    std::string text;

    void load(engine::ChunkReader& in);
    void draw(Point origin) const;
};

struct ReqRect {
    Rect box;
    Colour fill = 0;
    Colour frame = 0;

    void load(engine::ChunkReader& in);
    void draw(Point origin) const;
};

} // namespace toolkit

#pragma once

/// The strokes of which every gadget is drawn. Places are on the screen.

#include "toolkit/Gui/Gadget/LayoutCodes.h"
#include "toolkit/Vm/drawing/DrawApi.h"

namespace toolkit {

struct Lettering {
    int font = 0;
    int entry = scheme::Plain;
};

/// A text that is too wide loses its last characters, but never all of them.
void GadgetDrawText(Point at, int width, Lettering lettering, std::string_view text);
/// Indented, and halfway down the box.
void GadgetDrawTextInBox(Rect box, Lettering lettering, std::string_view text);
constexpr int BoxTextIndent = 8;

struct Edges {
    Colour top;
    Colour bottom;
    Colour left;
    Colour right;

    static constexpr Edges all(Colour colour) { return {colour, colour, colour, colour}; }
};

constexpr Edges RaisedEdges{colour::Light, colour::Ink, colour::Edge, colour::Edge};
constexpr Edges SunkenEdges{colour::Ink, colour::Rim, colour::Ink, colour::Rim};

void GadgetDrawFrame(Rect box, Edges edges);
void GadgetDrawBevel(Rect box, Edges edges = RaisedEdges, Colour face = colour::Face);
/// A dark line with a light one under it.
void GadgetDrawDivider(Point left, int width);

/// For a module's start and stop lists. Without the images, the buttons that are made of them are not drawn.
void GadgetLoadButtonImages();
void GadgetFreeButtonImages();
void GadgetDrawButtonImage(Point at, ButtonImage image);

} // namespace toolkit

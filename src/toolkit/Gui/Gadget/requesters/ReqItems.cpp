/*
 * Reads the fixed texts and rectangles of a layout and draws them at an offset from the
 * requester's origin.
 */
#include "toolkit/Gui/Gadget/requesters/ReqItems.h"

#include "engine/Utility/streams/ChunkReader.h"

namespace toolkit {

void ReqText::load(engine::ChunkReader& in)
{
    // Braces evaluate their reads from left to right, which keeps them in file order; function
    // arguments would not promise that.
    at = {in.readI16(), in.readI16()};
    lettering.entry = in.readI16();
    lettering.font = in.readI16();
    text = in.readString().value_or("");
}

void ReqText::draw(Point origin) const
{
    GadgetDrawText(origin + at, INT16_MAX, lettering, text);
}

void ReqRect::load(engine::ChunkReader& in)
{
    box = {in.readI16(), in.readI16(), in.readI16(), in.readI16()};
    fill = UiColour(in.readI16());
    frame = UiColour(in.readI16());
}

void ReqRect::draw(Point origin) const
{
    DrawSetColors(frame, fill);
    DrawBox(box.moved(origin));
}

} // namespace toolkit

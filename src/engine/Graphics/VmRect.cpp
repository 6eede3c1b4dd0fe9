/*
 * Applies a rectangle to the virtual screen by setting VmGraph's shared state and then calling its
 * drawing and copying functions.
 */
#include "engine/Graphics/VmRect.h"

#include "engine/Graphics/VmGraph.h"

namespace engine {

void VmRect::setClip() const
{
    VmGraph::clipOn = true;
    VmGraph::clipLeft = x;
    VmGraph::clipTop = y;
    // The clip includes its last column: x = 10 and width 5 give 14.
    VmGraph::clipRight = x + width - 1;
    VmGraph::clipBottom = y + height - 1;
}

void VmRect::frame(int colour) const
{
    VmGraph::fillOn = false;
    VmGraph::lineColour = colour;
    VmGraph::drawRect(x, y, width, height);
}

void VmRect::fill(int colour) const
{
    VmGraph::fillOn = true;
    VmGraph::lineColour = VmGraph::fillColour = colour;
    VmGraph::drawRect(x, y, width, height);
}

void VmRect::restoreBackground() const
{
    const VmGraph::Page previous = VmGraph::readPage;
    // copyRect reads from readPage, so that is switched for the copy and put back.
    VmGraph::readPage = VmGraph::backgroundPage;
    VmGraph::copyRect(x, y, width, height);
    VmGraph::readPage = previous;
}

} // namespace engine

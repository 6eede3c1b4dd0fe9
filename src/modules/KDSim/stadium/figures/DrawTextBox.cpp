/*
 * Fits one line of text to its box, skips it if the box lies outside the clip rectangle, and draws
 * the shadow before the text so that the text covers it.
 */
#include "modules/KDSim/stadium/figures/DrawTextBox.h"

#include "engine/Graphics/BitmapFont.h"
#include "engine/Graphics/VmGraph.h"

namespace ballpark {

void DrawTextBox(const BitmapFont& font, std::string_view text, const TextBox& box)
{
    const int width = box.width != 0 ? box.width : font.textWidth(text);
    const int height = box.height != 0 ? box.height : font.height();
    const VmRect clip({VmGraph::clipLeft, VmGraph::clipTop}, {VmGraph::clipRight, VmGraph::clipBottom});
    if (VmGraph::clipOn && !clip.intersects({box.x, box.y, width, height}))
        return;

    while (!text.empty() && font.textWidth(text) > width)
        text.remove_suffix(1);
    // In a box 100 wide, a text 60 wide starts at (100 - 60) / 2 + 1 = 21.
    const int x = box.x + (box.centred ? (width - font.textWidth(text)) / 2 + 1 : 0);
    if (box.shadowColour != 0)
        font.drawTextInColour(text, x + box.shadowOffset, box.y + 1, box.shadowColour);
    font.drawTextInColour(text, x, box.y, box.colour);
}

} // namespace ballpark

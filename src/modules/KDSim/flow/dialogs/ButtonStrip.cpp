/*
 * Draws one button's face by sliding the whole drawing under a clip of one cell.
 */
#include "modules/KDSim/flow/dialogs/ButtonStrip.h"

#include "platform/drawing/Art.h"

namespace ballpark {

using namespace platform;

namespace {

constexpr Size Cell{24, 24};
enum Row { Normal, Pressed, Focused, Disabled };

} // namespace

ButtonStrip::ButtonStrip(std::string_view name) : faces_(loadArt("buttons\\" + std::string(name))) {}

Layout ButtonStrip::button(int id, std::string_view toolTip)
{
    return layout::ownerDrawnButton(id, Cell).toolTip(toolTip).align(Align::Center);
}

void ButtonStrip::draw(const msg::DrawItem& item, int column) const
{
    // The first state that holds wins, so a pressed button that also has the focus looks pressed.
    const Row row = item.selected ? Pressed : item.focused ? Focused : item.disabled ? Disabled : Normal;
    const Rect face = item.bounds.centered(Cell);
    // Column 2 in the Pressed row moves the drawing 48 left and 24 up.
    item.canvas.clipped(face).draw(faces_, face.origin() - Point{column * Cell.width, row * Cell.height});
}

} // namespace ballpark

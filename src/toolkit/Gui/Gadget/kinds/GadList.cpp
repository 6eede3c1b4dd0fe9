/*
 * Shows rows and lets a press pick a cell. The rows are not kept here: drawRows() asks itemAt_ for
 * them at each drawing. A press goes from handleInput() to pressCell(), which moves current_ to
 * previous_, fires, draws and hands the cell to the linked lists. Cells count from 1, but the rows
 * asked of itemAt_ from 0. Without Toggle the selection is dropped once the press ends or leaves
 * the gadget.
 */
#include "toolkit/Gui/Gadget/kinds/GadList.h"

#include "engine/Utility/streams/ChunkReader.h"
#include "toolkit/Gui/Gadget/GadgetDrawing.h"

#include <algorithm>
#include <utility>

namespace toolkit {
namespace {

enum class Alignment { Left, Right, Centred, DecimalPoint };

int indentOf(std::string_view text, int room, Alignment alignment)
{
    // Measured in the font selected last, so drawRows() must select it first.
    const int spare = room - DrawTextWidth(text);
    if (spare <= 0 || alignment == Alignment::Left)
        return 0;
    // The points of the rows line up at the middle: with a room of 100 and 16 before the point,
    // the text starts 34 in. A text without a point ends at the middle, unless the clamp moves it.
    if (alignment == Alignment::DecimalPoint)
        return std::clamp(room / 2 - DrawTextWidth(text.substr(0, text.find('.'))), 0, spare);
    return alignment == Alignment::Right ? spare : spare / 2;
}

} // namespace

struct GadList::RowLayout {
    Edges edges;
    Point inset;
    int margin;
    int textOffset;
    Alignment alignment;
};

bool GadList::load(engine::ChunkReader& in)
{
    Gadget::load(in);
    font_ = in.readI16();
    background_ = UiColour(in.readI16());
    selection_ = UiColour(in.readI16());
    columnWidth_ = in.readI16();
    rowHeight_ = in.readI16();
    return in.ready();
}

void GadList::setColours(Colour background, Colour selection)
{
    background_ = background;
    selection_ = selection;
}

int GadList::selectedCell() const
{
    return style_.test(GadgetStyle::ByColumn) ? shownCell().column : shownCell().row;
}

void GadList::setSelectable(bool on, int cell)
{
    state_.setTo(GadgetState::Disabled, !on);
    const auto member = style_.test(GadgetStyle::ByColumn) ? &Cell::column : &Cell::row;
    // Both cells get the number, in the coordinate that selectedCell() reads; the other coordinate
    // stays.
    current_.*member = previous_.*member = cell;
}

bool GadList::handleInput(const GadgetInput& input, bool inside)
{
    // A size of 0 means no cells, and would divide by zero below.
    const bool hasCells = columnWidth_ > 0 && rowHeight_ > 0;
    if (hasCells && input.button0 && inside) {
        // A press on the far edge, which the gadget holds too, counts for the last column or row.
        const Point within = input.at - bounds_.origin();
        // With columns 20 wide in a width of 100, an x of 100 is cut to 99 and gives column 5, not
        // 6.
        return pressCell({std::min(within.x, bounds_.width - 1) / columnWidth_ + 1,
                          std::min(within.y, bounds_.height - 1) / rowHeight_ + 1});
    }

    if (!input.button0 || !hasCells)
        release();
    // A press that slides out and returns counts as new, and so fires again.
    state_.clear(GadgetState::Held);
    if (style_.test(GadgetStyle::Toggle) || current_ == Cell{})
        return false;
    previous_ = std::exchange(current_, {});
    draw();
    return true;
}

/// A second click on the selected cell fires too, since that is how a row is picked.
bool GadList::pressCell(Cell cell)
{
    // Holding the button on one cell fires once; sliding to another fires for that one too.
    if (state_.test(GadgetState::Held) && cell == current_)
        return false;
    state_.set(GadgetState::Held);
    state_.setTo(GadgetState::On, style_.test(GadgetStyle::Toggle));
    previous_ = std::exchange(current_, cell);
    fire();
    draw();

    for (Gadget* other : linked()) {
        if (auto* list = dynamic_cast<GadList*>(other); list && list != this) {
            // Written directly, so that the linked lists follow without firing.
            list->current_ = list->previous_ = cell;
            list->redraw();
        }
    }
    return true;
}

void GadList::draw()
{
    constexpr Edges ColumnEdges{colour::Ink, colour::Rim, colour::Rim, colour::Rim};
    // By ListLook.
    static constexpr RowLayout Layouts[] = {
        {RaisedEdges, {0, 0}, 0, 0, Alignment::Left},         {SunkenEdges, {1, 1}, 10, 1, Alignment::Left},
        {SunkenEdges, {1, 0}, 10, 2, Alignment::Left},        {ColumnEdges, {0, 1}, 4, 1, Alignment::Left},
        {ColumnEdges, {0, 1}, 1, 1, Alignment::Centred},      {ColumnEdges, {0, 1}, 4, 1, Alignment::Right},
        {ColumnEdges, {0, 1}, 4, 1, Alignment::DecimalPoint},
    };

    Gadget::draw();
    const auto look = static_cast<std::size_t>(look_);
    // The table follows the order of ListLook; BarOnly lies beyond its end and takes the first
    // layout.
    const RowLayout& layout = Layouts[look < std::size(Layouts) ? look : 0];
    GadgetDrawBevel(screenBounds(), layout.edges, background_);
    // Rows advance by rowHeight_, so with 0 the loop in drawRows() would stay on one spot.
    if (itemAt_ && rowHeight_ > 0)
        drawRows(screenBounds(), layout);
}

void GadList::drawRows(Rect box, const RowLayout& layout) const
{
    Rect bar{box.x + layout.inset.x, box.y + layout.inset.y, box.width - 2 * layout.inset.x, rowHeight_};
    const int room = bar.width - 2 * layout.margin;
    // With a box 50 high, rows of 10 and an inset of 1, the bars end at 11, 21, 31 and 41; a fifth
    // would end at 51 and is left out.
    for (int row = 0; bar.bottom() < box.bottom(); ++row, bar.y += rowHeight_) {
        const std::optional<ListItem> item = itemAt_(row, id_);
        if (!item)
            return;
        // For a divider selectedEntry holds a plain colour, not a font entry.
        if (item->normalEntry == ListItem::Divider) {
            DrawRule({bar.x + 1, bar.center().y}, bar.width - 2, static_cast<Colour>(item->selectedEntry));
            continue;
        }
        const bool selected = row + 1 == shownCell().row;
        if (selected)
            DrawBlock(bar, selection_);
        if (look_ == ListLook::BarOnly)
            continue;
        DrawSelectFont(font_);
        const Point at{bar.x + layout.margin + indentOf(item->text, room, layout.alignment), bar.y + layout.textOffset};
        GadgetDrawText(at, room, {font_, selected ? item->selectedEntry : item->normalEntry}, item->text);
    }
}

} // namespace toolkit

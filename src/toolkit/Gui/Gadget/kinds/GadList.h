#pragma once

/// A list, or one column of a table. It holds no texts: it asks its screen for each row as it draws.

#include "toolkit/Gui/Gadget/Gadget.h"
#include "toolkit/Vm/drawing/Colours.h"

#include <functional>
#include <optional>
#include <string>

namespace toolkit {

struct ListItem {
    /// As the normal entry it makes the row a line, whose colour is the selected entry.
    static constexpr int Divider = -1;

    std::string text;
    int normalEntry = scheme::Plain;
    int selectedEntry = scheme::Plain;
};

/// `row` counts from 0 at the top of the gadget. The first row that has no item ends the list.
using ListItemCallback = std::function<std::optional<ListItem>(int row, int listId)>;

class GadList : public Gadget {
public:
    explicit GadList(ListLook look) : look_(look) {}

    bool load(engine::ChunkReader& in) override;
    void draw() override;
    GadgetType type() const override { return GadgetType::List; }

    void setItemCallback(ListItemCallback callback) { itemAt_ = std::move(callback); }
    void setColours(Colour background, Colour selection);

    int visibleRows() const { return rowHeight_ > 0 ? (bounds_.height - 1) / rowHeight_ : 0; }
    /// A cell is a row, or a column in a list that lies on its side. Cells count from 1, and 0 is none.
    int selectedCell() const;
    int cellSize() const { return style_.test(GadgetStyle::ByColumn) ? columnWidth_ : rowHeight_; }
    void setSelectable(bool on, int cell);

private:
    struct Cell {
        int column = 0;
        int row = 0;
        bool operator==(const Cell&) const = default;
    };
    struct RowLayout;

    bool handleInput(const GadgetInput& input, bool inside) override;
    bool pressCell(Cell cell);
    void drawRows(Rect box, const RowLayout& layout) const;
    const Cell& shownCell() const { return looksOn() ? current_ : previous_; }

    ListLook look_;
    ListItemCallback itemAt_;
    int font_ = 0;
    Colour background_ = 0;
    Colour selection_ = 0;
    int columnWidth_ = 0;
    int rowHeight_ = 0;
    Cell current_;
    Cell previous_;
};

} // namespace toolkit

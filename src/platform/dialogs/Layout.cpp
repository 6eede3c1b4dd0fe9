/// Measuring a table and placing its controls. Rows, columns and stacks are all grids: of one row, one column, one
/// cell.

#include "platform/dialogs/Layout.h"

#include "platform/controls/parts/ControlWidget.h"
#include "platform/drawing/TextLines.h"
#include "platform/drawing/Theme.h"

#include <algorithm>

namespace platform {
namespace {

using Kind = ControlSpec::Kind;

constexpr int GapAcross = 8;
constexpr int GroupPadding = 10;
constexpr int GroupTitleRoom = 21;
constexpr int UntitledGroupRoom = 16;

/// The columns of a grid, or its rows.
class Axis {
public:
    Axis(int count, int gap) : tracks_(count), gap_(gap) {}

    /// Of the tracks that are most eager, each gets an equal share of the spare room.
    void ask(int track, int length, int eagerness)
    {
        tracks_[track].length = std::max(tracks_[track].length, length);
        tracks_[track].eagerness = std::max(tracks_[track].eagerness, eagerness);
    }

    // Gives every track the greatest length and eagerness found. The maxima are looked up afresh
    // for each track, but writing them into a track does not change them, so 40, 70 and 50 all
    // become 70.
    void makeEven()
    {
        for (Track& track : tracks_)
            track = {std::ranges::max(tracks_, {}, &Track::length).length,
                     std::ranges::max(tracks_, {}, &Track::eagerness).eagerness};
    }

    // start() of the track past the end counts a gap after each track, so the last gap comes off:
    // lengths 10, 20 and 30 with a gap of 8 give 84 - 8 = 76. Without tracks this would be -8,
    // hence the separate 0.
    int total() const { return tracks_.empty() ? 0 : start(static_cast<int>(tracks_.size())) - gap_; }
    int length(int track) const { return tracks_[track].length; }
    int start(int track) const { return track == 0 ? 0 : start(track - 1) + length(track - 1) + gap_; }

    // Only lengthens. When the room is less than total(), the tracks keep their lengths and run
    // past the area; when no track has an eagerness above 0, the spare room stays empty after the
    // last one.
    void stretchTo(int room)
    {
        const int most = tracks_.empty() ? 0 : std::ranges::max(tracks_, {}, &Track::eagerness).eagerness;
        int spare = std::max(0, room - total());
        auto takers = std::ranges::count(tracks_, most, &Track::eagerness);
        for (Track& track : tracks_)
            if (most > 0 && track.eagerness == most) {
                // Dividing what is left by the takers that are left spends the remainder too: 10
                // pixels among three go out as 3, 3 and 4.
                const int share = static_cast<int>(spare / takers--);
                track.length += share;
                spare -= share;
            }
    }

private:
    struct Track {
        int length = 0;
        int eagerness = 0;
    };

    std::vector<Track> tracks_;
    int gap_;
};

/// Groups side by side take the room that nothing else asks for, so that their edges meet those above and below.
enum Eagerness { Content, Willing, Eager };

bool keepsItsWidth(const ControlSpec& control)
{
    return (control.kind == Kind::Button && control.ownerDrawn) || control.kind == Kind::Picture ||
           (control.kind == Kind::ScrollBar && control.vertical);
}

bool keepsItsHeight(const ControlSpec& control)
{
    switch (control.kind) {
    case Kind::None:
    case Kind::GroupBox: return false;
    case Kind::ListBox: return control.lines == 1;
    case Kind::Edit: return control.lines <= 1;
    case Kind::ScrollBar: return !control.vertical;
    default: return true;
    }
}

/// What of a group's area is left for its items.
Rect insideOf(const ControlSpec& box, Rect area)
{
    if (box.kind != Kind::GroupBox)
        return area;
    const int top = box.text.empty() && box.id == NoId ? UntitledGroupRoom : GroupTitleRoom;
    return Rect::fromEdges(area.x + GroupPadding, area.y + top, area.right() - GroupPadding,
                           area.bottom() - GroupPadding);
}

int newRadioSet()
{
    static int last = 0;
    return ++last;
}

} // namespace

// The measurements of one arrangement. cells and sizes follow the order of items_; a cell's x is
// its column and its y is its row.
struct Layout::Tracks {
    Axis columns;
    Axis rows;
    /// For each item.
    std::vector<Point> cells{};
    std::vector<Size> sizes{};
};

Layout::Tracks Layout::tracks() const
{
    const int count = static_cast<int>(items_.size());
    const bool isRow = arrangement_ == Arrangement::Row;
    const bool isGrid = arrangement_ == Arrangement::Grid;
    const bool isStack = arrangement_ == Arrangement::Stack;
    // At least 1, because an empty row or a grid of 0 columns would otherwise divide by zero
    // below.
    const int across = std::max(1, isRow ? count : isGrid ? columns_ : 1);
    Tracks tracks{{across, gap_.value_or(GapAcross)},
                  {isStack ? 1 : (count + across - 1) / across, gap_.value_or(theme::Gap)}};
    for (int index = 0; index < count; ++index) {
        const Layout& item = items_[index];
        // In a grid of 2 columns the fifth item, index 4, lies at column 0 of row 2, and the row
        // count rounds up to match: (5 + 1) / 2 = 3. A stack puts its items all in one cell, which
        // thus becomes as large as the largest needs.
        const Point cell = isStack ? Point{} : Point{index % across, index / across};
        const Size size = item.measure();
        const Eagerness eagerness = item.grows_ ? Eager : item.control_.kind == Kind::GroupBox ? Willing : Content;
        // The single column of a column or stack takes the whole width. In a row or grid, a group
        // box gets spare width only when no item there grows.
        tracks.columns.ask(cell.x, size.width, isRow || isGrid ? eagerness : Eager);
        // The single row of a row or stack takes the whole height, and in a column the items that
        // grow share it. The rows of a grid do not stretch, even for an item that grows.
        tracks.rows.ask(cell.y, size.height, isRow || isStack || (!isGrid && item.grows_) ? Eager : Content);
        tracks.cells.push_back(cell);
        tracks.sizes.push_back(size);
    }
    if (even_)
        tracks.columns.makeEven();
    return tracks;
}

Size Layout::measure() const
{
    const auto widget = makeControl(control_);
    Size size = widget ? widget->naturalSize() : Size{};
    if (arrangement_ != Arrangement::Single) {
        const Tracks grid = tracks();
        // The inside of an empty area has a negative size, so subtracting it adds the frame: a
        // titled box gives -20 by -31, and the total grows by 20 and 31. Without a group box it is
        // zero.
        const Rect inside = insideOf(control_, {});
        size = {std::max(size.width, grid.columns.total() - inside.width), grid.rows.total() - inside.height};
    }
    return {std::max(size.width, least_.width), std::max(size.height, least_.height)};
}

/// What an arrangement hands down to its items.
struct Layout::Builder {
    Window parent;
    int radioSet = 0;
    bool visible = true;
    bool enabled = true;

    void build(const Layout& layout, Rect area) const
    {
        // A hidden or disabled arrangement hands that down, and an item inside cannot undo it. The
        // parent stays the same, so the controls in a group box are its siblings, not its
        // children.
        const Builder inner{parent, layout.startsRadioSet_ ? newRadioSet() : radioSet,
                            visible && layout.control_.visible, enabled && layout.control_.enabled};
        ControlSpec spec = layout.control_;
        spec.radioSet = inner.radioSet;
        spec.visible = inner.visible;
        spec.enabled = inner.enabled;
        placeControl(parent, makeControl(spec), area);
        if (!layout.items_.empty())
            inner.buildItems(layout, insideOf(spec, area));
    }

    void buildItems(const Layout& layout, Rect area) const
    {
        Tracks grid = layout.tracks();
        grid.columns.stretchTo(area.width);
        grid.rows.stretchTo(area.height);
        for (std::size_t index = 0; index < layout.items_.size(); ++index) {
            const auto [column, row] = grid.cells[index];
            const Rect cell{area.x + grid.columns.start(column), area.y + grid.rows.start(row),
                            grid.columns.length(column), grid.rows.length(row)};
            build(layout.items_[index], placeIn(cell, layout.items_[index], grid.sizes[index], layout.arrangement_));
        }
    }

    static Rect placeIn(Rect cell, const Layout& item, Size size, Arrangement around)
    {
        const bool inRow = around == Arrangement::Row;
        // An alignment left unset means that the item fills its cell in that direction. align_
        // works up and down in a row, and across everywhere else.
        std::optional<Align> across = inRow ? std::nullopt : item.align_;
        std::optional<Align> down = inRow ? item.align_ : std::nullopt;
        if (!across && keepsItsWidth(item.control_) && !item.grows_)
            across = Align::Center;
        // A label sits level with the middle of an edit, but with the top of a list.
        if (!down && keepsItsHeight(item.control_) && around != Arrangement::Column)
            down = cell.height - size.height <= theme::ControlHeight || keepsItsWidth(item.control_) ? Align::Center
                                                                                                     : Align::Start;
        if (across)
            cell = {cell.x + alignedOffset(*across, cell.width - size.width), cell.y, size.width, cell.height};
        if (down)
            cell = {cell.x, cell.y + alignedOffset(*down, cell.height - size.height), cell.width, size.height};
        return cell;
    }
};

void Layout::build(Window parent, Rect area) const
{
    // Radio buttons outside a set of their own share this one, and its fresh number keeps them
    // apart from those of other layouts.
    Builder{parent, newRadioSet()}.build(*this, area);
}

Control createControl(Window parent, const Layout& control, Rect bounds)
{
    // Only the control's spec is used. The layout's least size, alignment and items have no effect
    // here, and bounds alone gives the place.
    return placeControl(parent, makeControl(control.control()), bounds);
}

} // namespace platform

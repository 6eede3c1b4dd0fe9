#pragma once

/// A dialog's controls, declared as rows and columns. Each control takes the room that its text needs, so a table gives
/// sizes only where the content is not known yet:
///
///     column({
///         grid(2, {label("&Name:"), edit(NameId).width(200),
///                  label("&Team:"), dropList(TeamId).sorted()}),
///         group("Surface", {radio(GrassId, "&Grass"), radio(TurfId, "&Turf")}),
///         okCancel(),
///     })
///
/// Tab follows the order of the table. "&" marks a mnemonic; a label's leads to the next control. Sizes are pixels.

#include "platform/controls/ControlSpec.h"
#include "platform/controls/Controls.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A control, or an arrangement of further layouts.
class Layout {
public:
    enum class Arrangement { Single, Row, Column, Grid, Stack };

    /// An empty cell.
    Layout() = default;
    explicit Layout(ControlSpec control);
    Layout(Arrangement arrangement, std::vector<Layout> items, int columns = 0, ControlSpec box = {});

    // Room

    /// At least this much.
    Layout width(int pixels) &&;
    Layout height(int pixels) &&;
    Layout size(int width, int height) &&;
    /// Takes a share of the spare room along its row or column; in a grid, its column takes the spare width.
    Layout grow() &&;
    /// Where it lies across its row or column, or in its cell, instead of filling that.
    Layout align(Align where) &&;
    /// Between the items of an arrangement.
    Layout gap(int pixels) &&;
    /// The items of a row, or the columns of a grid, are all of one width.
    Layout even() &&;
    /// The radio buttons inside are a set of their own. Those of a group are one already.
    Layout radioSet() &&;

    // Any control

    /// It keeps its room.
    Layout hidden() &&;
    Layout disabled() &&;
    /// Tab passes it by, and it never gets the first focus.
    Layout noTabStop() &&;
    Layout toolTip(std::string_view text) &&;
    Layout font(const Font& font) &&;
    Layout bold() &&;

    // Some controls

    /// The text of a label or an edit.
    Layout textAlign(Align where) &&;
    /// A label breaks its text into lines of this width.
    Layout wrap(int width) &&;
    /// A label or a picture lies in a box, as a value that is shown.
    Layout boxed() &&;
    /// The lines that a list box, label or edit shows. An edit of more than one wraps and scrolls.
    Layout lines(int count) &&;
    Layout readOnly() &&;
    Layout limit(int characters) &&;
    Layout sorted() &&;
    /// A list's first items. It is made wide enough for them.
    Layout choices(std::vector<std::string> texts) &&;
    /// A list box has a scroll bar along its bottom too.
    Layout scrollsAcross() &&;
    /// The parent draws a button, or a list's items, on `msg::DrawItem`.
    Layout ownerDrawn(int itemHeight = 0) &&;
    Layout range(int minimum, int maximum, int page = 1) &&;
    /// A scroll bar stands upright. A short one shows only its two arrows.
    Layout vertical() &&;
    /// A scroll bar's upper or left arrow raises the position.
    Layout reversed() &&;

    /// The room that it needs.
    Size measure() const;
    /// Makes the controls, as children of `parent`, filling `area`.
    void build(Window parent, Rect area) const;

    const ControlSpec& control() const { return control_; }

private:
    struct Builder;
    struct Tracks;
    Tracks tracks() const;

    Arrangement arrangement_ = Arrangement::Single;
    ControlSpec control_;
    std::vector<Layout> items_;
    int columns_ = 0;
    Size least_;
    std::optional<int> gap_;
    std::optional<Align> align_;
    bool grows_ = false;
    bool even_ = false;
    bool startsRadioSet_ = false;
};

namespace layout {

Layout label(std::string_view text);
Layout label(int id, std::string_view text = {});
Layout button(int id, std::string_view text);
/// The one that Enter presses.
Layout defaultButton(int id, std::string_view text);
Layout ownerDrawnButton(int id, Size size);
Layout checkBox(int id, std::string_view text);
Layout radio(int id, std::string_view text);
Layout edit(int id, std::string_view text = {});
Layout listBox(int id);
Layout dropList(int id);
Layout scrollBar(int id);
Layout trackBar(int id);
/// Empty until `Picture::setImage`; what the dialog paints there shows through.
Layout picture(int id, Size size);
Layout picture(const Image& image);

Layout row(std::vector<Layout> items);
Layout column(std::vector<Layout> items);
/// Filled row by row; `{}` leaves a cell empty.
Layout grid(int columns, std::vector<Layout> cells);
/// The items share one place, and the program shows one at a time.
Layout stack(std::vector<Layout> items);
/// A column in a titled box.
Layout group(std::string_view title, std::vector<Layout> items);
Layout group(int id, std::string_view title, std::vector<Layout> items);
Layout space(int pixels);
/// Room that grows.
Layout spring();
/// Buttons of one width, at the right.
Layout buttonRow(std::vector<Layout> buttons);
Layout okCancel();

} // namespace layout

/// One control in any window, placed by hand: `createControl(screen, ownerDrawnButton(201, size), bounds)`.
Control createControl(Window parent, const Layout& control, Rect bounds);

} // namespace platform

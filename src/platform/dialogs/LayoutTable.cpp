/// The words in which a dialog's table is written.

#include "platform/dialogs/Layout.h"

#include "platform/drawing/Theme.h"

namespace platform {

using Kind = ControlSpec::Kind;

Layout::Layout(ControlSpec control) : control_(std::move(control)) {}

// startsRadioSet_ reads control_ and not box, which has been moved from by then. Members are
// initialised in the order of their declaration, and control_ comes earlier.
Layout::Layout(Arrangement arrangement, std::vector<Layout> items, int columns, ControlSpec box)
    : arrangement_(arrangement), control_(std::move(box)), items_(std::move(items)), columns_(columns),
      startsRadioSet_(control_.kind == Kind::GroupBox)
{
}

// The control's spec gets the width as well as least_, which holds measure() to it whatever the
// control's natural size. Like the other words of this kind, it works on a temporary and hands it
// on by move, so a named layout needs std::move first.
Layout Layout::width(int pixels) &&
{
    least_.width = control_.leastWidth = pixels;
    return std::move(*this);
}

Layout Layout::height(int pixels) &&
{
    least_.height = pixels;
    return std::move(*this);
}

// Replaces both least sizes, so a width() or height() earlier in the chain is lost.
Layout Layout::size(int width, int height) &&
{
    least_ = {width, height};
    control_.leastWidth = width;
    return std::move(*this);
}

// Outranks the claim of a group box to the spare width. It also lets a picture or an owner-drawn
// button fill the width of its cell instead of being centred at its own.
Layout Layout::grow() &&
{
    grows_ = true;
    return std::move(*this);
}

// In a row this is up or down, elsewhere left or right. The other direction keeps the default that
// placeIn() picks.
Layout Layout::align(Align where) &&
{
    align_ = where;
    return std::move(*this);
}

// Zero counts as a gap; only a layout that was given none falls back on the defaults. The one
// value serves between columns and between rows alike.
Layout Layout::gap(int pixels) &&
{
    gap_ = pixels;
    return std::move(*this);
}

// Eagerness is evened along with length, so one item that grows makes all the columns share the
// spare width.
Layout Layout::even() &&
{
    even_ = true;
    return std::move(*this);
}

// Only a mark. The set's number is drawn during build(), so a layout built twice gets two separate
// sets.
Layout Layout::radioSet() &&
{
    startsRadioSet_ = true;
    return std::move(*this);
}

Layout Layout::hidden() &&
{
    control_.visible = false;
    return std::move(*this);
}

Layout Layout::disabled() &&
{
    control_.enabled = false;
    return std::move(*this);
}

// Unlike hidden() and disabled(), this is not handed down to the items of an arrangement.
Layout Layout::noTabStop() &&
{
    control_.tabStop = false;
    return std::move(*this);
}

Layout Layout::toolTip(std::string_view text) &&
{
    control_.toolTip = text;
    return std::move(*this);
}

Layout Layout::font(const Font& font) &&
{
    control_.font = font;
    return std::move(*this);
}

Layout Layout::bold() &&
{
    control_.font = Font::bold();
    return std::move(*this);
}

Layout Layout::textAlign(Align where) &&
{
    control_.textAlign = where;
    return std::move(*this);
}

Layout Layout::wrap(int width) &&
{
    control_.wrapWidth = width;
    return std::move(*this);
}

Layout Layout::boxed() &&
{
    control_.boxed = true;
    return std::move(*this);
}

// This also decides stretching: in a row, an edit of 2 or more lines fills the height by default,
// while one of 0 or 1 keeps its own.
Layout Layout::lines(int count) &&
{
    control_.lines = count;
    return std::move(*this);
}

Layout Layout::readOnly() &&
{
    control_.readOnly = true;
    return std::move(*this);
}

Layout Layout::limit(int characters) &&
{
    control_.limit = characters;
    return std::move(*this);
}

Layout Layout::sorted() &&
{
    control_.sorted = true;
    return std::move(*this);
}

Layout Layout::choices(std::vector<std::string> texts) &&
{
    control_.choices = std::move(texts);
    return std::move(*this);
}

Layout Layout::scrollsAcross() &&
{
    control_.scrollsAcross = true;
    return std::move(*this);
}

Layout Layout::ownerDrawn(int itemHeight) &&
{
    control_.ownerDrawn = true;
    control_.itemHeight = itemHeight;
    return std::move(*this);
}

Layout Layout::range(int minimum, int maximum, int page) &&
{
    control_.minimum = minimum;
    control_.maximum = maximum;
    control_.page = page;
    return std::move(*this);
}

// Also swaps the side that is fixed: an upright scroll bar keeps its width and may fill the
// height, a level one the reverse.
Layout Layout::vertical() &&
{
    control_.vertical = true;
    return std::move(*this);
}

Layout Layout::reversed() &&
{
    control_.reversed = true;
    return std::move(*this);
}

namespace layout {
namespace {

using Arrangement = Layout::Arrangement;

Layout control(Kind kind, int id, std::string_view text = {})
{
    return Layout({.kind = kind, .id = id, .text = std::string(text)});
}

} // namespace

Layout label(std::string_view text)
{
    return label(NoId, text);
}

Layout label(int id, std::string_view text)
{
    return control(Kind::Label, id, text);
}

Layout button(int id, std::string_view text)
{
    return control(Kind::Button, id, text);
}

Layout defaultButton(int id, std::string_view text)
{
    return Layout({.kind = Kind::Button, .id = id, .text = std::string(text), .isDefault = true});
}

Layout ownerDrawnButton(int id, Size size)
{
    return control(Kind::Button, id).ownerDrawn().size(size.width, size.height);
}

Layout checkBox(int id, std::string_view text)
{
    return control(Kind::CheckBox, id, text);
}

Layout radio(int id, std::string_view text)
{
    return control(Kind::Radio, id, text);
}

Layout edit(int id, std::string_view text)
{
    return control(Kind::Edit, id, text);
}

Layout listBox(int id)
{
    return control(Kind::ListBox, id);
}

Layout dropList(int id)
{
    return control(Kind::DropList, id);
}

Layout scrollBar(int id)
{
    return control(Kind::ScrollBar, id);
}

Layout trackBar(int id)
{
    return control(Kind::TrackBar, id);
}

Layout picture(int id, Size size)
{
    return control(Kind::Picture, id).size(size.width, size.height);
}

Layout picture(const Image& image)
{
    return Layout({.kind = Kind::Picture, .image = image});
}

Layout row(std::vector<Layout> items)
{
    return {Arrangement::Row, std::move(items)};
}

Layout column(std::vector<Layout> items)
{
    return {Arrangement::Column, std::move(items)};
}

// A count below 1 is laid out as one column.
Layout grid(int columns, std::vector<Layout> cells)
{
    return {Arrangement::Grid, std::move(cells), columns};
}

Layout stack(std::vector<Layout> items)
{
    return {Arrangement::Stack, std::move(items)};
}

Layout group(std::string_view title, std::vector<Layout> items)
{
    return group(NoId, title, std::move(items));
}

Layout group(int id, std::string_view title, std::vector<Layout> items)
{
    return {Arrangement::Column, std::move(items), 0, {.kind = Kind::GroupBox, .id = id, .text = std::string(title)}};
}

// Sized both ways, so the same word parts the items of a row or of a column.
Layout space(int pixels)
{
    return Layout().size(pixels, pixels);
}

Layout spring()
{
    return Layout().grow();
}

// The spring takes all the spare width and so pushes the buttons right, and gap(0) adds nothing
// between the two. Align::End means the bottom here, since the outer row aligns up and down;
// height beyond what the buttons need is left above them.
Layout buttonRow(std::vector<Layout> buttons)
{
    return row({spring(), row(std::move(buttons)).even().align(Align::End)})
        .gap(0)
        .height(theme::ControlHeight + theme::Gap);
}

Layout okCancel()
{
    return buttonRow({defaultButton(OkId, "OK"), button(CancelId, "Cancel")});
}

} // namespace layout
} // namespace platform

/*
 * Turns specs into widgets and widgets into windows, and carries out the calls made on the control
 * handles. A handle keeps no state of its control: each call here looks up the window's widget by
 * class and passes the request on, mostly through `tell` for changes and `ask` for questions. When
 * the window has no widget of that class, a change does nothing and a question gives a default
 * answer.
 */
#include "platform/controls/Controls.h"

#include "platform/Text.h"
#include "platform/controls/EditBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/parts/ButtonWidget.h"
#include "platform/controls/parts/ControlKinds.h"
#include "platform/controls/parts/SliderWidget.h"
#include "platform/windows/Desktop.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// Calls a member of the window's widget if that is of the member's class.
template <class Kind, class... Parameters, class... Arguments>
void tell(Window window, void (Kind::*member)(Parameters...), Arguments&&... arguments)
{
    if (const auto widget = widgetOf<Kind>(window))
        ((*widget).*member)(std::forward<Arguments>(arguments)...);
}

// Without an `otherwise`, a missing widget gives the empty value of the result's type: false for
// `isChecked`, 0 for `count` or `position`.
template <class Kind, class Result>
Result ask(Window window, Result (Kind::*member)() const, Result otherwise = {})
{
    const auto widget = widgetOf<Kind>(window);
    return widget ? ((*widget).*member)() : otherwise;
}

// Gives a copy, so the caller's text outlives later changes to the list. A window that is no list,
// or an index that it does not hold, gives a default item, which lets `selectedText` and
// `selectedData` work with nothing selected.
ListWidget::Item itemOf(Window window, int index)
{
    const auto list = widgetOf<ListWidget>(window);
    return list && list->holds(index) ? list->items()[index] : ListWidget::Item{};
}

// Goes through the items from index 0, so of several that match the first wins. The list is tested
// in the loop's condition: without one the loop never runs and the answer is `NoItem`.
int findItem(Window window, const std::function<bool(const ListWidget::Item&)>& isWanted)
{
    const auto list = widgetOf<ListWidget>(window);
    for (int index = 0; list && index < list->count(); ++index)
        if (isWanted(list->items()[index]))
            return index;
    return List::NoItem;
}

} // namespace

// Null for `None`, which `placeControl` turns into an empty handle. There is no default case, so a
// compiler that checks switches can point out a kind that is added to the enum but not here.
std::shared_ptr<ControlWidget> makeControl(const ControlSpec& spec)
{
    using Kind = ControlSpec::Kind;
    switch (spec.kind) {
    case Kind::Label: return makeLabel(spec);
    case Kind::Button: return makePushButton(spec);
    case Kind::CheckBox: return makeCheckBox(spec);
    case Kind::Radio: return makeRadioButton(spec);
    case Kind::GroupBox: return makeGroupBox(spec);
    case Kind::Picture: return std::make_shared<PictureBox>(spec);
    case Kind::Edit: return std::make_shared<EditBox>(spec);
    case Kind::ListBox: return std::make_shared<ListBox>(spec);
    case Kind::DropList: return makeDropList(spec);
    case Kind::ScrollBar: return makeScrollBar(spec);
    case Kind::TrackBar: return makeTrackBar(spec);
    case Kind::None: break;
    }
    return nullptr;
}

Control placeControl(Window parent, std::shared_ptr<ControlWidget> widget, Rect bounds)
{
    if (!widget)
        return {};
    // Read before the widget is moved into its window, because `widget` can't be used after that.
    const ControlSpec& spec = widget->spec();
    const Control control(
        createWidgetWindow({"Control", spec.text, Style::Child, bounds, parent, spec.id}, std::move(widget), {}));
    control.setToolTip(spec.toolTip);
    control.setEnabled(spec.enabled);
    control.setVisible(spec.visible);
    return control;
}

void Control::setFont(const Font& font) const
{
    tell(*this, &ControlWidget::setFont, font);
}

Font Control::font() const
{
    const auto widget = widgetOf<ControlWidget>(*this);
    return widget ? widget->font() : Font();
}

bool Button::isChecked() const
{
    return ask(*this, &ButtonWidget::isChecked);
}

void Button::setChecked(bool checked) const
{
    tell(*this, &ButtonWidget::setChecked, checked);
}

void Button::click() const
{
    tell(*this, &ButtonWidget::click);
}

void Edit::setLimit(int characters) const
{
    tell(*this, &EditBox::setLimit, characters);
}

void Edit::setReadOnly(bool readOnly) const
{
    tell(*this, &EditBox::setReadOnly, readOnly);
}

void Edit::selectAll() const
{
    tell(*this, &EditBox::selectAll);
}

// Does not go through `tell` or `ask`, as it both changes the list and needs the index that comes
// back.
int List::add(std::string_view text, ItemData data) const
{
    const auto list = widgetOf<ListWidget>(*this);
    return list ? list->add({std::string(text), data}) : NoItem;
}

void List::insert(int index, std::string_view text, ItemData data) const
{
    tell(*this, &ListWidget::insert, index, ListWidget::Item{std::string(text), data});
}

void List::remove(int index) const
{
    tell(*this, &ListWidget::remove, index);
}

void List::clear() const
{
    tell(*this, &ListWidget::clear);
}

int List::count() const
{
    return ask(*this, &ListWidget::count);
}

std::string List::itemText(int index) const
{
    return itemOf(*this, index).text;
}

ItemData List::itemData(int index) const
{
    return itemOf(*this, index).data;
}

void List::setItemData(int index, ItemData data) const
{
    tell(*this, &ListWidget::setItemData, index, data);
}

int List::find(std::string_view text) const
{
    return findItem(*this, [&](const auto& item) { return equalIgnoringCase(item.text, text); });
}

// Each text is cut to the prefix's length and then compared whole: for "ab", "Abbey" is cut to
// "Ab" and matches. A shorter text such as "a" stays as it is and fails on its length, and an
// empty prefix matches the first item.
int List::findPrefix(std::string_view prefix) const
{
    return findItem(*this,
                    [&](const auto& item) { return equalIgnoringCase(item.text.substr(0, prefix.size()), prefix); });
}

int List::findData(ItemData data) const
{
    return findItem(*this, [&](const auto& item) { return item.data == data; });
}

// `NoItem` is given explicitly, since the usual default of 0 would name the first item.
int List::selection() const
{
    return ask(*this, &ListWidget::selection, NoItem);
}

void List::select(int index) const
{
    tell(*this, &ListWidget::select, index);
}

void List::setTabStops(std::span<const int> pixels) const
{
    tell(*this, &ListWidget::setTabStops, pixels);
}

int List::itemHeight() const
{
    return ask(*this, &ListWidget::itemHeight);
}

void List::setItemHeight(int pixels) const
{
    tell(*this, &ListWidget::setItemHeight, pixels);
}

// This and `setTopIndex` look for a `ListBox`, not a `ListWidget` as the other calls do. A closed
// or open drop list is not one, so it answers 0 and ignores the setter.
int List::topIndex() const
{
    return ask(*this, &ListBox::topIndex);
}

void List::setTopIndex(int index) const
{
    tell(*this, &ListBox::setTopIndex, index);
}

void Slider::setRange(int minimum, int maximum, int page) const
{
    tell(*this, &SliderWidget::setRange, minimum, maximum, page);
}

int Slider::position() const
{
    return ask(*this, &SliderWidget::position);
}

void Slider::setPosition(int position) const
{
    tell(*this, &SliderWidget::setPosition, position);
}

void Picture::setImage(const Image& image) const
{
    tell(*this, &PictureBox::setImage, image);
}

} // namespace platform

/*
 * Shows the chosen item in a field and, while open, all the items in a popup list. The drop list
 * owns the items and the selection; `drop` fills a new `DroppedList` with copies and gives it the
 * mouse, while `handle` passes on the keys that don't open or close it. Moving through the popup
 * changes only the popup's selection. `close` destroys the popup and hands the index it was given
 * to `choose`, with `NoItem` standing for no choice.
 */
#include "platform/controls/ListBox.h"
#include "platform/controls/parts/ControlKinds.h"
#include "platform/drawing/Theme.h"
#include "platform/windows/Desktop.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr int ArrowWidth = 20;
constexpr int EmptyWidth = 100;
constexpr int MostLinesDropped = 14;

/// The list that falls from a drop list. It holds the mouse until it is done; the keys stay with the drop list.
class DroppedList : public ListBox {
public:
    DroppedList(const ControlSpec& spec, std::function<void(int)> onDone) : ListBox(spec), onDone_(std::move(onDone)) {}

    bool handle(const Message& message) override
    {
        // Capturing again after a scroll keeps the mouse with the popup, which must hear of
        // presses outside its area to know when to close.
        if (scroll(message)) {
            window().captureMouse();
            return true;
        }
        return message.match([&](const msg::MouseMove& mouse) { pointAt(itemAt(mouse.at)); },
                             [&](const msg::MouseDown& mouse) {
                                 if (!area().contains(mouse.at))
                                     onDone_(List::NoItem);
                             },
                             [&](const msg::MouseUp& mouse) {
                                 // The choice is made on release, so the player can also drag to
                                 // an item and let go there. A release over no item leaves the
                                 // list open.
                                 if (holds(itemAt(mouse.at)))
                                     onDone_(itemAt(mouse.at));
                             },
                             [&](const msg::AppActivate&) { onDone_(List::NoItem); }) ||
               ListBox::handle(message);
    }

private:
    void pointAt(int index)
    {
        // Selecting an index that names no item would clear the selection, so the last item
        // pointed at stays marked when the mouse moves off.
        if (holds(index))
            select(index);
    }

    // Destroys the popup that calls it, so a handler must do nothing with the popup afterwards.
    std::function<void(int)> onDone_;
};

class DropList : public ListWidget {
public:
    using ListWidget::ListWidget;

    Size naturalSize() const override
    {
        // The 2 here and the 2 in `textArea` leave the text 4 pixels to spare: a widest item of 60
        // gets a text area of 64.
        return {count() > 0 ? widestItem() + theme::TextInset + ArrowWidth + 2 : widthOr(EmptyWidth),
                std::max(theme::ControlHeight, itemHeight())};
    }

    bool cutsOffText() const override { return holds(selection()) && widthOf(items()[selection()]) > textArea().width; }

    bool wantsKey(const KeyEvent& key) const override
    {
        // While the list is open, Enter and Escape must come here to close it. Tab is left alone;
        // when it moves the focus away, `FocusLost` closes the list.
        return ListWidget::wantsKey(key) || (dropped_.exists() && key.key != Key::Tab);
    }

    bool handle(const Message& message) override
    {
        if (message.is<msg::FocusLost>())
            close(List::NoItem);
        // Comes before the keys are passed on, or the popup would get the Enter or Escape that
        // should close it.
        if (const auto* key = message.as<msg::KeyDown>(); key && opensOrCloses(*key))
            return true;
        if (dropped_.exists() && message.is<msg::KeyDown, msg::Character>())
            return dropped_.send(message.event);
        return message.match(
                   [&](const msg::MouseDown& mouse) {
                       // The focus comes first because `drop` refuses to open without it.
                       window().focus();
                       if (mouse.button == MouseButton::Left)
                           drop();
                   },
                   [&](const msg::MouseWheel& wheel) { choose(selection() + (wheel.notches > 0 ? -1 : 1)); }) ||
               ListWidget::handle(message);
    }

    void draw(const Canvas& canvas) const override
    {
        drawField(canvas);
        if (isHovered())
            canvas.fillRounded(area(), theme::CornerRadius, theme::Hover);
        if (holds(selection()))
            drawItemText(canvas.clipped(textArea()), items()[selection()], textArea(), textStyle().color);
        drawChevron(canvas, {area().width - ArrowWidth, 0, ArrowWidth, area().height}, Direction::Down,
                    isEnabled() ? theme::Selection : theme::DisabledText);
        drawFieldBorder(canvas);
    }

private:
    int pageLength() const override { return MostLinesDropped; }
    Rect textArea() const { return Rect::fromEdges(theme::TextInset, 0, area().width - ArrowWidth + 2, area().height); }

    void itemsChanged() override
    {
        // The popup holds copies, so after a change its indices could name other items.
        close(List::NoItem);
        redraw();
    }

    bool opensOrCloses(const KeyEvent& key)
    {
        const bool toggles = key.key == Key::F4 || key.key == Key::Space || (key.modifiers.alt && isArrow(key.key));
        if (!dropped_.exists()) {
            if (toggles)
                drop();
            return toggles;
        }
        if (!toggles && key.key != Key::Enter && key.key != Key::Escape)
            return false;
        close(key.key == Key::Escape ? List::NoItem : List(dropped_).selection());
        return true;
    }

    /// Under the control, or over it when the screen ends too soon.
    Rect placeFor(Size size) const
    {
        // On a screen 600 high, a field from 500 to 524 with a list of 200 would end at 724, so
        // the list goes above and starts at 300.
        const Rect own = window().screenBounds();
        const bool fitsBelow = own.bottom() + size.height <= ScreenSize.height;
        return {own.x, fitsBelow ? own.bottom() : own.y - size.height, std::max(own.width, size.width), size.height};
    }

    void drop()
    {
        if (count() == 0 || !hasFocus())
            return;
        // `sorted` stays false, so the popup keeps this list's order and an index means the same
        // in both.
        const ControlSpec spec{
            .kind = ControlSpec::Kind::ListBox, .font = font(), .lines = std::min(count(), MostLinesDropped)};
        const auto list = std::make_shared<DroppedList>(spec, [this](int index) { close(index); });
        list->setTabStops(tabStops());
        for (const Item& item : items())
            list->add(item);
        dropped_ = createPopup("DroppedList", window(), placeFor(list->naturalSize()), list);
        // Goes to the top first; `select` then scrolls the chosen item into view.
        list->setTopIndex(0);
        list->select(selection());
        dropped_.captureMouse();
    }

    void close(int chosen)
    {
        // The parent may answer the choice by destroying the dialog.
        const Record keepAlive = recordOf(window());
        // `dropped_` is emptied before the popup is destroyed, so a `close` that is set off by the
        // destruction finds nothing left to destroy.
        std::exchange(dropped_, {}).destroy();
        choose(chosen);
    }

    Window dropped_;
};

} // namespace

std::shared_ptr<ControlWidget> makeDropList(const ControlSpec& spec)
{
    return std::make_shared<DropList>(spec);
}

} // namespace platform

/// A window's life, its family, and the way of a message through it.

#include "platform/windows/Window.h"

#include "platform/Text.h"
#include "platform/windows/Compositor.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/Frame.h"
#include "platform/windows/InputQueue.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// A copy of a field of the window's record, or an empty value for a dead window.
template <class Field>
Field fieldOf(Window window, Field WindowRecord::*field)
{
    const Record record = recordOf(window);
    return record ? (*record).*field : Field{};
}

// Enters a new record in the desktop's map and in its sibling list, but sends nothing, so that the
// callers can complete it before `announce`. Null when the named parent is dead or being
// destroyed, or when a child has no parent.
Record addRecord(const WindowSpec& spec)
{
    const Record parent = recordOf(spec.parent);
    const bool isChild = has(spec.style, Style::Child);
    if ((spec.parent || isChild) && (!parent || parent->dying))
        return nullptr;

    auto record = std::make_shared<WindowRecord>();
    record->self = Window(++desktop().lastHandle);
    (isChild ? record->parent : record->owner) = spec.parent;
    record->className = spec.className;
    record->id = spec.id;
    record->style = spec.style;
    record->text = spec.title;
    record->procedure = spec.procedure;
    record->background = Black;
    const bool isDesktop = has(spec.style, Style::Desktop);
    // The desktop ignores the bounds it is given and fills the screen.
    record->bounds = record->normalBounds = isDesktop ? Rect::of(ScreenSize) : spec.bounds;

    desktop().records[record->self.handle()] = record;
    auto& siblings = siblingsOf(*record);
    // The desktop goes to the bottom of its siblings, other windows to the top.
    siblings.insert(isDesktop ? siblings.begin() : siblings.end(), record->self);
    return record;
}

// Sends the first messages, so the procedure, widget and colours must be in the record by now.
Window announce(const Record& record)
{
    const Window window = record->self;
    if (has(record->style, Style::Desktop))
        dressHostWindow();
    window.invalidate(Erase::Yes);
    window.send(msg::Create{});
    window.send(msg::Resized{window.clientSize()});
    window.send(msg::PositionChanged{.moved = true, .sized = true});
    // A procedure may already have shown the window while it handled the messages above.
    if (has(record->style, Style::Visible) && !record->shown)
        window.show();
    // Any of those messages may have led to the window's destruction, and the caller then gets
    // null.
    return window.exists() ? window : Window();
}

void obey(Window window, SystemAction action)
{
    switch (action) {
    case SystemAction::Close: window.send(msg::Close{}); break;
    case SystemAction::Minimize: window.show(ShowState::Minimized); break;
    case SystemAction::Maximize: window.show(ShowState::Maximized); break;
    case SystemAction::Restore: window.show(ShowState::Normal); break;
    case SystemAction::Move:
    case SystemAction::Size: break;
    }
}

/// Alt+F4 is the host's own way to close its window.
bool asksToClose(const msg::KeyDown& key)
{
    // Repeats are ignored, so holding the keys down asks only once.
    return key.key == Key::F4 && key.modifiers.alt && !key.repeat;
}

// Reached when no filter, procedure or widget has taken the message. Wheel and help messages climb
// by a new `send` to the parent, whose own filters and procedure see them in turn; at a top-level
// window the parent is null and the climb ends.
void handleByDefault(const Message& message)
{
    const Window window = message.window;
    message.match([&](const msg::Close&) { window.destroy(); },
                  [&](const msg::KeyDown& key) {
                      // Queued as input of the host window, instead of closing the window that
                      // happened to get the key.
                      if (asksToClose(key))
                          queueHostInput(HostInput::Close);
                  },
                  [&](const msg::SystemCommand& command) { obey(window, command.action); },
                  [&](const msg::MouseWheel& wheel) { window.parent().send(wheel); },
                  [&](const msg::Help& help) { window.parent().send(help); });
}

} // namespace

Window Window::create(const WindowSpec& spec)
{
    const auto registered = desktop().classes.find(lowerCase(spec.className));
    const bool hasClass = registered != desktop().classes.end();
    // A procedure in the spec is enough without a registered class; the record then keeps the
    // black background from `addRecord`.
    const Record record = hasClass || spec.procedure ? addRecord(spec) : nullptr;
    if (!record)
        return {};
    if (hasClass) {
        const WindowClass& shared = registered->second;
        // The spec's own procedure wins over that of the class.
        if (!record->procedure)
            record->procedure = shared.procedure;
        record->background = shared.background;
        record->cursor = shared.cursor;
        record->icon = shared.icon;
    }
    return announce(record);
}

// Needs neither a registered class nor a procedure, since the widget handles the messages. Without
// a background the window is transparent and takes over its parent's.
Window createWidgetWindow(const WindowSpec& spec, std::shared_ptr<Widget> widget, std::optional<Color> background)
{
    const Record record = addRecord(spec);
    if (!record)
        return {};
    record->transparent = !background;
    record->background = background ? background : fieldOf(record->parent, &WindowRecord::background);
    if (record->parent)
        record->cursor = fieldOf(record->parent, &WindowRecord::cursor);
    // Attached before `announce`, so that the widget knows its window when `msg::Create` reaches
    // it.
    widget->attach(record->self);
    record->widget = std::move(widget);
    return announce(record);
}

Window createPopup(std::string_view className, Window owner, Rect bounds, std::shared_ptr<Widget> widget)
{
    const Window window = createWidgetWindow(
        {.className = std::string(className), .bounds = keptOnScreen(bounds), .parent = owner}, std::move(widget), {});
    // The window was made without `Style::Visible`, so it is still hidden here unless a procedure
    // has shown it, and the mark is set before it appears.
    if (const Record record = recordOf(window))
        record->popup = true;
    // Unlike `show`, this does not activate the popup.
    window.setVisible(true);
    return window;
}

void Window::destroy() const
{
    // The handle may live in an object that one of the procedures clears or deletes.
    const Window window = *this;
    // Holding the record keeps it alive to the end, whatever the procedures below do.
    const Record record = recordOf(window);
    if (!record || record->dying)
        return;
    // Set before any message goes out: a procedure that calls `destroy` again returns at once, and
    // `addRecord` refuses new children and owned windows.
    record->dying = true;
    // The place where it lay is damaged only when it has left, since the procedures that hear of its going may have
    // the screen shown meanwhile, as a button does that takes the focus back.
    const std::optional<Rect> place =
        window.isVisible() ? std::optional(withShadow(window.screenBounds())) : std::nullopt;
    record->parent.send(msg::ChildDestroyed{window, record->id});
    // `topLevel` returns a copy, so the list can shrink while the owned windows are destroyed.
    for (const Window other : topLevel())
        if (other.owner() == window)
            other.destroy();
    withdraw(window);
    window.send(msg::Destroy{});
    for (const Window child : window.children())
        child.destroy();
    window.send(msg::Destroyed{});
    std::erase(siblingsOf(*record), window);
    if (place)
        damageScreen(*place);
    // The record goes last, so the handle still answers queries while `msg::Destroy` and
    // `msg::Destroyed` are handled.
    desktop().records.erase(window.handle());
}

bool Window::exists() const
{
    return desktop().records.contains(handle_);
}

Window Window::parent() const
{
    return fieldOf(*this, &WindowRecord::parent);
}

Window Window::owner() const
{
    return fieldOf(*this, &WindowRecord::owner);
}

Window Window::root() const
{
    if (const Window above = parent())
        return above.root();
    return exists() ? *this : Window();
}

Window Window::child(int id) const
{
    // Looks at direct children only; if two share the id, the lower one is found.
    if (const Record record = recordOf(*this))
        for (const Window child : record->children)
            if (child.id() == id)
                return child;
    return {};
}

std::vector<Window> Window::children() const
{
    return fieldOf(*this, &WindowRecord::children);
}

std::vector<Window> Window::descendants() const
{
    std::vector<Window> all;
    for (const Window child : children()) {
        // Each child is followed at once by its own descendants, which keeps the order from bottom
        // to top.
        all.push_back(child);
        std::ranges::copy(child.descendants(), std::back_inserter(all));
    }
    return all;
}

bool Window::contains(Window other) const
{
    // Climbs from `other` through its parents until it meets this window. Past the top-level
    // window the handle is null, `exists` fails and the answer is false.
    return other.exists() && (other == *this || contains(other.parent()));
}

int Window::id() const
{
    return fieldOf(*this, &WindowRecord::id);
}

std::string Window::className() const
{
    return fieldOf(*this, &WindowRecord::className);
}

Style Window::style() const
{
    return fieldOf(*this, &WindowRecord::style);
}

std::vector<Window> Window::topLevel()
{
    return desktop().topLevel;
}

Window Window::find(std::string_view className, std::string_view title)
{
    Window topmost;
    const auto consider = [&](Window window) {
        if (equalIgnoringCase(window.className(), className) && (title.empty() || window.text() == title))
            topmost = window;
    };
    for (const Window root : desktop().topLevel) {
        consider(root);
        std::ranges::for_each(root.descendants(), consider);
    }
    return topmost;
}

std::string Window::text() const
{
    return fieldOf(*this, &WindowRecord::text);
}

void Window::setText(std::string_view text) const
{
    const Record record = recordOf(*this);
    // The same text again causes neither a redraw nor a call of `textReplaced`.
    if (!record || record->text == text)
        return;
    record->text = text;
    if (record->widget)
        record->widget->textReplaced();
    if (has(record->style, Style::Desktop))
        dressHostWindow();
    damageFrame(*this);
}

void Window::setIcon(const Image& icon) const
{
    if (const Record record = recordOf(*this)) {
        record->icon = icon;
        if (has(record->style, Style::Desktop))
            dressHostWindow();
        damageFrame(*this);
    }
}

Cursor Window::setCursor(Cursor cursor) const
{
    const Record record = recordOf(*this);
    if (!record)
        return Cursor::None;
    // With the mouse already over the window the new shape shows at once, without waiting for a
    // move. `None` is stored but leaves the shown pointer alone.
    if (cursor != Cursor::None && desktop().hovered == *this)
        platform::setCursor(cursor);
    return std::exchange(record->cursor, cursor);
}

void Window::setToolTip(std::string_view text) const
{
    if (const Record record = recordOf(*this))
        record->toolTip = text;
}

void Window::setCloseItemText(std::string_view text) const
{
    if (const Record record = recordOf(*this))
        record->closeItemText = text;
}

// Offers the message to the filters, newest first, then to the procedure, the widget and the
// default handling. The first of them to return true ends the round.
bool Window::send(const Event& event) const
{
    const Record record = recordOf(*this);
    if (!record)
        return false;
    const Message message{*this, event};
    // Works on a copy, since a filter may add or remove filters as it runs. One added now waits
    // for the next message, and one removed before its turn is skipped by the test below.
    for (const auto& filter : std::vector(record->filters.rbegin(), record->filters.rend())) {
        const bool isInstalled = std::ranges::count(record->filters, filter) > 0;
        // A window destroyed by a filter counts as dealt with, so nothing further runs for it.
        if ((isInstalled && filter->procedure(message)) || !message.window.exists())
            return true;
    }
    if (record->procedure && record->procedure(message))
        return true;
    // The procedure may have destroyed the window and still returned false.
    if (record->widget && message.window.exists() && record->widget->handle(message))
        return true;
    handleByDefault(message);
    // Default handling does not count as dealing with it: an unhandled `msg::Close` destroys the
    // window, yet the result is false.
    return false;
}

FilterId Window::addFilter(WindowProcedure filter) const
{
    const Record record = recordOf(*this);
    if (!record || !filter)
        return FilterId::None;
    const FilterId id{++desktop().lastFilter};
    // Shared, so that a filter which removes itself stays alive through the copy in `send` until
    // it has returned.
    record->filters.push_back(std::make_shared<WindowFilter>(WindowFilter{id, std::move(filter)}));
    return id;
}

void Window::removeFilter(FilterId filter) const
{
    // An id that is not installed changes nothing.
    if (const Record record = recordOf(*this))
        std::erase_if(record->filters, [&](const auto& installed) { return installed->id == filter; });
}

} // namespace platform

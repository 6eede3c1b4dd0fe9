/*
 * Lays out tabs along the top of a panel, or in a column at its left when they are too wide
 * together, and lets mouse and arrow keys choose among them. The constructor settles the layout
 * once: columnWidth_ stays 0 for a row, and the other methods go by it. A change of selection is
 * stored and redrawn before the notice goes out, so a listener already reads the new tab.
 */
#include "platform/controls/TabStrip.h"

#include "platform/controls/parts/MarkedText.h"
#include "platform/drawing/Theme.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr int TabHeight = 26;
constexpr int TabPadding = 14;
constexpr int AccentWidth = 3;

} // namespace

TabStrip::TabStrip(int id, std::vector<std::string> titles, Size page)
    : ControlWidget({.id = id, .choices = std::move(titles)}), page_(page)
{
    int total = 0;
    int widest = 0;
    for (int index = 0; index < count(); ++index) {
        total += tabWidth(index);
        widest = std::max(widest, tabWidth(index));
    }
    // A page may grow a little for the sake of its tabs.
    if (total <= page.width * 5 / 4) {
        // A page 400 wide accepts tabs up to 500 in total: at 480 the page grows to 480, at 520
        // the tabs go into a column.
        page_.width = std::max(page.width, total);
    } else {
        columnWidth_ = widest;
        // The column may be taller than the page, so the page grows to reach past the last tab.
        page_.height = std::max(page.height, count() * TabHeight + theme::Margin);
    }
}

int TabStrip::tabWidth(int index) const
{
    // Every tab is measured in bold, the font of the chosen one, so tabs do not shift when the
    // selection changes.
    return Font::bold().width(MarkedText(spec_.choices[index]).plain()) + 2 * TabPadding;
}

Rect TabStrip::tabBounds(int index) const
{
    if (columnWidth_ > 0)
        return {0, index * TabHeight, columnWidth_, TabHeight};
    return {index > 0 ? tabBounds(index - 1).right() : 0, 0, tabWidth(index), TabHeight};
}

Rect TabStrip::panel() const
{
    // The 2 extra pixels hold a border of one pixel on each side, which pageBounds takes off
    // again.
    return {columnWidth_, columnWidth_ > 0 ? 0 : TabHeight, page_.width + 2, page_.height + 2};
}

Rect TabStrip::pageBounds() const
{
    return panel().inset(1);
}

Size TabStrip::naturalSize() const
{
    return {panel().right(), panel().bottom()};
}

int TabStrip::tabAt(Point at) const
{
    for (int index = 0; index < count(); ++index)
        if (tabBounds(index).contains(at))
            return index;
    return List::NoItem;
}

void TabStrip::choose(int index)
{
    // Adding count() first brings -1 round to the last tab: with 4 tabs, -1 gives 3 and 4 gives 0.
    // There must be at least one tab, since count() is the divisor.
    index = (index + count()) % count();
    // The exchange stores the new index and compares the old one in a single step; choosing the
    // same tab again sends no notice.
    if (std::exchange(selection_, index) == index)
        return;
    redraw();
    notify(Notice::SelectionChanged);
}

bool TabStrip::handle(const Message& message)
{
    // The focus frame on the chosen tab comes and goes with these messages.
    if (message.is<msg::FocusGained, msg::FocusLost>())
        redraw();
    return message.match(
        [&](const msg::MouseMove& mouse) {
            if (const int index = tabAt(mouse.at); std::exchange(pointedAt_, index) != index)
                redraw();
        },
        [&](const msg::MouseDown& mouse) {
            if (const int index = tabAt(mouse.at); index != List::NoItem) {
                window().focus();
                choose(index);
            }
        },
        [&](const msg::KeyDown& key) {
            if (isArrow(key.key))
                choose(selection_ + (key.key == Key::Left || key.key == Key::Up ? -1 : 1));
        });
}

void TabStrip::drawTab(const Canvas& canvas, int index) const
{
    const bool inColumn = columnWidth_ > 0;
    const bool chosen = index == selection_;
    const Rect tab = tabBounds(index);
    if (chosen) {
        // The chosen tab opens into the panel.
        const Rect open{tab.x, tab.y, tab.width + (inColumn ? 1 : 0), tab.height + (inColumn ? 0 : 1)};
        // The fill runs one pixel over the panel's border. The outline is one pixel longer still,
        // so its far edge falls outside the clip and no line parts tab and panel: a tab 26 high is
        // filled to 27 and outlined to 28.
        canvas.fill(open, theme::Face);
        canvas.clipped(open).outline({tab.x, tab.y, tab.width + (inColumn ? 2 : 0), tab.height + (inColumn ? 0 : 2)},
                                     theme::Border);
        canvas.fill({tab.x, tab.y, inColumn ? AccentWidth : tab.width, inColumn ? tab.height : AccentWidth},
                    theme::Red);
        if (hasFocus())
            canvas.outlineRounded(tab.inset(6, 3).moved({0, inColumn ? 0 : 2}), theme::CornerRadius, theme::Gold);
    } else if (index == pointedAt_ && isHovered()) {
        // pointedAt_ changes only when the mouse moves over the strip, so isHovered() is needed to
        // drop the highlight once the mouse has left.
        canvas.fillRounded(tab.inset(2), theme::CornerRadius, theme::Hover);
    }
    MarkedText(spec_.choices[index])
        .draw(canvas, tab.inset(TabPadding, 0).moved({0, inColumn ? 0 : 2}),
              {chosen ? Font::bold() : font(), chosen ? theme::Navy : theme::Text,
               inColumn ? Align::Start : Align::Center, Align::Center});
}

void TabStrip::draw(const Canvas& canvas) const
{
    // The panel must be drawn before the tabs, because the chosen tab paints over part of its
    // border.
    canvas.fill(panel(), theme::Face);
    canvas.outline(panel(), theme::Border);
    for (int index = 0; index < count(); ++index)
        drawTab(canvas, index);
}

} // namespace platform

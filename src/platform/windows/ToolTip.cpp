/*
 * Shows a window's tip once the mouse has been on it for half a second. `awaitToolTip` starts a
 * timer whose callback creates the popup, and `hideToolTip` undoes both. One delay and one popup
 * serve all windows, so each new wait or tip first clears the last.
 */
#include "platform/windows/ToolTip.h"

#include "platform/Timers.h"
#include "platform/drawing/Theme.h"
#include "platform/windows/Desktop.h"

#include <utility>

namespace platform {
namespace {

constexpr int DelayMs = 500;
constexpr int WidestText = 320;
constexpr Point Padding{7, 4};

TimerId delay = TimerId::None;
Window shownTip;

class ToolTip : public Widget {
public:
    // Otherwise the tip could become the hovered window itself, and that change of hover would
    // hide it.
    bool takesMouse() const override { return false; }

    void draw(const Canvas& canvas) const override
    {
        canvas.fill(area(), theme::Hover);
        canvas.outline(area(), theme::Navy);
        canvas.textBox(window().text(), area().inset(Padding.x, Padding.y), {.color = theme::Text, .wrap = true});
    }
};

void showToolTip(Window window)
{
    hideToolTip();
    const Record record = recordOf(window);
    // The window may have died, been hidden or been disabled during the delay.
    if (!record || !window.isVisible() || !takesInput(window))
        return;
    const Size text = Font().measure(record->toolTip, WidestText);
    const Size size{text.width + 2 * Padding.x, text.height + 2 * Padding.y};
    const Rect below = window.screenBounds();
    const Point corner{below.center().x - size.width / 2, below.bottom() + theme::Gap};
    shownTip = createPopup(ToolTipClass, window, Rect::at(corner, size), std::make_shared<ToolTip>());
    shownTip.setText(record->toolTip);
}

} // namespace

void awaitToolTip(Window window)
{
    hideToolTip();
    if (const Record record = recordOf(window); record && !record->toolTip.empty())
        delay = startTimer(DelayMs, [window] { showToolTip(window); });
}

void hideToolTip()
{
    stopTimer(std::exchange(delay, TimerId::None));
    // Emptied before the destruction, so a call that comes back here meanwhile finds no tip to
    // destroy.
    std::exchange(shownTip, {}).destroy();
}

} // namespace platform

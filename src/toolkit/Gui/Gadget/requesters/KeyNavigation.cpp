/*
 * Turns a keypad key into a direction and moves the input place by it. Inside a list or slider the
 * place moves by one cell or page as long as it stays within the gadget; otherwise it jumps to the
 * centre of a gadget that lies ahead.
 */
#include "toolkit/Gui/Gadget/requesters/KeyNavigation.h"

#include "toolkit/Gui/Gadget/kinds/GadList.h"
#include "toolkit/Gui/Gadget/kinds/GadSlide.h"

namespace toolkit {
namespace {

Point directionOf(ScanCode key)
{
    constexpr struct {
        ScanCode key;
        Point direction;
    } Keypad[] = {{ScanCode::Home, {-1, -1}}, {ScanCode::Up, {0, -1}},     {ScanCode::PageUp, {1, -1}},
                  {ScanCode::Left, {-1, 0}},  {ScanCode::Right, {1, 0}},   {ScanCode::End, {-1, 1}},
                  {ScanCode::Down, {0, 1}},   {ScanCode::PageDown, {1, 1}}};
    for (const auto& entry : Keypad) {
        if (entry.key == key)
            return entry.direction;
    }
    return {};
}

/// None unless the gadget is a list or a slider that runs in that direction.
std::optional<Point> stepWithin(const Gadget* gadget, Point direction)
{
    int length = 0;
    if (const auto* list = dynamic_cast<const GadList*>(gadget))
        length = list->cellSize();
    else if (const auto* slider = dynamic_cast<const GadSlide*>(gadget))
        length = slider->page();
    else
        return std::nullopt;

    const bool horizontal = gadget->style().test(GadgetStyle::Horizontal);
    if ((horizontal ? direction.x : direction.y) == 0)
        return std::nullopt;
    // The other axis is dropped, so a diagonal key acts as a straight one here.
    return horizontal ? Point{direction.x * length, 0} : Point{0, direction.y * length};
}

Point moveToNearest(Gadget& from, Point direction)
{
    constexpr int InLine = 10;
    constexpr int InLineDiscount = 4;

    // A diagonal key counts as up or down.
    const bool vertical = direction.y != 0;
    const Point start = from.bounds().center();
    Point best = start;
    int least = INT16_MAX;
    for (const Gadget* gadget : from.ring()) {
        const Point centre = gadget->bounds().center();
        const Point way = centre - start;
        const bool ahead = vertical ? way.y * direction.y > 0 : way.x * direction.x > 0;
        if (!ahead || !gadget->takesInput() || gadget->id() >= FirstDecorationId)
            continue;
        const Point aside = vertical ? Point{way.x, 0} : Point{0, way.y};
        // A gadget less than 10 off the line has its distance divided by 4: one in line at 80
        // costs 20 and wins over one well to the side at 30.
        const int cost = KeyDistance(start, centre) / (KeyDistance({}, aside) < InLine ? InLineDiscount : 1);
        if (cost < least) {
            least = cost;
            best = centre;
        }
    }
    // Still the centre of `from` when nothing suitable lies ahead.
    return best;
}

} // namespace

bool NavigateByKey(Gadget& ring, Point& at, ScanCode key)
{
    const Point direction = directionOf(key);
    if (direction == Point{})
        return false;

    Gadget* gadget = Gadget::active() ? Gadget::active() : ring.hitTest(at);
    if (const std::optional<Point> step = stepWithin(gadget, direction)) {
        if (*step != Point{} && gadget->bounds().contains(at + *step)) {
            at = at + *step;
            return true;
        }
        // An active list or slider keeps the key at its end, so the place can't jump to another
        // gadget while it is in use.
        if (gadget == Gadget::active())
            return true;
    }
    at = moveToNearest(gadget ? *gadget : *ring.nearest(at), direction);
    return true;
}

} // namespace toolkit

/*
 * Leads each input cycle through the gadgets of a requester and remembers which of them holds the
 * input. dispatch turns the pointer into the requester's coordinates, picks the gadget under a
 * press, and offerToLinked passes the input along that gadget's links until the active gadget
 * changes. The active gadget, the origin and the pointer's shape are shared by all requesters, so
 * the origin must be set before a requester is drawn or given input.
 */
#include "toolkit/Gui/Gadget/Gadget.h"

#include "engine/Utility/streams/ChunkReader.h"
#include "toolkit/Vm/ShellApp.h"

#include <algorithm>
#include <utility>

namespace toolkit {
namespace {

Point requesterOrigin;
Gadget* activeGadget = nullptr;
bool pointerIsOverGadget = false;

/// A gadget's rectangle holds the points of both of its edges: its width and height are counted from the left and the
/// top, and a click on the far line is still a click on it.
bool holds(Rect box, Point at)
{
    // A box at x 10 with a width of 5 holds 10 to 15, six columns.
    return at.x >= box.x && at.x <= box.right() && at.y >= box.y && at.y <= box.bottom();
}

template <class Condition>
Gadget* firstOf(const std::vector<Gadget*>& gadgets, Condition holds)
{
    const auto found = std::ranges::find_if(gadgets, [&](const Gadget* gadget) { return holds(*gadget); });
    return found == gadgets.end() ? nullptr : *found;
}

// Sets the cursor only when the pointer moves on to or off a gadget, not at each cycle. Ids from
// FirstDecorationId on do not change it.
void shapePointer(const std::vector<Gadget*>& ring, Point at)
{
    const bool over = firstOf(ring, [at](const Gadget& gadget) {
        return gadget.takesInput() && gadget.id() < FirstDecorationId && holds(gadget.bounds(), at);
    });
    if (over == std::exchange(pointerIsOverGadget, over))
        return;
    if (over)
        SetGadgetCursor();
    else
        SetNormalCursor();
}

} // namespace

bool Gadget::load(engine::ChunkReader& in)
{
    id_ = in.readI16();
    // The braces make the four reads run from left to right, in the order of the file.
    bounds_ = {in.readI16(), in.readI16(), in.readI16(), in.readI16()};
    style_ = engine::Flags16(in.readU16());
    state_ = engine::Flags16(in.readU16());
    // Just a number for now: resolveLinks turns it into a pointer once the ring is complete.
    linkId_ = in.readI16();
    return in.ready();
}

void Gadget::draw()
{
    state_.set(GadgetState::Drawn);
    state_.clear(GadgetState::AwaitsDrawing);
}

void Gadget::redraw()
{
    if (state_.noneSet(GadgetState::Hidden))
        draw();
}

bool Gadget::handleInput(const GadgetInput&, bool)
{
    return false;
}

bool Gadget::dispatch(GadgetInput input)
{
    input.at = input.at - requesterOrigin;
    // The marks last for one cycle, so that activatedId does not report an earlier press again.
    clearStateAll(GadgetState::Drawn | GadgetState::Fired);
    shapePointer(ring(), input.at);

    const bool wasEditing = activeGadget && activeGadget->type() == GadgetType::Edit;
    // While a gadget is active, a press elsewhere does not choose another one here.
    if (!activeGadget && input.button0)
        activeGadget = hitTest(input.at);
    bool acted = activeGadget && activeGadget->offerToLinked(input);

    // The click that ends the editing of a field also counts for the gadget that it falls on.
    if (wasEditing && !activeGadget && input.button0 && input.scanCode == ScanCode::None) {
        activeGadget = hitTest(input.at);
        acted |= activeGadget && activeGadget->offerToLinked(input);
    }
    return acted;
}

bool Gadget::offerToLinked(const GadgetInput& input)
{
    bool acted = false;
    for (Gadget* gadget : linked()) {
        if (!gadget->takesInput()) {
            // If this was the active gadget, the test at the end of the loop now stops the walk.
            gadget->release();
        } else {
            const bool inside = holds(gadget->bounds_, input.at);
            // A press over a linked gadget takes the input away from this one, as when the pointer
            // slides along a radio group. The neighbour still handles this cycle before the walk
            // ends.
            if (inside && input.button0 && gadget != this) {
                state_.clear(GadgetState::Dragging | GadgetState::Held);
                activeGadget = gadget;
            }
            acted |= gadget->handleInput(input, inside);
            // One repeat at most, even if the gadget asks again.
            if (gadget->state_.anySet(GadgetState::HandleAgain))
                acted |= gadget->handleInput(input, inside);
        }
        if (activeGadget != this)
            break;
    }
    return acted;
}

Gadget* Gadget::active()
{
    return activeGadget;
}

void Gadget::clearActive()
{
    if (activeGadget)
        activeGadget->state_.clear(GadgetState::Dragging | GadgetState::Held);
    activeGadget = nullptr;
}

void Gadget::insertNext(Gadget& gadget)
{
    // A lone gadget is its own next, so the ring stays closed: A to A becomes A to B to A.
    gadget.next_ = std::exchange(next_, &gadget);
}

std::vector<Gadget*> Gadget::ring()
{
    std::vector<Gadget*> gadgets{this};
    for (Gadget* gadget = next_; gadget != this; gadget = gadget->next_)
        gadgets.push_back(gadget);
    return gadgets;
}

void Gadget::resolveLinks()
{
    // findById passes over the id 0 and hidden gadgets, so a link to either stays null until the
    // links are resolved again.
    for (Gadget* gadget : ring())
        gadget->link_ = findById(gadget->linkId_);
}

Gadget* Gadget::findById(int id)
{
    return firstOf(ring(), [id](const Gadget& gadget) {
        return id != 0 && gadget.id_ == id && gadget.state_.noneSet(GadgetState::Hidden);
    });
}

void Gadget::setStateAll(unsigned bits)
{
    for (Gadget* gadget : ring())
        gadget->state_.set(bits);
}

void Gadget::clearStateAll(unsigned bits)
{
    for (Gadget* gadget : ring())
        gadget->state_.clear(bits);
}

int Gadget::activatedId()
{
    const Gadget* fired = firstOf(ring(), [](const Gadget& gadget) { return gadget.state_.test(GadgetState::Fired); });
    return fired ? fired->id_ : 0;
}

Gadget* Gadget::hitTest(Point at)
{
    return firstOf(ring(), [at](const Gadget& gadget) { return gadget.takesInput() && holds(gadget.bounds_, at); });
}

Gadget* Gadget::nearest(Point at)
{
    Gadget* best = this;
    if (bounds_.contains(at))
        return best;
    int least = INT16_MAX;
    for (Gadget* gadget : ring()) {
        const int distance = KeyDistance(at, gadget->bounds_.center());
        // Of two equally near gadgets the first in the ring wins. If none qualifies, the result is
        // this gadget.
        if (distance < least && gadget->state_.noneSet(GadgetState::Disabled)) {
            least = distance;
            best = gadget;
        }
    }
    return best;
}

std::vector<Gadget*> Gadget::linked()
{
    std::vector<Gadget*> gadgets;
    // The search for repeats ends the walk even when the links lead back into the middle and not
    // to the start.
    for (Gadget* gadget = this; gadget && std::ranges::count(gadgets, gadget) == 0; gadget = gadget->link_)
        gadgets.push_back(gadget);
    return gadgets;
}

// With links A to B to C and back to A, going forward from A tries B, then C, and going back tries
// C, then B.
Gadget* Gadget::nextLinked(bool forward)
{
    std::vector<Gadget*> others = linked();
    if (others.back()->link_ != this)
        return this;
    others.erase(others.begin());
    if (!forward)
        std::ranges::reverse(others);
    Gadget* found = firstOf(others, [](const Gadget& gadget) { return gadget.takesInput(); });
    return found ? found : this;
}

Rect Gadget::screenBounds() const
{
    return bounds_.moved(requesterOrigin);
}

bool Gadget::looksOn() const
{
    return state_.test(style_.test(GadgetStyle::Toggle) ? GadgetState::On : GadgetState::Held);
}

void Gadget::fire()
{
    // Leaves one fired gadget in the ring, the latest.
    clearStateAll(GadgetState::Fired);
    state_.set(GadgetState::Fired);
}

// The destructor calls this too, so that the active gadget never points to a destroyed one.
void Gadget::release() const
{
    if (activeGadget == this)
        activeGadget = nullptr;
}

Point GadgetOrigin()
{
    return requesterOrigin;
}

void GadgetSetOrigin(Point origin)
{
    requesterOrigin = origin;
}

// Roughly the straight distance without a root: the larger part plus about three eighths of the
// lesser. For 30 across and 40 down, down counts as 100, and the result is 100 + 7 + 3 = 110.
int KeyDistance(Point from, Point to)
{
    const int across = std::abs(to.x - from.x);
    const int down = std::abs(to.y - from.y) * 5 / 2;
    const int lesser = std::min(across, down);
    return std::max(across, down) + lesser / 4 + lesser / 8;
}

} // namespace toolkit

/*
 * Turns pointer input into button presses and paints the button by its look. handleInput() keeps a
 * press in the state bit Held: a toggle fires when the press starts, another button when it ends
 * or repeats inside the gadget. press() also switches off the linked buttons, which makes a radio
 * group. The two entries are colours of the font's scheme for most looks, but some looks keep
 * image numbers, plain colours or divider offsets in them.
 */
#include "toolkit/Gui/Gadget/kinds/GadBool.h"

#include "engine/Utility/streams/ChunkReader.h"
#include "toolkit/Vm/drawing/PcxPicture.h"

#include <algorithm>

namespace toolkit {
namespace {

constexpr int CyclesPerRepeat = 2;
// One countdown serves all buttons; each press of a repeating button restarts it.
int repeatCountdown = 0;

void paintShelf(Rect box)
{
    constexpr int HeadHeight = 14;
    constexpr int FootHeight = 3;
    DrawBlock(box, colour::Face);
    GadgetDrawBevel({box.x, box.y, box.width, HeadHeight}, {colour::Ledge, colour::Ember, colour::Face, colour::Face});
    DrawBlock({box.x, box.bottom() - FootHeight, box.width, FootHeight}, colour::Ledge);
}

} // namespace

bool GadBool::load(engine::ChunkReader& in)
{
    // The base part comes first in the stream, and the reads below must keep their order. A
    // missing string gives an empty label.
    Gadget::load(in);
    font_ = in.readI16();
    normalEntry_ = in.readI16();
    highlightEntry_ = in.readI16();
    label_ = in.readString().value_or("");
    return in.ready();
}

void GadBool::setHighlight(bool on)
{
    // Only the normal entry changes. Switching off picks a standard entry by look and backdrop, so
    // a colour from load() or setColours() does not come back, and nothing is redrawn here.
    if (look_ == ButtonLook::Pill)
        normalEntry_ = on ? scheme::Lit : scheme::Button;
    else if (on)
        normalEntry_ = look_ == ButtonLook::CheckBox ? scheme::Lit : scheme::Disabled;
    else
        normalEntry_ = style_.test(GadgetStyle::OnBackdrop) ? scheme::Plain : scheme::Label;
}

void GadBool::setColours(int normal, int highlight)
{
    normalEntry_ = normal;
    highlightEntry_ = highlight;
}

void GadBool::countDownRepeat()
{
    repeatCountdown = std::max(repeatCountdown - 1, 0);
}

bool GadBool::handleInput(const GadgetInput& input, bool inside)
{
    const bool pressed = input.button0 && inside;
    const bool again = state_.test(GadgetState::HandleAgain);
    state_.clear(GadgetState::HandleAgain);

    if (!state_.test(GadgetState::Held)) {
        if (pressed)
            press();
        else if (again || !input.button0)
            release();
        return pressed;
    }

    // A repeat is a release; being handled again, the button then finds itself pressed anew.
    const bool repeats = style_.test(GadgetStyle::AutoRepeat) && repeatCountdown == 0;
    if (pressed && !repeats)
        return true;
    state_.clear(GadgetState::Held);
    // Set after a release or a repeat, so that the next call either presses anew or calls
    // release(). It stays clear when the pointer is dragged out with the button down: nothing
    // fires, and coming back inside starts a new press.
    state_.setTo(GadgetState::HandleAgain, inside || !input.button0);
    if (inside && !style_.test(GadgetStyle::Toggle))
        fire();
    draw();
    return true;
}

void GadBool::press()
{
    state_.set(GadgetState::Held);
    if (style_.test(GadgetStyle::Toggle)) {
        state_.toggle(GadgetState::On);
        fire();
    }
    if (style_.test(GadgetStyle::AutoRepeat))
        repeatCountdown = CyclesPerRepeat;

    constexpr unsigned Down = GadgetState::Held | GadgetState::On;
    for (Gadget* other : linked()) {
        if (other == this)
            continue;
        // In a group a press ends with this button on, even if the toggle above has just switched
        // it off. Linked gadgets of other kinds keep their state.
        state_.set(GadgetState::On);
        if (other->type() == GadgetType::Button && other->state().anySet(Down)) {
            other->setState(Down, false);
            other->redraw();
        }
    }
    draw();
}

void GadBool::draw()
{
    Gadget::draw();
    paint(screenBounds());
}

void GadBool::paint(Rect box)
{
    const bool onBackdrop = style_.test(GadgetStyle::OnBackdrop);
    switch (look_) {
    case ButtonLook::Eraser: return onBackdrop ? vm_shadeArea(box) : MenuPictureRestore(box);
    case ButtonLook::Pill: return paintPill(box);
    case ButtonLook::Radio:
        return drawStateImage(box.origin(), ButtonImage::RadioOff, ButtonImage::RadioOn, ButtonImage::RadioDisabled);
    case ButtonLook::Panel: return paintPanel(box);
    case ButtonLook::Slab: return GadgetDrawBevel(box);
    case ButtonLook::Arrow:
        // Here normalEntry_ counts images from FirstArrow: 5 gives image 8, the lit arrow down.
        return GadgetDrawButtonImage(box.origin(),
                                     ButtonImage{static_cast<int>(ButtonImage::FirstArrow) + normalEntry_});
    case ButtonLook::Ball: return GadgetDrawButtonImage(box.origin(), ButtonImage::Ball);
    case ButtonLook::Shelf: return paintShelf(box);
    case ButtonLook::Box:
        if (!onBackdrop)
            return MenuPictureRestore(box);
        // Both entries are colours themselves here, not entries of a font's scheme.
        return GadgetDrawBevel(box, Edges::all(static_cast<Colour>(highlightEntry_)),
                               static_cast<Colour>(normalEntry_));
    case ButtonLook::Key: return paintKey(box);
    case ButtonLook::Lamp:
        return GadgetDrawButtonImage(box.origin(), looksOn() ? ButtonImage::LampOn : ButtonImage::LampOff);
    default: return drawLabel(box.origin(), box.width);
    }
}

void GadBool::drawStateImage(Point at, ButtonImage off, ButtonImage on, ButtonImage disabled) const
{
    // The disabled image appears only while the button does not look on.
    const ButtonImage otherwise = state_.test(GadgetState::Disabled) ? disabled : off;
    GadgetDrawButtonImage(at, looksOn() ? on : otherwise);
}

void GadBool::paintPill(Rect box) const
{
    constexpr int Height = 13;
    constexpr int CapWidth = 16;
    constexpr int PieceWidth = 8;

    if (label_.empty())
        return GadgetDrawBevel(box, {colour::Light, colour::Edge, colour::Edge, colour::Ink});

    const bool on = looksOn();
    const int top = box.y + (box.height - Height) / 2;
    const int rightCap = box.right() - CapWidth;
    GadgetDrawButtonImage({box.x, top}, on ? ButtonImage::PressedPillLeft : ButtonImage::PillLeft);
    for (int x = box.x + CapWidth; x < rightCap; x += PieceWidth) {
        // The last piece is pulled back over its neighbour to end at the right cap. From x 0 with
        // a width of 60 the cap starts at 44, and the pieces lie at 16, 24, 32 and 36.
        GadgetDrawButtonImage({std::min(x, rightCap - PieceWidth), top},
                              on ? ButtonImage::PressedPillMiddle : ButtonImage::PillMiddle);
    }
    GadgetDrawButtonImage({rightCap, top}, on ? ButtonImage::PressedPillRight : ButtonImage::PillRight);
    drawLabel({centredLabelX(box), top + (on ? 2 : 3)}, box.width);
}

/// A panel has no label, so its two entries say where its further dividers lie.
void GadBool::paintPanel(Rect box) const
{
    constexpr int TitleHeight = 16;
    vm_shadeArea(box);
    GadgetDrawFrame(box, {colour::Light, colour::Edge, colour::Edge, colour::Ink});
    // An offset of 0 means no divider; entries of 40 and 0 give lines at 16 and 40.
    for (const int offset : {TitleHeight, normalEntry_, highlightEntry_}) {
        if (offset != 0)
            GadgetDrawDivider({box.x + 1, box.y + offset}, box.width - 3);
    }
}

void GadBool::paintKey(Rect box) const
{
    const bool on = looksOn();
    // Painting the whole box first wipes the shadow that the raised key left.
    GadgetDrawBevel(box, {colour::Rim, colour::Ink, colour::Blue, colour::Blue}, colour::Silver);
    const Rect key = Rect::fromEdges(box.x + 10, box.y + 4, box.right() - 7, box.bottom() - 6);
    if (on) {
        GadgetDrawBevel(key, {colour::Ink, colour::Coral, colour::Red, colour::Red}, colour::Ink);
    } else {
        GadgetDrawBevel(key, {colour::Coral, colour::Ink, colour::Ink, colour::Ink}, colour::Red);
        DrawBlock({key.x - 1, key.y + 1, 2, key.height}, colour::Ink);
        DrawBlock({key.x + 1, key.bottom() - 1, key.width - 3, 2}, colour::Ink);
        vm_putPixel({key.right() - 2, key.bottom() - 1}, colour::Navy);
    }
    // An odd spare row goes above the text: a font 9 high in a box of 20 starts 6 down, or 5 while
    // the key is on.
    const int top = box.y + (box.height - DrawFontHeight(font_) + 1) / 2;
    drawLabel({centredLabelX(box), on ? top - 1 : top}, box.width);
}

} // namespace toolkit

#pragma once

/// What every control of a shell's screen shares. The gadgets of a requester form a ring in the order of its file.
/// Those that work together, such as a radio group or a list and its slider, form a second ring by their links.

#include "engine/Math/Flags16.h"
#include "toolkit/Gui/Gadget/LayoutCodes.h"
#include "toolkit/Vm/input/InputEvent.h"

#include <vector>

namespace engine {
class ChunkReader;
}

namespace toolkit {

struct GadgetInput {
    Point at; ///< On the screen for `dispatch`, which passes it on in the requester's own coordinates.
    bool button0 = false;
    ScanCode scanCode = ScanCode::None;
    std::uint8_t character = 0;
};

class Gadget {
public:
    Gadget() = default;
    Gadget(const Gadget&) = delete;
    Gadget& operator=(const Gadget&) = delete;
    virtual ~Gadget() { release(); }

    virtual bool load(engine::ChunkReader& in);
    virtual void draw();
    virtual GadgetType type() const { return GadgetType::None; }

    /// One input cycle for the whole ring. True when a gadget acted on it.
    bool dispatch(GadgetInput input);
    /// Draws it unless it is hidden.
    void redraw();

    int id() const { return id_; }
    /// Within its requester.
    Rect bounds() const { return bounds_; }
    engine::Flags16 style() const { return style_; }
    engine::Flags16 state() const { return state_; }
    void setState(unsigned bits, bool on) { state_.setTo(bits, on); }
    bool takesInput() const { return state_.noneSet(GadgetState::Hidden | GadgetState::Disabled); }

    /// The one that took the last press, and gets the input until it lets go.
    static Gadget* active();
    static void clearActive();

    // The ring, once around from this gadget

    /// Puts a gadget, which is in no ring yet, after this one.
    void insertNext(Gadget& gadget);
    std::vector<Gadget*> ring();
    void resolveLinks();
    /// Null for a hidden one.
    Gadget* findById(int id);
    void setStateAll(unsigned bits);
    void clearStateAll(unsigned bits);
    /// The gadget that fired in this cycle, or 0.
    int activatedId();
    Gadget* hitTest(Point at);
    Gadget* nearest(Point at);

    /// This gadget and those that its link leads to, each once.
    std::vector<Gadget*> linked();
    /// The neighbour among those that takes input; this one when there is none, or the links do not close.
    Gadget* nextLinked(bool forward);

protected:
    virtual bool handleInput(const GadgetInput& input, bool inside);

    Rect screenBounds() const;
    /// A toggle shows whether it is on, and any other gadget whether it is held.
    bool looksOn() const;
    void fire();
    void release() const;

    int id_ = 0;
    Rect bounds_;
    engine::Flags16 style_;
    engine::Flags16 state_;

private:
    bool offerToLinked(const GadgetInput& input);

    Gadget* next_ = this;
    Gadget* link_ = nullptr;
    int linkId_ = 0;
};

/// Where the requester lies whose gadgets are being drawn or given input.
Point GadgetOrigin();
void GadgetSetOrigin(Point origin);

/// How far the arrow keys find it from one point to another. Up and down count for more than across.
int KeyDistance(Point from, Point to);

} // namespace toolkit

#pragma once

#include "engine/Math/Vec.h"
#include "engine/Utility/Switchable.h"
#include "engine/Utility/input/InputWord.h"

namespace engine {

/// The mouse as the game's window reports it. Positions are on the virtual screen.
class Mouse : public Switchable {
public:
    using MoveCallback = void (*)(int x, int y);
    using PageFlipper = void (*)();

    /// The buttons are input::Button1 for the left and input::Button2 for the right.
    void setState(int x, int y, unsigned buttons);

    Vec2 position() const { return position_; }

    /// Moves it as the program's own doing, and tells the move callback.
    void setPosition(int x, int y);
    void setMoveCallback(MoveCallback callback) { moved_ = callback; }

    /// The button bits of an input word, as of the last poll.
    std::uint16_t buttons() const { return buttons_; }
    void pollButtons() { buttons_ = rawButtons_ | input::asPrevious(buttons_); }
    void setButtons(unsigned word) { buttons_ = word & input::AllButtonBits; }

    /// The platform draws the pointer, so there is nothing to reset, and a refresh can only show the finished page.
    void reset() {}
    void refresh(bool flip) const;
    void setPageFlipper(PageFlipper flipper) { flipPages_ = flipper; }

private:
    Vec2 position_;
    std::uint16_t buttons_ = 0;
    std::uint16_t rawButtons_ = 0;
    MoveCallback moved_ = nullptr;
    PageFlipper flipPages_ = nullptr;
};

extern Mouse theMouse;

} // namespace engine

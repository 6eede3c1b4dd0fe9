/*
 * Holds the pointer state that the window reports; raw buttons wait in rawButtons_ until
 * pollButtons takes them over.
 */
#include "engine/Utility/input/Mouse.h"

namespace engine {

Mouse theMouse;

void Mouse::setState(int x, int y, unsigned buttons)
{
    position_ = {x, y};
    rawButtons_ = buttons & input::ButtonsDown;
}

void Mouse::setPosition(int x, int y)
{
    position_ = {x, y};
    if (moved_)
        moved_(x, y);
}

void Mouse::refresh(bool flip) const
{
    if (flip && flipPages_)
        flipPages_();
}

} // namespace engine

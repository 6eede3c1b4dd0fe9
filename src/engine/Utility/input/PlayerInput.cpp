/*
 * Turns the keyboard and mouse into one shared snapshot, from which each PlayerInput picks the
 * slots in its device mask. RequestInputPoll arms a single device poll; the next PlayerInput::poll
 * performs it, and later calls reuse the result, so players polled in the same round see the same
 * input.
 */
#include "engine/Utility/input/PlayerInput.h"

#include "engine/Utility/input/InputLog.h"
#include "engine/Utility/input/Mouse.h"
#include "engine/Utility/memory/MemBuf.h"
#include "engine/Utility/time/MsTimer.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using namespace input;

constexpr std::uint32_t DoublePressMs = 250;
constexpr std::uint32_t RepeatMs = 250;
constexpr std::uint8_t SecondButtonKeys[] = {scan::Alt, scan::LeftShift, scan::RightShift, scan::Control,
                                             scan::KeypadPlus};

struct SlotTimers {
    MsTimer doublePress;
    MsTimer repeat;
};

InputSnapshot polled;
std::array<SlotTimers, SlotCount> slotTimers;
bool pollDue = false;
bool spaceIsButton = false;

std::uint16_t keyboardButtons()
{
    const bool first = KeyQueue::keyState(scan::Enter) || (spaceIsButton && KeyQueue::keyState(scan::Space));
    const bool second = std::ranges::any_of(SecondButtonKeys, KeyQueue::keyState);
    return (first ? Button1 : 0) | (second ? Button2 : 0);
}

// Only a fresh press counts, down now but not at the previous poll. The timer is tested before it
// restarts, so a third quick press is a double press too.
void noteDoublePress(std::uint16_t& state, MsTimer& timer)
{
    if ((state & (Button1 | Button1Before)) != Button1)
        return;
    if (!timer.expired())
        state |= DoublePress;
    timer.start(DoublePressMs);
}

// The timer restarts only when directions are reported, so idle polls do not delay the next
// report.
std::uint16_t repeatedDirections(std::uint16_t state, MsTimer& timer)
{
    if (!timer.expired() || (state & Directions) == 0)
        return 0;
    timer.start(RepeatMs);
    return state & Directions;
}

void pollDevices()
{
    // Button bits move up to their "before" places and everything else is dropped. A held Enter
    // thus gives 0x0010, then 0x0050, and 0x0040 at the poll after its release.
    for (std::uint16_t& state : polled.states)
        state = asPrevious(state);
    polled.states[KeyboardSlot] |= keyboardButtons();
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        noteDoublePress(polled.states[slot], slotTimers[slot].doublePress);
        polled.repeats[slot] = repeatedDirections(polled.states[slot], slotTimers[slot].repeat);
    }
    // Takes one key a poll; further typed keys wait in the queue.
    polled.lastKey = KeyQueue::pop();

    theMouse.pollButtons();
    polled.mousePosition = theMouse.position();
    polled.mouseButtons = theMouse.buttons();

    // This comes last, because the log must record a complete snapshot or replace all of it.
    // Played-back mouse values go into theMouse, since poll reads the buttons from there.
    if (InputLog::pass(polled)) {
        theMouse.setPosition(polled.mousePosition.x, polled.mousePosition.y);
        theMouse.setButtons(polled.mouseButtons);
    }
}

} // namespace

void RequestInputPoll()
{
    pollDue = true;
}

void UseSpaceAsButton(bool on)
{
    spaceIsButton = on;
}

TypedKey LastKey()
{
    return polled.lastKey;
}

void PlayerInput::poll()
{
    if (std::exchange(pollDue, false))
        pollDevices();

    state_ = Flags16((devices_ & MouseDevice) != 0 ? theMouse.buttons() : 0);
    repeat_ = 0;
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        if ((devices_ & (1U << slot)) != 0) {
            state_.set(polled.states[slot]);
            repeat_ |= polled.repeats[slot];
        }
    }
}

void PlayerInput::transfer(Transfer& io)
{
    io(state_, devices_, repeat_);
}

} // namespace engine

/*
 * Captures game pads and reports their changes to one callback each. captureJoystick fills the
 * pad's slot in a shared table, and pollJoysticks, run by the owner or by one shared timer,
 * compares each captured pad with the state seen last. A difference in direction or buttons calls
 * the callback, until releaseJoystick empties the slot.
 */
#include "libraries/controllers/Devices.h"
#include "libraries/controllers/Joyset.h"
#include "platform/Pads.h"
#include "platform/Timers.h"

#include <algorithm>
#include <utility>

namespace joyset {

namespace {

struct Joystick {
    CaptureCallback callback;
    InputPosition position = InputPosition::stick(0, 0);
    std::uint32_t buttons = 0;
    bool suppress = false;
    bool usesTimer = false;
};

// Indexed by joystick number; a slot without a callback is free.
std::array<Joystick, platform::MaxPads> theJoysticks;
platform::TimerId thePollTimer = platform::TimerId::None;

/// A stick counts as pushed from half way.
int directionOf(int reading)
{
    constexpr int Threshold = 16384;
    const int offset = reading - platform::PadState::Center;
    // Gives -1, 0 or 1: an offset of 16384 gives 1, 16383 gives 0 and -16384 gives -1.
    return (offset >= Threshold) - (offset <= -Threshold);
}

/// False ends the pass.
bool poll(Joystick& joystick, const platform::PadState& pad)
{
    const InputPosition position = InputPosition::stick(directionOf(pad.x), directionOf(pad.y));
    const bool moved = !position.matches(joystick.position);
    const bool buttonsChanged = pad.buttons != joystick.buttons;
    // Only buttons that went down since the last poll: from binary 01 to 11 this is 10, and from
    // 11 to 01 it is 0.
    const std::uint32_t newlyPressed = pad.buttons & ~joystick.buttons;
    joystick.position = position;
    joystick.buttons = pad.buttons;

    // A button already held when the capture began is recorded but not reported. Suppression lasts
    // until a poll finds the buttons unchanged.
    if (joystick.suppress && buttonsChanged)
        return false;
    joystick.suppress = false;

    if (buttonsChanged || moved) {
        // When only the stick has moved, held buttons are sent again with the new direction, but
        // not on the return to the centre.
        const std::uint32_t whileMoving = position.movedAxes() != 0 ? pad.buttons : 0;
        // A copy, because the callback may release this joystick and so empty the slot it is
        // running from.
        const CaptureCallback callback = joystick.callback;
        callback(position, buttonsChanged ? newlyPressed : whileMoving);
    }
    return true;
}

} // namespace

bool captureJoystick(int id, CaptureCallback callback, int pollPeriodMs, bool suppress)
{
    // The validity check comes first, as it also keeps the index within the table. A joystick has
    // one user at a time.
    if (!JoysetIsValidJoy(id) || theJoysticks[id].callback)
        return false;
    theJoysticks[id] = {.callback = std::move(callback), .suppress = suppress, .usesTimer = pollPeriodMs > 0};
    // One timer serves all joysticks, so the period of the capture that started it holds until it
    // is stopped.
    if (pollPeriodMs > 0 && thePollTimer == platform::TimerId::None)
        thePollTimer = platform::startTimer(pollPeriodMs, [] { pollJoysticks(); });
    return true;
}

void releaseJoystick(int id)
{
    theJoysticks[id] = {};
    // The timer goes with the last joystick that asked for it; a joystick polled by its owner does
    // not keep it running.
    if (std::ranges::none_of(theJoysticks, &Joystick::usesTimer))
        platform::stopTimer(std::exchange(thePollTimer, platform::TimerId::None));
}

void pollJoysticks()
{
    for (int id = 0; id < platform::MaxPads; ++id) {
        if (!theJoysticks[id].callback)
            continue;
        if (const auto pad = platform::readPad(id); pad && !poll(theJoysticks[id], *pad))
            return;
    }
}

bool JoysetIsValidJoy(int id)
{
    return id >= 0 && id < platform::MaxPads && platform::readPad(id);
}

unsigned JoysetJoyAxisMask(int id)
{
    return JoysetIsValidJoy(id) ? StickAxes : 0;
}

int JoysetEnumValidJoy(const std::function<bool(int)>& visit)
{
    int count = 0;
    for (int id = 0; id < platform::MaxPads; ++id) {
        if (!JoysetIsValidJoy(id))
            continue;
        // Counted before the visit, so the joystick at which visit stops is included.
        ++count;
        if (visit && !visit(id))
            break;
    }
    return count;
}

} // namespace joyset

/*
 * Paces frames against one running deadline, in milliseconds since load. An early frame waits for
 * it, and a late one may go undrawn. Each call then moves it on by a frame's length, so lateness
 * carries over until the late limit resets it to now.
 */
#include "engine/Utility/time/FrameTimer.h"

#include "engine/Utility/time/MsTimer.h"
#include "platform/Clock.h"

#include <algorithm>

namespace engine {
namespace {

/// Shorter than a refresh of the display, so that the windows are served in time for each.
constexpr std::uint32_t LongestSleep = 12;

const MsTimer sinceLoad(0);
std::uint32_t deadline = 0;
int lateFrames = 0;
int lateLimit = 0;
int framesPaced = 0;
FrameTimer::IdleCallback idleCallback = nullptr;

std::uint32_t timeLeft()
{
    // Capped at the deadline, so that a late frame gives 0 instead of wrapping round.
    return deadline - std::min(sinceLoad.elapsed(), deadline);
}

void waitForDeadline()
{
    while (timeLeft() > 0) {
        if (idleCallback)
            idleCallback();
        platform::Clock::sleep(std::min(timeLeft(), LongestSleep));
    }
}

} // namespace

bool FrameTimer::pace(int frameMilliseconds)
{
    bool draw = true;
    // With a limit of 3, two late frames in a row are dropped and the third is drawn.
    if (timeLeft() > 0)
        waitForDeadline();
    else if (++lateFrames >= lateLimit)
        deadline = sinceLoad.elapsed();
    else
        draw = false;

    if (draw)
        lateFrames = 0;
    ++framesPaced;
    deadline += static_cast<std::uint32_t>(frameMilliseconds);
    return draw;
}

void FrameTimer::setIdleCallback(IdleCallback callback)
{
    idleCallback = callback;
}

void FrameTimer::setLateLimit(int frames)
{
    lateLimit = frames;
}

int FrameTimer::frameCount()
{
    return framesPaced;
}

} // namespace engine

/*
 * Keeps the running timers in one unsorted list and fires those that are due, earliest first. Each
 * pass of fireTimers() searches the list afresh, because a callback may start or stop timers. The
 * time to wait until comes from the same search.
 */
#include "platform/Timers.h"

#include "platform/Housekeeping.h"
#include "platform/ScopedValue.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {
namespace {

struct Timer {
    TimerId id;
    int period;
    Instant due;
    Callback<void()> onTick;
    bool ticking = false;
};

struct Schedule {
    std::vector<std::shared_ptr<Timer>> timers;
    std::uint32_t lastId = 0;
};

Schedule& schedule()
{
    return everlasting<Schedule>();
}

/// A timer whose callback is running has no next tick yet.
std::shared_ptr<Timer> earliestTimer()
{
    std::shared_ptr<Timer> earliest;
    for (const auto& timer : schedule().timers)
        if (!timer->ticking && (!earliest || timer->due < earliest->due))
            earliest = timer;
    return earliest;
}

} // namespace

TimerId startTimer(int periodMs, Callback<void()> onTick)
{
    if (!onTick)
        return TimerId::None;
    const TimerId id{++schedule().lastId};
    // fireTimers() divides by the period, so it must not be 0.
    const int period = std::max(periodMs, 1);
    schedule().timers.push_back(
        std::make_shared<Timer>(Timer{id, period, backend().now() + period, std::move(onTick)}));
    return id;
}

void stopTimer(TimerId timer)
{
    std::erase_if(schedule().timers, [&](const auto& running) { return running->id == timer; });
}

void fireTimers()
{
    if (schedule().timers.empty())
        return;
    // Read once: every timer that fires moves beyond this moment, so slow callbacks cannot keep
    // the loop going.
    const Instant now = backend().now();
    for (auto timer = earliestTimer(); timer && timer->due <= now; timer = earliestTimer()) {
        // Skips missed ticks but keeps the rhythm: due at 100 with period 30, at 175 it moves by
        // (75 / 30 + 1) * 30 = 90 to 190.
        timer->due += ((now - timer->due) / timer->period + 1) * timer->period;
        // A nested fireTimers() passes over this timer. The shared pointer keeps it alive if its
        // callback stops it, since the flag is still written back afterwards.
        const ScopedValue ticking(timer->ticking, true);
        timer->onTick();
    }
}

Instant nextTimerTick()
{
    const auto timer = earliestTimer();
    return timer ? timer->due : Never;
}

void dropTimers(const OriginTest& isLeaving)
{
    std::erase_if(schedule().timers, [&](const auto& timer) { return isLeaving(timer->onTick.origin()); });
}

} // namespace platform

#pragma once

/// Time as the rules see it: ticks that the game counts itself, so that a pause or a slow frame changes nothing.

#include <algorithm>
#include <cstdint>

namespace engine {

class Transfer;

class TickCounter {
public:
    void reset() { count_ = 0; }
    void advance() { ++count_; }
    std::int32_t count() const { return count_; }

    /// Saves or loads the count: 4 bytes.
    void transfer(Transfer& io);

private:
    std::int32_t count_ = 0;
};

/// A countdown on a TickCounter. A length of 0 or less has expired at once.
class TickTimer {
public:
    /// Binds without reading the counter, which may belong to an object that is not constructed yet.
    explicit TickTimer(const TickCounter& counter) : counter_(&counter) {}
    TickTimer(const TickCounter& counter, int ticks) : counter_(&counter) { start(ticks); }

    void start(int ticks)
    {
        start_ = counter_->count();
        duration_ = ticks;
    }

    /// Begins the next period where the last one ended, so that back-to-back periods do not drift.
    void restart(int ticks)
    {
        start_ += std::min(elapsed(), duration_);
        duration_ = ticks;
    }

    int elapsed() const { return counter_->count() - start_; }
    bool expired() const { return elapsed() >= duration_; }
    int remaining() const { return std::max(duration_ - elapsed(), 0); }
    int duration() const { return duration_; }

    /// Saves or loads the start and the length, 8 bytes. The timer stays bound to its own counter.
    void transfer(Transfer& io);

private:
    const TickCounter* counter_;
    std::int32_t start_ = 0;
    std::int32_t duration_ = 0;
};

} // namespace engine

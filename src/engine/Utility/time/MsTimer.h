#pragma once

#include <cstdint>

namespace engine {

/// A countdown on the platform's millisecond clock.
class MsTimer {
public:
    /// Expired from the start; the clock is not read.
    constexpr MsTimer() = default;
    explicit MsTimer(std::uint32_t milliseconds) { start(milliseconds); }

    void start(std::uint32_t milliseconds);

    /// Begins the next period where the last one ended, so that back-to-back periods do not drift.
    void restart(std::uint32_t milliseconds);

    std::uint32_t elapsed() const;
    bool expired() const { return elapsed() >= duration_; }

private:
    std::uint32_t start_ = 0;
    std::uint32_t duration_ = 0;
};

} // namespace engine

#pragma once

/// The play situation, which carries a play from the pitch and bat phase into live play and back: how the pitch ended,
/// how the ball left the bat, who is running, and who stands where.

#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/state/FlowObjects.h"

#include <array>

namespace engine {
class MemBuf;
class Transfer;
} // namespace engine

namespace ballpark {

class Scoreboard;

/// How the ball starts its flight.
struct BallLaunch {
    Vec3 position;
    Angles3 direction;
    std::int16_t speed = 0; ///< In thirds of a foot a second: 44 is 10 mph.
    Vec3 spin;

    bool operator==(const BallLaunch&) const = default;
};

/// The players in the play, by their ids. 0 is nobody.
struct OnFieldIds {
    std::array<std::int16_t, FielderCount> fielders{};   ///< By FielderSlot.
    std::array<std::int16_t, RunnerSlotCount> runners{}; ///< By RunnerSlot.

    bool operator==(const OnFieldIds&) const = default;
};

/// The slot of the man who begins a play on that base; NoBase gives the batter's.
constexpr RunnerSlot runnerSlotOn(Base base)
{
    return static_cast<RunnerSlot>(FromFirstSlot + static_cast<int>(base));
}

struct Situation {
    BpiExitCode exitCode = BpiExitCode::None;
    BallLaunch ball;
    bool batsLeft = false;
    FielderSlot pickoffThrower = Slot1B;
    Base pickoffBase = FirstBase;
    std::array<bool, RunnerSlotCount> runsWithPitch{}; ///< By RunnerSlot.
    OnFieldIds ids;
    /// The batter as long as he had fewer than two strikes. A strikeout is his, even if another finishes his turn.
    std::int16_t strikeoutBatter = 0;
    std::array<Vec3, FielderCount> fielderPositions{};   ///< By FielderSlot.
    std::array<Vec3, RunnerSlotCount> runnerPositions{}; ///< By RunnerSlot.

    void clearIds() { ids = {}; }
    void clearBatterIds() { ids.runners = {}; }

    /// For first, second or third.
    bool hasRunnerOn(Base base) const { return ids.runners[runnerSlotOn(base)] != 0; }
    int runnersOn() const { return hasRunnerOn(FirstBase) + hasRunnerOn(SecondBase) + hasRunnerOn(ThirdBase); }

    /// From the seventh on, with the side at bat ahead by one at most, or the tying run on base, at bat or on deck.
    bool isCloseAndLate(int inning, int battingSideLead) const
    {
        return inning >= 7 && battingSideLead <= 1 && -battingSideLead <= runnersOn() + 2;
    }
    /// The same, read off the scoreboard. records/Scoreboard.cpp defines it, since the scoreboard lies above the state.
    bool isCloseAndLate(const Scoreboard& scoreboard) const;

    bool save(MemBuf& buffer) const;
    bool load(MemBuf& buffer);
    void transfer(Transfer& io);

    bool operator==(const Situation&) const = default;
};

} // namespace ballpark

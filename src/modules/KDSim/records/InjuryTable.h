#pragma once

/// Whether a player gets hurt and how badly, by the odds and dice of "injury.dat". The decision has a random stream of
/// its own, which is saved with the game; the details are drawn from the default generator.

#include "engine/Utility/random/Random.h"
#include "modules/KDSim/records/RecordsObjects.h"

#include <optional>
#include <vector>

namespace engine {
class MemBuf;
}

namespace ballpark {

/// What the player was doing. The values index the file's tables.
enum class InjuryKind {
    Running,
    Throwing,
    AtBase, ///< Put out, or reaching the next base.
    CatchingFly,
    CatchingGrounder, ///< Any ball that has landed.
    HitOnUpperBody,
    HitOnLowerBody,
    HitOnLegs,
    Batting,
    Collision = 11,
    HeadFirstSlide,
    FeetFirstSlide,
    PitchingWarm = 16,
    PitchingHalfWarmOrTired,
    PitchingColdOrExhausted,
};
constexpr int InjuryKindCount = 19;

struct Injury {
    int type = 0;
    int duration = 0;
    int severity = 0; ///< In percent. At 100 he cannot go on.
};

class InjuryTable {
public:
    /// Also seeds the stream. Without the file, which is reported, nobody gets hurt.
    void load();
    bool saveStream(MemBuf& buffer) const;
    bool loadStream(MemBuf& buffer);

    bool roll(InjuryKind kind);
    /// None, after a report, when the file is damaged.
    std::optional<Injury> draw(InjuryKind kind);
    void record(const Injury& injury, Side side, int playerId);

    /// Makes the next roll succeed and, unless it is 0, gives the injury that severity.
    void force(int severity);
    bool isForced() const { return isForced_; }
    /// A switch that the debug options keep here; the table does not look at it.
    void setLogFile(bool on) { logFile_ = on; }
    bool logFile() const { return logFile_; }

private:
    Random stream_;
    std::vector<std::uint8_t> file_;
    bool isForced_ = false;
    int forcedSeverity_ = 0;
    bool logFile_ = false;
};

/// Both give chance its turn with a player whose side plays with injuries. The pitch and bat phase's check spares a
/// man whom nobody could replace; that of live play spares one who is hurt already.
void CheckInjuryById(InjuryKind kind, Side side, int playerId);
void CheckInjuryInPlay(InjuryKind kind, Side side, int playerId);

} // namespace ballpark

#pragma once

/// How the computer calls a pitch: first what it is after at this count, and from that the type, the place and the
/// effort.

#include "engine/Utility/random/Random.h"
#include "modules/KDSim/Count.h"
#include "modules/KDSim/pitchbat/pitching/Repertoire.h"

namespace ballpark {

/// In the order of the tuning keys.
enum class PitchObjective : std::int32_t {
    Establish,  ///< Show a pitch that has not been seen yet.
    Outside,    ///< Get him to chase.
    Best,       ///< The best pitch, to a good spot.
    BestCenter, ///< The best pitch, for a strike.
    FastCenter, ///< A fastball, for a strike.
    Plus,       ///< Any pitch, to a spot that suits it.
};

enum class PitchEffort { Soft, Normal, Hard };

/// In percent. An experienced battery leans toward the later objectives, and a slugger pushes it back.
int objectiveShift(int pitcherExperience, int catcherExperience, int batterPower);

class PitchSelection {
public:
    PitchSelection(const RosterEntry& pitcher, const Repertoire& repertoire, Random& random)
        : pitcher_(pitcher), repertoire_(repertoire), random_(random)
    {
    }

    /// A shift past the last objective keeps the previous one.
    PitchObjective chooseObjective(Count count, int shift, PitchObjective previous);
    PitchType choosePitchType(PitchObjective objective);
    Vec2 chooseLocation(PitchObjective objective, PitchType type, Hand batter);
    /// Nobody aims at exactly the same cell twice.
    Vec2 jitterAim(Vec2 aim);
    static PitchEffort chooseEffort(PitchObjective objective, PitchType type);

private:
    bool isEstablished(PitchType type) const { return pitcher_.status.thrownOfKind[type] != 0; }
    int scoreOf(PitchType type) const;
    PitchType highestScoring(bool onlyUnseen) const;
    Vec2 drawLocation(PitchObjective objective, PitchType type, Hand batter);

    const RosterEntry& pitcher_;
    const Repertoire& repertoire_;
    Random& random_;
};

} // namespace ballpark

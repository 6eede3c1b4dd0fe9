#pragma once

/// The batter's mind during one pitch. He guesses what is coming, reads what does come, well or badly, and decides
/// whether to swing. If he does he gets a second look, and may adjust to it or try to hold up.

#include "engine/Utility/random/Random.h"
#include "modules/KDSim/pitchbat/batting/Hitter.h"
#include "modules/KDSim/pitchbat/batting/Swing.h"
#include "modules/KDSim/pitchbat/pitching/Delivery.h"

namespace ballpark {

enum class BattingSign { SwingAway, Take, HitAndRun, Bunt };

/// All that he has to go on.
struct PitchFaced {
    const Hitter& hitter;
    const RosterEntry& pitcher;
    const Repertoire& repertoire;
    const Delivery& delivery;
    Count count;
    BattingSign sign = BattingSign::SwingAway;
    bool scoringPosition = false;
    /// A runner on third with fewer than two out.
    bool flyWouldScore = false;
    bool pitchToCenter = false;

    /// What a person chose, as far as his level leaves it to him.
    ControlLevel level = ControlLevel::Computer;
    SwingMode chosenMode = SwingMode::Undecided;
    Vec2 chosenLocation;
};

/// The timing and the speed that he expects are drawn from the default generator, and all else from `random`.
Swing judgePitch(const PitchFaced& pitch, Random& random);

} // namespace ballpark

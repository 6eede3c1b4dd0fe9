#pragma once

/// The game before a pitch, as both managers see it, and how likely each is to make each of his calls. A chance is in
/// percent.

#include "modules/KDSim/Count.h"
#include "modules/KDSim/pitchbat/batting/Hitter.h"

#include <optional>

namespace ballpark {

struct Outlook {
    struct Runner {
        int speed = 0;
        int leadState = 0;
    };

    Count count;
    int outs = 0;
    int inning = 1;
    /// Of the side at bat, and negative when it trails.
    int lead = 0;
    bool homeBats = false;
    bool isCloseAndLate = false;
    bool isStealingAllowed = true;

    std::array<std::optional<Runner>, 3> runners{}; ///< By Base.
    Hitter batter;
    Hitter onDeck;
    bool pitcherIsUp = false;

    Hand pitcherHand = Hand::Right;
    int pitcherHold = 0;
    int pitcherFielding = 0;
    bool pitcherInStretch = false;
    bool pitcherIsWild = false;

    bool isOn(Base base) const { return runners[base].has_value(); }
    int runnersOn() const { return isOn(FirstBase) + isOn(SecondBase) + isOn(ThirdBase); }
    /// The runner on that base, or one without speed or lead.
    Runner runner(Base base) const { return runners[base].value_or(Runner()); }
    /// For first or second.
    bool hasOpenBaseAhead(Base base) const { return isOn(base) && !isOn(nextBase(base)); }
    bool hasTwoOut() const { return outs >= 2; }
};

// The side at bat. These are within 0..100.

/// `from` is first or second.
int stealChance(const Outlook& game, Base from);
int hitAndRunChance(const Outlook& game);
int sacrificeChance(const Outlook& game);
int squeezeChance(const Outlook& game);

// The side in the field.

/// `corner` is first or third, and `fielding` the rating of the man who plays there.
int chargeChance(const Outlook& game, Base corner, int fielding);
int pickoffChance(const Outlook& game, int pitchesToBatter);
int pitchOutChance(const Outlook& game);
int pitchAroundChance(const Outlook& game);

} // namespace ballpark

#pragma once

/// A batter as he stands against one pitcher: the side that he bats from, and his ratings for this matchup.

#include "modules/KDSim/records/roster/RosterEntry.h"

namespace ballpark {

struct Hitter {
    Hand side = Hand::Right; ///< Never Switch.
    int contact = 0;
    int power = 0;
    int pull = 0;
    int groundFly = 0;
    int experience = 0;
    /// The speed of pitch, in mph, that he is geared for.
    int trend = 0;

    bool batsLeft() const { return side == Hand::Left; }
};

/// What decides which of the two men's splits count.
struct Splits {
    bool batterAtHome = false;
    bool scoringPosition = false;
    bool closeAndLate = false;
};

/// A switch hitter bats from the side opposite the pitcher's hand.
Hitter hitterFacing(const RosterEntry& batter, Hand pitcher);

/// Scales his contact and power by the mean of his splits against the pitcher's.
Hitter scaledBySplits(Hitter hitter, const PlayerSkills& batter, const RosterEntry& pitcher, Splits splits);

} // namespace ballpark

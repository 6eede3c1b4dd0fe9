#pragma once

/// The balls and strikes on the batter.

#include "engine/Math/Integer.h"
#include "modules/KDSim/Baseball.h"

namespace ballpark {

struct Count {
    int balls = 0;
    int strikes = 0;

    bool hasThreeBalls() const { return balls == BallsForWalk - 1; }
    bool hasTwoStrikes() const { return strikes == StrikesForOut - 1; }
    bool isFull() const { return hasThreeBalls() && hasTwoStrikes(); }

    /// Its place in a family of twelve tuning keys.
    int index() const
    {
        return ClampInt(balls, 0, BallsForWalk - 1) * StrikesForOut + ClampInt(strikes, 0, StrikesForOut - 1);
    }

    bool operator==(const Count&) const = default;
};

} // namespace ballpark

#pragma once

/// Shorthand for the formulas that are sums of tuning values.

#include "modules/KDSim/state/PlayBalance.h"

namespace ballpark {

inline int tuned(Tune key, int offset = 0)
{
    return PlayBalance::value(key, offset);
}

inline int tunedIf(bool applies, Tune key)
{
    return applies ? tuned(key) : 0;
}

} // namespace ballpark

#pragma once

/// The rates of the same seeds played both ways, simulated and watched, so that a change to one is seen against the
/// other.

#include "simgames/season/Rates.h"

namespace simgames {

/// How far apart the two ways may be on a rate that both keep to, in a share of the simulated one.
constexpr double SideBySideTolerance = 0.1;

/// A table with a column for each way, marking each rate that leaves the real range, and each of the runs, walks and
/// strikeouts on which the watched games stray from the simulated ones by more than the tolerance.
std::string sideBySide(const LeagueTotals& simulated, const LeagueTotals& watched);

} // namespace simgames

#pragma once

/// A picture of a league's rates, each against the range that the major leagues have had.

#include "simgames/season/Rates.h"

namespace simgames {

/// As an SVG document.
std::string plotRates(const LeagueTotals& totals);

} // namespace simgames

#pragma once

#include "content/people/Studio.h"

namespace content {

/// "hha.dat", with its images in "bpidbm.dat" and the places of the batter's number in "numbers.inf".
void buildBroadcastFigures(const Studio& studio);

} // namespace content

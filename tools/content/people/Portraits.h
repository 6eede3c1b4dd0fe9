#pragma once

#include "content/people/Studio.h"

namespace content {

/// The preview "portraits": each outfit, large and in true colour, for whoever is modelling the body.
void buildPortraits(const Studio& studio);

} // namespace content

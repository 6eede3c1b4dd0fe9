#pragma once

#include "content/people/Studio.h"

namespace content {

/// "dmp.dat", and the archives with every frame of every action from sixteen sides and from above.
void buildFieldFigures(const Studio& studio);

} // namespace content

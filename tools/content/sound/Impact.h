#pragma once

/// One thing striking another: a bat, a mitt, a pair of hands.

#include "content/common/Toml.h"
#include "content/sound/Signal.h"

namespace content {

/// The sum of a recipe's `rings` and `bursts`, overdriven by its `drive`. Its peak is at full scale.
Signal impact(const Toml& recipe, Dice& dice);

} // namespace content

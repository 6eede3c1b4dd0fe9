#pragma once

#include "league/Records/GameRecordData.h"

namespace league {

struct TeamColours {
    /// The shades, light to dark, in which the game draws one of a team's two uniforms.
    static UniformRamps ramp(const ColourBlock& colours, ColourBlock::Set set);
};

} // namespace league

#pragma once

/// Sprites are painted once, and dressed for a team and a skin tone by exchanging their colours as they are drawn.

#include "engine/Graphics/RemapTable.h"
#include "modules/KDSim/Baseball.h"

#include <span>

namespace ballpark {

/// From light to dark.
constexpr int SkinToneCount = 3;

class SpriteRemaps {
public:
    /// Fills the tables of the uniforms and skins, which do not depend on the palette.
    void buildUniforms();
    /// `palette` holds the red, green and blue of each of the 256 colours.
    void buildHalfBright(std::span<const std::uint8_t> palette);

    /// Null for a skin tone that does not exist.
    const RemapTable* forPlayer(Side side, int skinTone) const;

    /// Exchanges the two teams' colours.
    RemapTable remapTeamSwap;
    /// The three skin tones, in the uniform that the figures are painted in: the home team's.
    RemapTable remapShade1;
    RemapTable remapShade2;
    RemapTable remapShade3;
    /// The same, with the home colours changed into the visitors'.
    RemapTable remapHomeShade1;
    RemapTable remapHomeShade2;
    RemapTable remapHomeShade3;
    /// What each colour becomes in a figure's shadow.
    RemapTable remapHalfBright;
};

} // namespace ballpark

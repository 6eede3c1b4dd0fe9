#pragma once

/// Sprites are painted once, and dressed for a team and a skin tone by exchanging their colours as they are drawn.

#include "engine/Graphics/RemapTable.h"
#include "modules/KDSim/Baseball.h"

#include <span>
#include <vector>

namespace ballpark {

/// From light to dark.
constexpr int SkinToneCount = 3;

class SpriteRemaps {
public:
    /// Fills the tables of the uniforms and skins, which do not depend on the palette.
    void buildUniforms();
    /// `palette` holds the red, green and blue of each of the 256 colours. The shadows' table is worked out from it
    /// when a figure is first drawn, since a game that nobody watches draws none.
    void setPalette(std::span<const std::uint8_t> palette);
    /// What each colour becomes in a figure's shadow.
    const RemapTable& halfBright();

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

private:
    void buildHalfBright(std::span<const std::uint8_t> palette);

    RemapTable remapHalfBright;
    std::vector<std::uint8_t> waitingPalette_;
};

} // namespace ballpark

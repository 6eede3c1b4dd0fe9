#pragma once

/// One of the three skies of content/parks/skies.toml: its thirteen colours, and its clouds all round the horizon.

#include "content/common/NamedPalette.h"
#include "modules/KDSim/stadium/park/formats/StadiumFile.h"

namespace content {

class Sky {
public:
    static constexpr Ramp Entries = {67, 13};
    /// A dome's park has one colour above its horizon, which a camera sees only from over the roof. It is an entry that
    /// is clear air in all three skies, so that there the sky is the day's.
    static constexpr int DomeAir = 74;

    Sky(Build& build, ballpark::SkyLook look);

    ballpark::SkyLook look() const { return look_; }
    const NamedPalette& palette() const { return palette_; }
    /// From the horizon up to where it is all one colour. Its two ends meet.
    const IndexedImage& band() const { return band_; }

private:
    ballpark::SkyLook look_;
    NamedPalette palette_;
    IndexedImage band_;
};

/// The sky's palette and its band of clouds, in sim.dat.
void writeSky(Build& build, const Sky& sky);

} // namespace content

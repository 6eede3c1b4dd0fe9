#pragma once

/// One of the three skies of content/parks/skies.toml: its thirteen colours, and its clouds all round the horizon.

#include "content/common/NamedPalette.h"
#include "modules/KDSim/stadium/park/formats/StadiumFile.h"

namespace content {

class Sky {
public:
    static constexpr Ramp Entries = {67, 13};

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

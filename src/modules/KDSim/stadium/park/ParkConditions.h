#pragma once

/// What the look of the park depends on, apart from the park itself and the display options.

#include "engine/Math/Angle.h"

namespace ballpark {

/// As it stands it describes a fine, calm day on grass before a full house. The game overrides it with the settings
/// and the weather of the game being played.
class ParkConditions {
public:
    virtual ~ParkConditions() = default;

    /// 0 clear, 1 partly cloudy, anything else overcast.
    virtual int sky() const { return 0; }
    virtual int windSpeed() const { return 0; }
    virtual engine::BinAngle windHeading() const { return 0; }
    virtual bool isTurf() const { return false; }
    /// 1 for turf, and 2 to 4 for grass mown in lines, checks or circles.
    virtual int fieldType() const { return isTurf() ? 1 : 2; }
    /// In percent of the seats.
    virtual int attendance() const { return 90; }
    /// Nobody looks at a game that the computer plays by itself, so it needs no crowd.
    virtual bool isSimMode() const { return false; }
    /// Called with the main volume current, when a park or a sky has been read.
    virtual void loadPalettes() {}

    static ParkConditions& current();
    /// The conditions must outlive their use. Null brings back the fine day.
    static void use(ParkConditions* conditions);
};

} // namespace ballpark

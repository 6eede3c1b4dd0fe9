#pragma once

/// What the 3D view is drawn on: the sky, a band of drifting clouds, and plain ground up to the horizon.

#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"

namespace engine {
class PvCamera;
}

namespace ballpark {

class SkyBackdrop {
public:
    /// Reads the clouds of the present weather.
    void load();
    /// The camera is the selected one.
    void draw(const PvCamera& camera);

private:
    void drawClouds(const PvCamera& camera, int top);

    DBMArray clouds_;
    BinAngle drift_ = 0;
};

} // namespace ballpark

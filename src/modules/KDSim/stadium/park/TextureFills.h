#pragma once

/// The pictures that the park's polygons are filled with: patterns for the fill codes, and signs.

#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"

namespace ballpark {

class TextureFills {
public:
    void load();

    /// Fills the virtual screen's current polygon in its fill colour, which may be a FillCode.
    void fillPolygon();
    /// Maps a picture of "txmap.dbm" on the current polygon. Picture 0 is the one that changes now and then.
    void animate(int image, bool mirrored);

private:
    DBMImage& patternOf(int code);
    int nextAnimatedImage();

    DBMArray groundFills_;
    DBMArray parkFills_;
    DBMArray textureMap_;
    int draws_ = 0;
    int frame_ = 0;
};

} // namespace ballpark

#pragma once

/// What the game object loads or allocates for the length of a game. Only its own units include this.

#include "engine/Graphics/BitmapFont.h"
#include "engine/Utility/files/Volume.h"
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"

namespace ballpark {

struct GameAssets {
    Volume volume;
    DBMFile pictures;
    BitmapFont font;
    /// The state after the latest pitch lies before its position.
    MemBuf saveBuffer;
};

} // namespace ballpark

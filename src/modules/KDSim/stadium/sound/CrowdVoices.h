#pragma once

/// Single voices from the stands.

#include "modules/KDSim/stadium/sound/SoundObjects.h"

namespace ballpark {

/// Holds one shout about the last call, which comes a few seconds after it.
class CrowdCueQueue {
public:
    static constexpr int KindCount = 7;

    /// Empties the queue and reseeds its generator.
    void reset();
    void clear();
    /// Ignored while a shout is waiting.
    void add(int kind);
    /// Once a frame.
    void tick();
};

/// Eight regulars, who wander round the stands and shout when they feel like it.
class Hecklers {
public:
    void init();
    /// Once a pitch.
    void drift();
    /// Once a frame.
    void shout();
};

} // namespace ballpark

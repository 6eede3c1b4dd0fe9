#pragma once

/// Rain: falling streaks over the broadcast view and the 3D view, which thicken while the game is inside its rain
/// window, thin out after it, and drift with the wind as the camera sees it. Both views draw it; flow/ defines it,
/// since it reads the lens, the display options and the scoreboard.

#include "engine/Math/Angle.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/state/FlowObjects.h"

#include <memory>

namespace engine {
class MemBuf;
}

namespace ballpark {

class Precipitation {
public:
    Precipitation();
    ~Precipitation();

    /// Scatters the drops. It leaves the game's random generator as it was.
    void start();
    /// Once a frame. The broadcast view is not redrawn whole, so there the drops must be erased again.
    void update(const Angles3& camera, bool willErase);
    void erase();

    void save(MemBuf& buffer) const;
    void load(MemBuf& buffer);
    /// For each frame of a replay.
    bool writeSnapshot(MemBuf& buffer) const;
    bool readSnapshot(MemBuf& buffer);
    void backup() { backup_ = rain_; }
    void restore() { rain_ = backup_; }

    int dropCount() const;

private:
    struct Rain {
        std::int32_t density = 0; ///< The drops that fall at the full level.
        std::int16_t level = 0;
    };
    struct Drops;

    Rain rain_;
    Rain backup_;
    std::unique_ptr<Drops> drops_;
    int dropsToErase_ = 0;
};

} // namespace ballpark

#pragma once

/// A game alternates two phases: the pitch and bat phase shows one pitch, and live play whatever follows it. A replay
/// is a third. Each runs from its start to its end, one step and one frame at a time.

#include "modules/KDSim/state/Controllable.h"

namespace ballpark {

class GameLoop : public Controllable {
public:
    /// Switches the phase on, and returns when it has switched itself off or the game is over.
    void run();
    /// From the start of run until it returns: on, or switched off and finishing the frame in which that happened.
    bool isRunning() const { return isRunning_; }

    virtual void paint() = 0;
    virtual void step() = 0;

private:
    bool isRunning_ = false;
};

} // namespace ballpark

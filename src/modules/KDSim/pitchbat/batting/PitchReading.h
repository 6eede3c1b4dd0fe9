#pragma once

/// What a batter expects of a pitch, and what he sees of it.

#include "modules/KDSim/pitchbat/batting/Judgement.h"

namespace ballpark {

struct PitchGuess {
    PitchType type = Fastball;
    Vec2 location;
    int mph = 0;
};

PitchGuess guessPitch(const PitchFaced& pitch, Random& random);

struct PitchSeen {
    PitchType type = Fastball;
    Vec2 location;
    int timingError = 0;
};

class PitchReading {
public:
    /// His first look.
    PitchReading(const PitchFaced& pitch, Random& random);

    /// He has decided to swing, and reads again whatever he missed, and all that hangs on it.
    void lookAgain();

    const PitchSeen& seen() const { return seen_; }

private:
    void identifyType();
    void identifyLocation();
    void drawTiming();

    const PitchFaced& pitch_;
    Random& random_;
    int rating_;
    /// By how much his roll missed. Negative when he recognised the pitch.
    int typeMargin_ = 0;
    bool isLocationIdentified_ = false;
    PitchSeen seen_;
};

} // namespace ballpark

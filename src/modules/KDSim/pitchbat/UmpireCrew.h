#pragma once

/// The umpires of the broadcast view, and the call on every pitch that is not put in play.

#include "modules/KDSim/pitchbat/PitchBatObjects.h"
#include "modules/KDSim/pitchbat/SpritePerson.h"

#include <span>

namespace ballpark {

/// He goes down as the pitcher starts his delivery, and rises when the pitch is over.
class UmpireFigure : public SpritePerson {
public:
    void update() override;
    void reset();

    void goDown() { isToGoDown_ = true; }
    void rise() { isToRise_ = true; }
    void clearRequests() { isToGoDown_ = isToRise_ = false; }

private:
    bool isToGoDown_ = false;
    bool isToRise_ = false;
};

class UmpireCrew {
public:
    /// The postseason has two more, down the lines.
    static constexpr int MaxCount = 6;

    void setUp();
    void resetForPitch();
    void newPitch();
    /// Once a tick, after the players.
    void step();

    bool hasCalled() const { return state_ == State::Called; }

private:
    enum class State { AwaitingDelivery, PitchUnderWay, Called };

    std::span<UmpireFigure> figures() { return std::span(figures_).first(count_); }

    std::array<UmpireFigure, MaxCount> figures_;
    int count_ = 0;
    State state_ = State::AwaitingDelivery;
};

} // namespace ballpark

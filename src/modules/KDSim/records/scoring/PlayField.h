#pragma once

/// The field as the official scorer sees it, and the few things that he has done on it. Live play implements this.
/// The fielders' ids are those of the situation.

#include "modules/KDSim/Baseball.h"

namespace ballpark {

struct RunnerView {
    int id = 0;
    bool tookPart = false;
    bool isActive = false; ///< Still in the play.
    bool isOut = false;
    bool isForced = false; ///< By the batted ball that began the play.
    Base startBase = NoBase;
    Base base = NoBase; ///< The last that he reached.
};

struct BallView {
    bool isBatted = false; ///< Put in play by the batter, fair or foul.
    bool isFoul = false;
    bool isCaughtOnFly = false;
    bool isHomeRun = false;
};

class PlayField {
public:
    virtual RunnerView runner(RunnerSlot slot) const = 0;
    virtual BallView ball() const = 0;
    virtual FielderSlot fielderNearestBall() const = 0;
    virtual bool isForcedTo(RunnerSlot slot, Base base) const = 0;
    /// How long the defence needs to have the ball there.
    virtual int ticksToGetBallTo(Base base) const = 0;
    /// How long one leg takes him: to his next base from where he stands, and to a later one from the base before it.
    virtual int ticksToRunLeg(RunnerSlot slot, Base to) const = 0;

    /// He has been put out, and leaves the play.
    virtual void retire(RunnerSlot slot) = 0;
    /// Puts those who are still on their way on the bases due to them, calling PlayResult::recordRun for home.
    virtual void completeAwards() = 0;
    /// The nearest umpire signals the out.
    virtual void signalOutAt(FielderSlot fielder) = 0;
    virtual void signalOutAt(RunnerSlot runner) = 0;
    /// The smack of a caught fly.
    virtual void playCatchSound(FielderSlot fielder) = 0;

protected:
    ~PlayField() = default;
};

} // namespace ballpark

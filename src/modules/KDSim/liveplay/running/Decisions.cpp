/// What a runner makes of the ball and of his teammates: whether to go, whether there is room, and how to get back.

#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {
namespace {

bool isMovingUp(const Runner& runner)
{
    return runner.isAdvancing() || runner.logic() == TAKE_BASE;
}

} // namespace

bool Runner::isForcedTo(Base base) const
{
    return theRunnerTeam.forcedRunner(base) == this;
}

bool Runner::isLeadRunner() const
{
    return theRunnerTeam.nthActive(0) == this;
}

bool Runner::isLeadRunnerInCloseGame() const
{
    constexpr int ComfortableLead = 3;
    return isLeadRunner() && AbsInt(theScoreboard.lead(HomeTeam)) < ComfortableLead;
}

bool Runner::shouldAdvance() const
{
    if (!areTwoOut() && !isBatter() && theFieldTeam.isCatchableFly())
        return false;
    // With two out a catch ends the inning anyway.
    if (areTwoOut() && theBall.isLive() && theFieldTeam.couldBeCaught())
        return true;
    const int ticksForTag = isForcedOn() ? 0 : tuned(Tune::tagTimeSlop);
    return ticksTo(nextBase()) < theFieldTeam.ticksToBase(nextBase()) + ticksForTag;
}

bool Runner::canAdvanceTo(Base base) const
{
    if (base >= HomePlate)
        return true;
    const Runner* leaving = theRunnerTeam.leadingRunnerAt(previousBase(base));
    if (leaving && leaving != this &&
        (isMovingUp(*leaving) || (isBatter() && base_ == FirstBase && base == SecondBase)))
        return false;
    const Runner* holding = theRunnerTeam.trailingRunnerAt(base);
    return !holding || holding == this || isMovingUp(*holding);
}

bool Runner::startAdvance()
{
    if (!canAdvanceTo(nextBase()))
        return false;
    if (!isAdvancing())
        setLogicRaw(ADVANCE);
    return true;
}

/// For one who has just touched a base, and will not try for the next.
bool Runner::mayGoPartWay() const
{
    constexpr int TicksToSpare = 45;
    if (theRunnerTeam.isAdvancedRunning() || theFieldTeam.ticksToBase(base_) < TicksToSpare)
        return false;
    return canAdvanceTo(nextBase()) && (base_ != ThirdBase || theRunnerTeam.leadingRunnerAt(ThirdBase) == this);
}

bool Runner::retreat()
{
    if (base_ == NoBase || theRunnerTeam.forcedRunner(nextBase()))
        return false;
    if (isOnBase()) {
        if (base_ == FirstBase || base_ == startBase_)
            return false;
        countAsComingFromBehind();
        if (theRunnerTeam.forcedRunner(nextBase())) {
            base_ = nextBase();
            setLogicRaw(ON_BASE);
            return false;
        }
    }
    theRunnerTeam.sendBack(base_);
    return true;
}

/// Gives up the base that he stands on, which leaves him between it and the one before.
void Runner::countAsComingFromBehind()
{
    base_ = previousBase(base_);
    setLogicRaw(ADVANCE);
}

/// False if he was not sent, or the next base is not free.
bool Runner::startWithPitch()
{
    if (!theSituation.runsWithPitch[slot_] || !startAdvance())
        return false;
    run();
    mark(Sent);
    return true;
}

void Runner::holdBase()
{
    setLogic(isAt(BasePoint(base_)) && !isForced() ? ON_BASE : WAIT_AND_SEE);
}

} // namespace ballpark

/// The plays that a fielder makes himself with the ball: the force, the tag, the run-down, and guarding a base. The
/// runner is that of the throw plan.

#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/fielding/Throw.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/liveplay/umpires/Umpire.h"
#include "modules/KDSim/liveplay/umpires/UmpireCalls.h"
#include "modules/KDSim/records/scoring/PlayResult.h"

namespace ballpark {
namespace {

/// Within a stride of the bag the tie goes to the runner.
bool isShortOf(const Runner& runner, Base base)
{
    return runner.distanceTo(base) > feet(3);
}

bool isStayingAt(Base base)
{
    const Runner* runner = theRunnerTeam.trailingRunnerAt(base);
    return runner && !runner->isAdvancing();
}

} // namespace

void Fielder::stepOnBase(Base base)
{
    // The force may have come off while he was busy with the catch.
    const ThrowPlan& plan = theThrow.current();
    if (plan.runnerOffBag() && plan.runner->isForcedTo(base)) {
        goToBase(base);
        if (distanceTo(base) >= feet(1))
            return;
        if (isShortOf(*plan.runner, base))
            thePlayResult.tagOut(slot_, plan.runner->slot());
    }
    decideThrow();
}

void Fielder::tagAtBase(Base base)
{
    const ThrowPlan& plan = theThrow.current();
    if (tryTagPlanRunner())
        return;
    if (!plan.runnerOffBag()) {
        decideThrow();
    } else if (goToBase(base) && turnTowardPoint(plan.runner->point()) && plan.runner->distanceTo(base) > feet(10)) {
        theFieldTeam.handOverCover(*this);
        setAction(RUN_DOWN);
    }
}

void Fielder::holdAtBase(Base base)
{
    if (goTo(BaseStandPoint(base)))
        turnTowardBase(base == FirstBase ? SecondBase : previousBase(base));
    if (theRunnerTeam.anyAdvancing())
        decideThrow();
}

void Fielder::runDown()
{
    if (tryTagPlanRunner())
        return;
    // He does not chase one runner while another gets away in front.
    const Runner* runner = theThrow.current().runner;
    if (!theThrow.current().runnerOffBag() || (!runner->isLeadRunner() && theRunnerTeam.anyOtherRunning(runner))) {
        decideThrow();
        return;
    }

    const bool drivesHimOn = distanceTo(runner->base()) < runner->distanceTo(runner->base());
    const Base ahead = drivesHimOn ? runner->nextBase() : runner->base();
    if (!throwAheadOf(*runner, ahead))
        chaseRunner(*runner, drivesHimOn ? runner->base() : runner->nextBase());
}

/// Once the runner has committed himself to that base, the ball goes to the man who is waiting there.
bool Fielder::throwAheadOf(const Runner& runner, Base base)
{
    constexpr int NearlyThereTicks = 20;
    constexpr int CatchAndTagTicks = 24;
    if (runner.destination() != base || base == NoBase)
        return false;
    Fielder& receiver = Throw::receiverFor(base);
    if (&receiver == this || receiver.distanceTo(base) >= feet(3) ||
        runner.ticksTo(base) >= MaxInt(NearlyThereTicks, throwTimeTo(BasePoint(base)) + CatchAndTagTicks))
        return false;
    if (!turnTowardBase(base)) {
        stand();
        return true;
    }

    receiver.swapLogic(coverCode(base));
    theThrow.current().receiver = &receiver;
    executeThrow(receiver, receiver.point());
    // A receiver who was near enough to be handed the ball is making his own play already.
    if (hasBall())
        theFieldTeam.settleActions();
    if (!isCoveringBase())
        setLogic(backupCode(base));
    return true;
}

/// To drive a runner back he first gets onto the base path ahead of him.
void Fielder::chaseRunner(const Runner& runner, Base behind)
{
    const Vec2 base = BasePoint(behind);
    const Vec2 onPath = Vec2().setMidpoint(runner.point(), base);
    const bool isOffPath = AngleAbsDiff(base.headingTo(onPath), base.headingTo(point())) >= angleFromDegrees(5);
    goTo(!runner.hasReached(behind) && isOffPath && distanceTo(onPath) >= feet(3) ? onPath : runner.point());
}

bool Fielder::tryTagPlanRunner()
{
    Runner* runner = theThrow.current().runner;
    return runner && (runner->isReadyOrRunning() ? tryRunningTag(*runner) : tryTagSlide(*runner));
}

/// True if it has put the runner out.
bool Fielder::applyTag()
{
    const ThrowPlan& plan = theThrow.current();
    Runner* runner = plan.runner;
    if (plan.runnerOffBag() && holdsOnAfterCollision(*runner)) {
        const Base base = runner->destination();
        const bool isInReach = !isDoing(INF_CATCH_TAG_SLIDE) || distanceTo(runner->point()) < feet(10);
        if (isInReach && isShortOf(*runner, base)) {
            if (runner->isForcedTo(base))
                thePlayResult.tagOut(slot_, runner->slot());
            else
                thePlayResult.doubledOff(slot_, runner->slot());
            return true;
        }
    }

    const Base base = NearestBase(runner ? runner->point() : point());
    if ((runner ? runner->isActive() : isStayingAt(base)) && distanceTo(base) < feet(10))
        theUmpireCalls.umpireAt(base).ballArrived();
    return false;
}

/// For one who has the ball, and may be standing on a base.
void Fielder::checkForceAtBase()
{
    const Base base = NearestBase(point());
    // A ball that he picks up in foul ground is dead, though the runners have not heard the call yet.
    if (distanceTo(base) >= feet(3) || theBall.isFoul())
        return;
    const Runner* forced = theRunnerTeam.forcedRunner(base);
    if (forced && forced->isOffBag() && isShortOf(*forced, base))
        thePlayResult.tagOut(slot_, forced->slot());
    else if (forced || isStayingAt(base))
        theUmpireCalls.umpireAt(base).ballArrived();
}

int Fielder::runDownTime(const Runner& runner) const
{
    constexpr int LongestDash = 12;
    const Vec2 base = BasePoint(runner.destination());
    const Vec2 stride = Vec2::polar(runner.anim().speed(), runner.headingTo(base));
    for (int ticks = 0; ticks <= MinInt(LongestDash, runner.ticksTo(base)); ++ticks) {
        if (ticksTo(runner.point() + stride * ticks) <= ticks)
            return ticks;
    }
    return NeverTicks;
}

} // namespace ballpark

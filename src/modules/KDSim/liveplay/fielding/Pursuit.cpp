/// Who goes for the ball, and how he gets to it. Everybody knows its whole flight, so a fielder picks the first point
/// of it that he can reach in time, and runs there.

#include "engine/Utility/Reporter.h"
#include "engine/Utility/random/Random.h"
#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/fielding/Throw.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"

#include <algorithm>

namespace ballpark {
namespace {

/// A ball that passes this near him, he takes where he stands.
constexpr int ArmsLength = feet(5);

/// Walks on to the first point at which the ball can be caught within arm's length of a place.
bool walkToPassNear(FlightWalk& walk, Vec2 place)
{
    while (walk.nextCatchable()) {
        if (place.approxDistanceTo(walk.point()) < ArmsLength)
            return true;
    }
    return !walk.hasLeftField() && place.approxDistanceTo(walk.point()) < ArmsLength;
}

} // namespace

/// Everybody who can get to the ball at all starts after it, and the quickest is to field it.
Fielder& FieldTeam::chooseChaser(ReachTicks& reachTicks)
{
    constexpr int ReflexTicks = 6;
    constexpr int GraceTicks = 30;

    ReachTicks meetingSteps{};
    for (const auto& fielder : fielders_) {
        fielder->setLogic(fielder->logic());
        const FielderSlot slot = fielder->slot();
        const auto ticksTo = [&](Vec2 place) {
            return fielder->distanceTo(place) < ArmsLength ? ReflexTicks : fielder->ticksToReach(place);
        };

        FlightWalk walk(theBall.flight());
        bool canReach = false;
        while (!canReach && walk.nextCatchable())
            canReach = ticksTo(walk.point()) < walk.steps();
        reachTicks[slot] = canReach ? ticksTo(walk.point()) : fielder->ticksToReach(walk.point());
        meetingSteps[slot] = canReach ? walk.steps() : reachTicks[slot];
        if (canReach && !fielder->isCatcher())
            fielder->joinChase(walk.point(), walk.steps());
    }

    const auto quickest = static_cast<FielderSlot>(std::ranges::min_element(reachTicks) - reachTicks.begin());
    ticksToRechoice_ = meetingSteps[quickest] + GraceTicks;
    return fielder(quickest);
}

/// The first man who can get to what is left of the flight.
Fielder& FieldTeam::rechooseChaser() const
{
    FlightWalk walk(theBall.flight());
    while (walk.nextCatchable()) {
        Fielder* quickest = nullptr;
        int leastTicks = walk.steps();
        for (const auto& fielder : fielders_) {
            const int ticks = fielder->ticksToReach(walk.point());
            if (ticks < leastTicks) {
                quickest = fielder.get();
                leastTicks = ticks;
            }
        }
        if (quickest)
            return *quickest;
    }
    return nearestFielder(walk.point());
}

bool FieldTeam::updateChaser(bool rechooseNow)
{
    Fielder* fielding = theBall.isHeld() ? nullptr : fielderWithAction(FIELD_BALL);
    if (!fielding)
        return false;
    const bool hasStopped = theBall.hasLanded() && !theBall.flight().inFlight();
    if (!rechooseNow && !hasStopped)
        return fielding->isSelected() && passSelectedChase(*fielding);

    Fielder& best = rechooseNow ? rechooseChaser() : nearestFielder(theBall.position());
    const bool isChange = &best != fielding;
    if (isChange) {
        fielding->setAction(CHASE_BALL);
        best.setAction(FIELD_BALL);
    }
    if (rechooseNow) {
        best.resetPursuit();
        best.planPursuit();
    }
    return isChange;
}

/// A person is given whichever fielder is nearest to where the ball is coming down.
bool FieldTeam::passSelectedChase(Fielder& selected)
{
    if (++selectedChaseCalls_ % TicksPerFrame != 0)
        return false;
    Fielder& nearest = nearestFielder(theBall.catchPoint());
    const bool isInTime =
        theBall.isNotLive() || nearest.ticksTo(theBall.catchPoint()) < theBall.flight().stepsToLanding();
    if (&nearest == &selected || !nearest.isReadyOrRunning() || !isInTime)
        return false;
    selected.setAction(DO_LOGIC);
    selectFielder(nearest.slot());
    return true;
}

int FieldTeam::ticksToBase(Base base) const
{
    const Vec2 place = BasePoint(base);
    if (const Fielder* holder = theBall.holder()) {
        if (!holder->isBeyondThrowRange(place))
            return holder->throwTimeTo(place);
        const Fielder* assigned = fielderWithLogic(RELAY);
        const Fielder& relayMan = assigned ? *assigned : fielder(Slot2B);
        return holder->throwTimeTo(relayMan.point()) + tuned(Tune::relaySlop) + relayMan.throwTimeTo(place);
    }
    if (Fielder* fielding = fielderWithAction(FIELD_BALL))
        return fielding->ticksToFieldAndGetBallTo(base);
    AssertionFailed();
    return 0;
}

int Fielder::ticksToFieldAndGetBallTo(Base base)
{
    const Vec2 place = BasePoint(base);
    // Nobody knows a person's plan, so he is given the benefit of the doubt.
    if (isSelected()) {
        const int ticksToBall = theBall.hasLanded() ? ticksTo(theBall.position()) : theBall.flight().stepsToLanding();
        return ticksToBall + throwTime(theBall.playPoint(), place);
    }
    if (pursuit_ == Pursuit::Unplanned)
        planPursuit();
    if (logic_ == coverCode(base))
        return actionTimer_.remaining() + anim().ticksBetween(target_, place);
    return actionTimer_.remaining() + throwTime(target_, place) + tuned(Tune::relaySlop);
}

bool Fielder::wouldBeatRunner(const Runner& runner)
{
    int defenceTicks = theFieldTeam.ticksToBase(runner.nextBase());
    if (theBall.isLive() && theFieldTeam.shouldBeCaught())
        defenceTicks -= theBall.flight().stepsToLanding();
    return runner.ticksTo(runner.nextBase()) - defenceTicks >= tuned(Tune::likelyOutFrames);
}

void Fielder::joinChase(Vec3 meetingPoint, int meetingStep)
{
    setAction(CHASE_BALL);
    catchPoint_ = meetingPoint;
    // He makes for the place until the ball is due there, and then for wherever it is.
    actionTimer_.start(meetingStep);
    planApproach();
}

/// A good fielder is often on his way as the ball is hit.
void Fielder::getJump()
{
    constexpr int GreatJumpChance = 10;
    if (!theRandom.chance(fieldingSkill()))
        return;
    const int length = theRandom.chance(GreatJumpChance) ? feet(9) : feet(3);
    const Vec2 landing = point().moveToward(theBall.catchPoint(), length);
    if (theStadiumModel.insideWalls(landing))
        anim().setGroundPosition(landing);
}

void Fielder::planPursuit()
{
    if (action_ != CHASE_BALL && action_ != FIELD_BALL) {
        AssertionFailed();
        return;
    }
    if (pursuit_ == Pursuit::Unplanned)
        choosePursuit();
    if (pursuit_ == Pursuit::WaitingUnder && theBall.hasLanded())
        pursuit_ = Pursuit::MustIntercept;
    if (pursuit_ == Pursuit::MustIntercept) {
        actionTimer_.start(reachStep());
        planApproach();
    }
}

void Fielder::choosePursuit()
{
    const Vec2 comingDown = theBall.catchPoint();
    const int ticksInAir = theBall.flight().stepsToLanding();
    const bool isThrow = theBall.isNotLive();
    const bool isAtHisBase = isCoveringBase() && distanceTo(BaseStandPoint(coveredBase())) < feet(3);

    if (isThrow && isAtHisBase && distanceTo(comingDown) > ArmsLength && findCatchNear()) {
        planApproach();
    } else if (!theBall.hasLanded() &&
               (ticksToReach(comingDown) < ticksInAir || (isThrow && distanceTo(comingDown) < ArmsLength))) {
        actionTimer_.start(ticksInAir);
        catchHeading_ = comingDown.headingTo(theBall.position());
        target_ = comingDown - popupCatchPoint(catchHeading_);
        pursuit_ = Pursuit::WaitingUnder;
    } else {
        pursuit_ = Pursuit::MustIntercept;
    }
}

/// Sets him where his glove, and not his feet, will be at the catch point.
void Fielder::planApproach()
{
    catchHeading_ = action_ == FIELD_BALL ? headingTo(catchPoint_) : catchPoint_.headingTo(theBall.position());
    const bool isLow = catchPoint_.z <= feet(3);
    target_ = catchPoint_.xy() - (isLow ? scoopCatchPoint(catchHeading_) : popupCatchPoint(catchHeading_));
    pursuit_ = Pursuit::Intercepting;
}

/// Takes the first point of the flight that he can reach as his catch point, and gives the ticks until he has the ball.
int Fielder::reachStep()
{
    FlightWalk walk(theBall.flight());
    bool canReach = false;
    while (!canReach && walk.nextCatchable())
        canReach = ticksToReach(walk.point()) < walk.steps();
    catchPoint_ = walk.point();
    return canReach ? walk.steps() : ticksToReach(catchPoint_);
}

bool Fielder::findCatchNear()
{
    FlightWalk walk(theBall.flight());
    if (!walkToPassNear(walk, point()))
        return false;
    actionTimer_.start(reactionTicks() + walk.steps());
    catchPoint_ = walk.point();
    return true;
}

void Fielder::fieldBall()
{
    if (!BallIsPlayable()) {
        standWatchingBall();
        return;
    }
    if (shouldLetRollFoul()) {
        goAndWatch(target_, theBall.position());
        return;
    }
    if (goTo(target_) ? tryCatchOnSpot() : tryCatchOnTheRun())
        return;

    planPursuit();
    const bool isBlocked = anim().isBlocked();
    if (pursuit_ >= Pursuit::Intercepting && isBlocked && !theBall.flight().inFlight()) {
        pickUpAtWall();
    } else if (pursuit_ == Pursuit::Intercepting && actionTimer_.expired()) {
        if (action_ == FIELD_BALL && theFieldTeam.updateChaser(true))
            return;
        closeIn();
    } else if (pursuit_ == Pursuit::Closing && action_ == FIELD_BALL && hasLetBallBy()) {
        theFieldTeam.updateChaser(true);
    }
    if (isBlocked && !theBall.hasLanded())
        stopAtWall();
}

/// A ball that is on its way to foul ground is left alone when picking it up would only cost a run or a base.
bool Fielder::shouldLetRollFoul()
{
    if (!theBall.isLive() || theBall.isRuled() || !theBall.mayRollFoul() || !isInsideFoulLines(theBall.position()))
        return false;
    const Runner* lead = theRunnerTeam.nthActive(0);
    if (!lead)
        return false;
    if (!areTwoOut() && lead->nextBase() == HomePlate && !wouldBeatRunner(*lead))
        return true;
    const bool isDribbler = theBall.hasLanded() && theBall.flight().endPoint().approxLength() < feet(60);
    return isDribbler && (!lead->isBatter() || (lead->isRunning() && !wouldBeatRunner(*lead)));
}

bool Fielder::tryCatchOnSpot()
{
    if (turnToward(catchHeading_) && action_ == FIELD_BALL && pursuit_ == Pursuit::WaitingUnder)
        theFieldTeam.noteCamped();
    if (turnNeededFor(catchHeading_) <= QuarterTurn / 2) {
        if (theBall.isNotLive() ? tryCatchAtBase() : !theBall.hasLanded() && tryLongPopup())
            return true;
    }
    return tryPopup() || tryRunningScoop() || tryScoop();
}

/// He stretches for a close force, and for a close tag sweeps the glove down in one motion. The middle man of a double
/// play does neither, since he has a throw to make.
bool Fielder::tryCatchAtBase()
{
    constexpr int OnTheBag = feet(3);
    constexpr int CloseForce = feet(30);
    constexpr int CloseTag = feet(20);
    if (!isCoveringBase() || isCatcher() || theThrow.current().isDoublePlay || distanceTo(coveredBase()) > OnTheBag)
        return false;
    const Base base = coveredBase();

    if (const Runner* forced = theRunnerTeam.forcedRunner(base)) {
        if (forced->distanceTo(base) > CloseForce)
            return false;
        if (!trySyncCatch(INF_1B_STRETCH_TO_CATCH))
            return trySyncCatch(INF_1B_STRETCH_TO_SCOOP);
        anim().setStretchCatch();
        return true;
    }

    const Runner* runner = theRunnerTeam.runnerToPlayAt(base);
    if (!runner || runner->distanceTo(base) > CloseTag || !trySyncCatch(INF_CATCH_TAG_SLIDE))
        return false;
    catchHeading_ = headingTo(BasePoint(runner->isAdvancing() ? runner->base() : runner->nextBase()));
    return true;
}

bool Fielder::tryCatchOnTheRun()
{
    return tryPopup() || tryRunningScoop() || tryScoop() || tryLeap(Reach::Usual) || tryDive(Reach::Usual);
}

/// The ball is due, and he has not got it yet.
void Fielder::closeIn()
{
    const Vec2 place = theBall.flight().inFlight() ? catchPoint_.xy() : theBall.flight().endPoint();
    catchHeading_ = headingTo(place);
    actionTimer_.start(ticksTo(place));
    target_ = place - scoopCatchPoint(catchHeading_);
    pursuit_ = Pursuit::Closing;
}

/// He has got to where he meant to meet the ball, and it will not come there any more.
bool Fielder::hasLetBallBy() const
{
    FlightWalk walk(theBall.flight());
    return isAt(target_) && !walkToPassNear(walk, point() + scoopCatchPoint(catchHeading_));
}

/// He tries once to come at the ball square to the wall, and if that does not help he has it anyway.
void Fielder::pickUpAtWall()
{
    target_ = theBall.flight().endPoint();
    if (catchHeading_ == target_.heading()) {
        takeBall();
        return;
    }
    catchHeading_ = target_.heading();
    target_ -= scoopCatchPoint(catchHeading_);
    pursuit_ = Pursuit::Closing;
}

void Fielder::stopAtWall()
{
    constexpr int SmashChance = 5;
    if (!theStadiumModel.insideWalls(target_) && theRandom.chance(SmashChance) && !isCatcher() &&
        distanceTo(theBall.catchPoint()) < feet(10)) {
        anim().changeId(OUT_SMASH_INTO_WALL);
        checkInjury(InjuryKind::Collision);
    }
    target_ = point();
}

void Fielder::chaseBall()
{
    const Fielder* fielding = theFieldTeam.fielderWithAction(FIELD_BALL);
    if (!fielding)
        AssertionFailed();
    if (!fielding || isChaseOver(*fielding)) {
        setAction(DO_LOGIC);
        return;
    }

    // He keeps out of the way of a teammate who is about to have it.
    const bool isEasyForOther = fielding->isCatchArmed() || (theBall.hasLanded() && theBall.flight().isSlowOrDone());
    if ((isEasyForOther && distanceTo(theBall.position()) < feet(7)) ||
        (fielding->pursuit_ == Pursuit::WaitingUnder && distanceTo(theBall.catchPoint()) < feet(10))) {
        standWatchingBall();
        return;
    }
    fieldBall();
    if (isReadyOrRunning() && BallIsPlayable() && !tryLeap(Reach::Effort))
        tryDive(Reach::Effort);
}

bool Fielder::isChaseOver(const Fielder& fielding) const
{
    if (!BallIsPlayable() || theBall.isNotLive())
        return true;
    const Vec2 ball = theBall.position();
    if (isCoveringBase() && fielding.distanceTo(ball) < feet(45))
        return true;
    if (!theBall.hasLanded())
        return theFieldTeam.isCamped();
    return pursuit_ == Pursuit::Closing && isInfielder() && distanceTo(ball) > feet(30);
}

} // namespace ballpark

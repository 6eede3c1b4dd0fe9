/// A throw, from the decision to the release: the turn, the wait for the receiver, the aim, and the chance of a wild
/// one.

#include "engine/Utility/Reporter.h"
#include "engine/Utility/random/Random.h"
#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/fielding/Sync.h"
#include "modules/KDSim/liveplay/fielding/Throw.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/records/scoring/ErrorCharge.h"
#include "modules/KDSim/records/scoring/PlayResult.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/replay/Highlights.h"

namespace ballpark {
namespace {

/// Anything shorter is a toss, for which the receiver has to be standing and looking.
constexpr int ShortestThrow = feet(25);
/// From this far on a fielder throws hard, and nearer sidearm.
constexpr int ShortestHardThrow = feet(50);

} // namespace

int Fielder::throwSpeed(int distance) const
{
    const auto speed = [distance](Tune base, Tune percent, Tune most) {
        return MaxInt(MinInt(tuned(base) + PercentOf(distance, tuned(percent)), tuned(most)), 1);
    };
    return isDeep() ? speed(Tune::throwSpeedOFBase, Tune::throwSpeedOFDistPct, Tune::throwSpeedOFMax)
                    : speed(Tune::throwSpeedIFBase, Tune::throwSpeedIFDistPct, Tune::throwSpeedIFMax);
}

int Fielder::throwTime(Vec2 from, Vec2 to) const
{
    const int distance = from.approxDistanceTo(to);
    return distance / throwSpeed(distance) + tuned(Tune::throwTimeSlop);
}

int Fielder::longestThrow() const
{
    return feet(PercentOf(armSkill_, tuned(Tune::maxThrowDistASPct)) + tuned(Tune::maxThrowDistBase));
}

bool Fielder::isBeyondThrowRange(Vec2 place) const
{
    return isOutfielder() && isDeep() && longestThrow() < distanceTo(place);
}

void Fielder::decideThrow()
{
    if (!hasBall()) {
        AssertionFailed();
        return;
    }
    theFieldTeam.settleActions();
    if (!theThrow.plan(*this)) {
        throwWithoutPlay();
        return;
    }
    const ThrowPlan& plan = theThrow.current();
    switch (plan.kind) {
    case ThrowPlan::StepOnBase: return setAction(actionAt(STEP_ON_1B, plan.base));
    case ThrowPlan::TagAtBase: return setAction(actionAt(TAG_AT_1B, plan.base));
    case ThrowPlan::RunDown: return setAction(RUN_DOWN);
    case ThrowPlan::ThrowToReceiver: return setAction(THROW_BALL);
    }
}

/// The ball makes its way back to the pitcher, unless the man who has it has a base to guard.
void Fielder::throwWithoutPlay()
{
    if (isPitcher())
        return;
    const bool needsRelay = isOutfielder() && isDeep() && !isCoveringBase();
    Fielder& receiver = needsRelay ? Throw::relayMan() : theFieldTeam.pitcher();
    // Looking for a relay man may have given second base to him.
    if (isCoveringBase()) {
        setAction(actionAt(HOLD_AT_1B, coveredBase()));
    } else if (&receiver != this) {
        if (!needsRelay)
            receiver.setAction(GET_READY);
        theThrow.current().receiver = &receiver;
        setAction(THROW_BALL);
    }
}

bool Fielder::expectThrow()
{
    const bool takesItAtBase =
        isCoveringBase() && (action_ == DO_LOGIC || action_ == GET_READY) && shouldCover(coveredBase());
    setAction(takesItAtBase ? DO_LOGIC : FIELD_BALL);
    return takesItAtBase;
}

void Fielder::throwBall()
{
    Fielder* receiver = theThrow.current().receiver;
    if (!receiver || receiver == this) {
        AssertionFailed();
        return;
    }

    if (!isAimingAtReceiver_ && receiver->isPitcher() && receiver->action() == GET_READY && !isSelected()) {
        // While the pitcher walks back to the mound, he keeps an eye on the runners.
        if (readyToThrow(*receiver, MoundPoint))
            executeThrow(*receiver, MoundPoint);
        else if (receiver->action() != FIELD_BALL)
            decideThrow();
        return;
    }

    isAimingAtReceiver_ = isAimingAtReceiver_ || !receiver->expectThrow();
    const Vec2 place = isAimingAtReceiver_ ? receiver->point() : BaseStandPoint(receiver->coveredBase());
    if (readyToThrow(*receiver, place))
        executeThrow(*receiver, place);
}

bool Fielder::readyToThrow(Fielder& receiver, Vec2 place)
{
    constexpr int TicksToGetSet = 8;

    // From the outfield he runs into his throw.
    const int distance = distanceTo(place);
    if (isDeep() && distance > ShortestThrow && turnNeededFor(headingTo(place)) < QuarterTurn) {
        goTo(place);
        if (!facesPoint(place))
            return false;
    } else {
        stand();
        if (!turnToThrow(place))
            return false;
    }

    bool isReady = false;
    if (distance < ShortestThrow) {
        if (receiver.isAt(place)) {
            receiver.setAction(FIELD_BALL);
            isReady = receiver.facesPoint(point());
        }
    } else if (theThrow.hasTimeToSpare() && isInfielder() && !isDeep() && !isSelected() && !thePlayResult.isPickoff() &&
               !theThrow.current().isDoublePlay) {
        goTo(place);
    } else {
        isReady = receiver.isAt(place) || receiver.ticksTo(place) + TicksToGetSet < throwTimeTo(place);
    }
    isTurningAway_ = isTurningAway_ && isReady;
    return isReady;
}

/// To throw to somewhere behind his throwing shoulder he spins round by the glove side, and lets go while still side
/// on.
bool Fielder::turnToThrow(Vec2 place)
{
    const int gloveSide = anim().isMirrored() ? -1 : 1;
    const BinAngle wanted = wrap16(headingTo(place) - (isTurningAway_ ? gloveSide * QuarterTurn : 0));
    const int turn = AngleDiff(wanted, heading());
    if (turn * gloveSide < -QuarterTurn) {
        anim().setHeading(heading() + gloveSide * FullTurnRate);
        isTurningAway_ = isTurningAway_ || (!isCatcher() && action_ != RUN_DOWN);
    } else {
        anim().setHeading(AngleTurnToward(heading(), wanted, FullTurnRate));
    }
    return facesHeading(wanted);
}

/// Where the ball will really go, when he throws for the glove of a receiver who stands at that place.
Vec2 Fielder::aimAt(const Fielder& receiver, Vec2 place) const
{
    Vec2 aim = place + receiver.popupCatchPoint(place.headingTo(point()));
    int length = distanceTo(aim);
    if (length > longestThrow()) {
        length = longestThrow();
        aim = point() + Vec2::polar(length, headingTo(place));
    }

    theErrorCharge.clearPossible();
    // A throw shorter than this is never wild.
    constexpr int ShortestWildThrow = feet(45);
    if (length <= ShortestWildThrow || theErrorCharge.isPending() || !theRealism.teamOption(team(), FieldingErrors))
        return aim;
    if (theRandom.chance(tuned(Tune::goodThrowBase) + PercentOf(fieldingSkill(), tuned(Tune::goodThrowFAPct)) +
                         theFieldTeam.tuning(slot_).goodThrowChance))
        return aim;

    const int miss = theRandom.range(feet(5), feet(10));
    aim += Vec2::polar(miss, headingTo(receiver.point()) + theRandom.range(-QuarterTurn, QuarterTurn));
    if (theBall.isBattedBall())
        Throw::notePossibleError(*this, receiver);
    return aim;
}

void Fielder::executeThrow(Fielder& receiver, Vec2 place)
{
    constexpr int SpunRoundFrame = 2;
    if (&receiver == this) {
        AssertionFailed();
        return;
    }

    target_ = aimAt(receiver, place);
    const int length = distanceTo(target_);
    if (length < feet(tuned(Tune::automaticCatchDist))) {
        receiver.takeBall();
        stand();
    } else {
        theBall.setSpeed(throwSpeed(length));
        throwAnimation();
        if (isTurningAway_) {
            anim().setHeading(headingTo(place));
            anim().setFrame(SpunRoundFrame);
        }
    }

    // Once the ball is on its way in, the men who went out for it have other things to do.
    if (Fielder* relayMan = theFieldTeam.fielderWithLogic(RELAY))
        relayMan->changeLogic(BACKUP_2B);
    if (Fielder* cutoffMan = theFieldTeam.fielderWithLogic(CUTOFF))
        cutoffMan->changeLogic(BACKUP_HOME);
    setAction(DO_LOGIC);
}

void Fielder::throwAnimation()
{
    if (action_ == RUN_DOWN)
        anim().setId(INF_FLIP_THROW);
    else
        anim().setId(distanceTo(target_) >= ShortestHardThrow ? OIF_HARD_THROW : OIF_SIDEARM_THROW);
}

void Fielder::releaseAtOnce()
{
    if (!isDoing(OIF_HARD_THROW, CHR_STANDING_THROW))
        return;
    anim().setFrame(theSyncTable.record(anim().id()).releaseFrame());
    releaseThrow();
}

void Fielder::releaseThrow()
{
    if (!hasBall())
        return;
    theBall.throwTo(target_);
    Fielder* receiver = theThrow.current().receiver;
    if (!receiver)
        return;
    theHighlights.addPoints(1);
    checkInjury(InjuryKind::Throwing);
    receiver->setAction(FIELD_BALL);
    if (theErrorCharge.isPossible())
        theFieldTeam.updateChaser(true);
    theFieldTeam.selectAfterRelease();
}

void Fielder::stopThrowWithBall()
{
    if (isThrowing() && hasBall())
        stand();
}

} // namespace ballpark

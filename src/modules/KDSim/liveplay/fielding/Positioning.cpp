/// Where the fielders go who are not after the ball: to cover, to back up, to cut off or relay, and home to the dugout.

#include "engine/Utility/Reporter.h"
#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/fielding/Throw.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/records/scoring/ErrorCharge.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {
namespace {

/// Where the next throw will come from.
Vec2 throwersPoint()
{
    // While the ball is loose, the man fielding it stands in for the thrower, so cutOff and relay
    // can line up before he has it.
    const Fielder* thrower = theBall.isHeld() ? theBall.holder() : theFieldTeam.fielderWithAction(FIELD_BALL);
    if (!thrower) {
        AssertionFailed();
        return theBall.position();
    }
    return thrower->point();
}

} // namespace

Vec2 Fielder::readySpot() const
{
    return theSituation.fielderPositions[slot_];
}

BinAngle Fielder::readyHeading() const
{
    // One entry for each slot, in slot order, so a change to the order of the slots must be made
    // here too.
    constexpr BinAngle TowardThePlate[FielderCount] = {26368, 30208, -26112, -30464, -32768, 0, 28672, -32768, -28672};
    return TowardThePlate[slot_];
}

/// An outfielder minds a base only when a runner is on it or one short of it; the others mind all that lie ahead.
bool Fielder::shouldCover(Base base) const
{
    RunnerState runners = theRunnerTeam.occupiedBases();
    // A runner who holds no base yet counts as being on first, so that first is covered for him.
    if (theRunnerTeam.leadingRunnerAt(NoBase))
        runners |= runnerOn(FirstBase);
    // Runner bits rise in base order, so taking one from the next base's bit leaves those of this
    // base and all before it. With a lone runner on first, an infielder minds second and third,
    // but an outfielder minds second and not third.
    const RunnerState upToBase = runnerOn(nextBase(base)) - 1;
    const RunnerState atOrOneShort = runnerOn(base) | runnerOn(base) >> 1;
    return (runners & (isOutfielder() ? atOrOneShort : upToBase)) != 0;
}

// With no nth runner the answer is yes, and with one who has already reached the base it is no.
// While the ball is loose, ticksToBase may plan the pursuit of the man fielding it, so asking can
// change that fielder.
bool Fielder::possibleOutAt(Base base, int n)
{
    const Runner* runner = theRunnerTeam.nthActive(n);
    if (!runner)
        return true;
    if (runner->hasReached(base))
        return false;
    int runningTicks = 0;
    // Every leg still to run is added up: for a runner on his way to second and a play at third,
    // the leg to second and then the leg to third.
    for (Base leg = runner->nextBase(); leg <= base; leg = nextBase(leg))
        runningTicks += runner->ticksToRunLeg(leg);
    // If the runner needs 90 ticks and the ball 70, the margin is 20, and an out is possible when
    // the tuned value is 20 or less.
    return runningTicks - theFieldTeam.ticksToBase(base) >= tuned(Tune::possibleOutFrames);
}

void Fielder::goToReadySpot()
{
    // goTo gives true once he is there, so he turns to his heading on arrival and not while
    // running.
    if (goTo(readySpot()))
        turnToward(readyHeading());
}

void Fielder::goAndWatch(Vec2 place, Vec2 watched)
{
    if (goTo(place))
        turnTowardPoint(watched);
}

void Fielder::standWatchingBall()
{
    stand();
    turnTowardPoint(theBall.position());
}

/// A spot that depends on the ball is chosen again once a second.
bool Fielder::isTimeToReconsider()
{
    constexpr int TicksBetweenThoughts = 30;
    if (!actionTimer_.expired())
        return false;
    // A yes restarts the timer, so a second call in the same tick gives no. Callers keep the
    // chosen spot in target_ and go on walking to it in between. Pursuit uses the same timer and
    // target.
    actionTimer_.start(TicksBetweenThoughts);
    return true;
}

void Fielder::coverBase(Base base)
{
    if (shouldCover(base))
        goAndWatch(BaseStandPoint(base), theBall.position());
    else
        goToReadySpot();
}

/// He takes the base himself until its cover is nearly there.
void Fielder::backUpBase(Base base)
{
    const Fielder* cover = theFieldTeam.fielderWithLogic(coverCode(base));
    const Vec2 spot = BaseStandPoint(base);
    // Somebody must hold the cover logic for this base, or the man backing up is given no move at
    // all.
    if (!cover)
        AssertionFailed();
    else if (!shouldCover(base))
        goToReadySpot();
    else if (cover->hasBall() || cover->distanceTo(spot) <= feet(10))
        backUpPoint(spot);
    else
        goAndWatch(spot, theBall.position());
}

void Fielder::backUpFielder(const Fielder& other)
{
    if (other.action() == FIELD_BALL)
        backUpPoint(other.point());
    else
        goToReadySpot();
}

void Fielder::backUpPoint(Vec2 place)
{
    // He backs up from as far behind as he can get inside the walls, coming in a few feet at a time.
    constexpr int OutfieldersDepth = feet(65);
    constexpr int InfieldersDepth = feet(40);
    constexpr int StepIn = feet(5);
    if (isTimeToReconsider()) {
        const BinAngle away = theBall.position().headingTo(place);
        // An outfielder tries 65 feet behind, then 60, 55 and so on, along the line from the ball
        // through the place. If no spot is inside the walls, the last and nearest one tried
        // stands.
        for (int behind = isOutfielder() ? OutfieldersDepth : InfieldersDepth; behind > 0; behind -= StepIn) {
            target_ = place + Vec2::polar(behind, away);
            if (theStadiumModel.insideWalls(target_))
                break;
        }
    }
    goAndWatch(target_, theBall.position());
}

void Fielder::backUpBoth()
{
    constexpr Vec2 BetweenThirdAndHome{-954, 100};
    // Once there he takes up a single job: third if the lead runner could be out there, or if
    // nobody is running, and otherwise home.
    if (goTo(BetweenThirdAndHome))
        changeLogic(possibleOutAt(ThirdBase, 0) ? BACKUP_3B : BACKUP_HOME);
}

void Fielder::cutOff()
{
    constexpr int CutoffFromHome = feet(50);
    const Vec2 thrower = throwersPoint();
    // The plate is the origin, so this spot is on the line from the plate to the thrower. For a
    // thrower 200 feet out, he stands 50 feet from the plate and 150 from the thrower.
    if (isTimeToReconsider())
        target_ = Vec2::polar(CutoffFromHome, thrower.heading());
    goAndWatch(target_, thrower);
}

void Fielder::relay()
{
    const Vec2 thrower = throwersPoint();
    // A lead runner who has already reached second makes the first answer no, so the relay lines
    // up with third. For a throw out of range, ticksToBase counts the way through the man with
    // RELAY logic, so where he stands can sway this choice.
    if (isTimeToReconsider())
        target_.setMidpoint(thrower, BasePoint(possibleOutAt(SecondBase, 0) ? SecondBase : ThirdBase));
    goAndWatch(target_, thrower);
}

void Fielder::getReady()
{
    goToReadySpot();
    if (theBall.hasLeftField())
        return;

    Fielder& catcher = theFieldTeam.fielder(SlotC);
    if (theRunnerTeam.anyAdvancing()) {
        if (hasBall())
            decideThrow();
        else
            setAction(DO_LOGIC);
    } else if (isPitcher() && logic_ == COVER_HOME && !catcher.isCoveringBase()) {
        // The catcher takes over home from the pitcher while no runner is advancing, unless he
        // already covers a base.
        catcher.swapLogic(COVER_HOME);
    }
}

void Fielder::toDugout()
{
    // He leaves the field only when he no longer has the ball, so the toss to the mound comes
    // first.
    if (hasBall())
        leaveBallAtMound();
    else
        leaveField(team());
}

/// From too near the mound he walks on a little first, and from too far he brings the ball in.
void Fielder::leaveBallAtMound()
{
    constexpr int TossSpeed = 50;
    constexpr int ShortWindUpFrame = 3;
    constexpr int TooNear = feet(25);
    constexpr int TossFrom = feet(30);
    constexpr int TooFar = feet(45);

    const int toMound = distanceTo(MoundPoint);
    if (toMound < TooNear) {
        // The spot is 30 feet from the mound on the walk-off side, between the near and far
        // limits, so from there he can turn and toss. A man 20 feet away walks out to it, and one
        // 60 feet away comes in to 45.
        goTo(MoundPoint + Vec2::polar(TossFrom, MoundPoint.headingTo(theStadiumModel.walkOffPoint(team()))));
    } else if (toMound > TooFar && !isCatcher()) {
        goTo(MoundPoint);
    } else if (!turnTowardPoint(MoundPoint)) {
        stand();
    } else {
        target_.setMidpoint(point(), MoundPoint);
        theBall.setSpeed(TossSpeed);
        // The possible error and the current throw are cleared before the toss starts, so that
        // nothing left from the play is carried into it.
        theErrorCharge.clearPossible();
        theThrow.current().clear();
        throwAnimation();
        if (isDoing(OIF_SIDEARM_THROW))
            anim().setFrame(ShortWindUpFrame);
    }
}

void FieldTeam::allToDugout()
{
    for (const auto& fielder : fielders_) {
        // A man already on his way is passed over, so a repeated call does not start his action
        // again.
        if (fielder->action() != TO_DUGOUT) {
            fielder->stopThrowWithBall();
            fielder->setAction(TO_DUGOUT);
        }
    }
}

void FieldTeam::handOverCover(Fielder& leaving)
{
    if (!leaving.isCoveringBase())
        return;
    const Base base = leaving.coveredBase();
    Fielder* relief = nullptr;
    for (const auto& fielder : fielders_) {
        // The man leaving still covers his base here, so he cannot be picked as his own relief. Of
        // two equally near, the earlier in the list is taken.
        if (!fielder->isCoveringBase() && (!relief || fielder->distanceTo(base) < relief->distanceTo(base)))
            relief = fielder.get();
    }
    if (relief)
        relief->swapLogic(coverCode(base));
    else
        AssertionFailed();
}

} // namespace ballpark

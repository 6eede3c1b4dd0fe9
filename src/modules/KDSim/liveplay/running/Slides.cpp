/// How a runner meets a base: the slide, the touch, and the moves that keep him busy for a while.

#include "engine/Utility/Reporter.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/liveplay/umpires/Umpire.h"
#include "modules/KDSim/liveplay/umpires/UmpireCalls.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/state/replay/Highlights.h"

namespace ballpark {
namespace {

/// The frames at which live play takes the batter over, and at which he has dropped the bat after a swing.
constexpr int BuntContactFrame = 4;
constexpr int SwingContactFrame = 3;
constexpr int SwingDoneFrame = 6;

struct Slide {
    AnimId id;
    BodyPoint leadingPoint;
    InjuryKind risk;
};
constexpr Slide HeadFirst{RUN_DIVE, ThrowingHand, InjuryKind::HeadFirstSlide};
constexpr Slide FeetFirst{RUN_FOOT_SLIDE, LeftFoot, InjuryKind::FeetFirstSlide};

/// Puts a figure who was made for a right-handed batter into the batter's box.
void faceAsBatter(Anim& figure, int rightHandersHeading)
{
    figure.setHeading(theSituation.batsLeft ? -rightHandersHeading : rightHandersHeading);
    figure.setMirrored(theSituation.batsLeft);
}

} // namespace

/// He follows through before he can run.
void Runner::startFromBox()
{
    const bool isBunt = theSituation.exitCode == BpiExitCode::Bunt;
    anim().setId(isBunt ? BAT_BUNT : BAT_SWING).setFrame(isBunt ? BuntContactFrame : SwingContactFrame);
    faceAsBatter(anim(), -QuarterTurn);
}

/// The pitch has knocked him down.
void Runner::startFromGround()
{
    constexpr int DazedTicks = 6;
    anim().setId(RUN_GET_UP_DIVE).hold(DazedTicks);
    faceAsBatter(anim(), QuarterTurn);
}

/// True while it keeps him from doing anything else.
bool Runner::playSpecialAnimation()
{
    if (isReadyOrRunning())
        return false;
    switch (anim().id()) {
    case RUN_COLLIDE_CATCHER:
    case RUN_GET_UP_FOOT_SLIDE:
    case RUN_GET_UP_DIVE: return anim().isPlaying();
    case RUN_FOOT_SLIDE:
    case RUN_DIVE:
        if (!anim().isPlaying()) {
            reachNextBase();
            anim().setId(isDoing(RUN_DIVE) ? RUN_GET_UP_DIVE : RUN_GET_UP_FOOT_SLIDE);
        }
        return true;
    case BAT_BUNT:
    case BAT_SWING:
        if (anim().isPlaying() && (isDoing(BAT_BUNT) || anim().frame() < SwingDoneFrame))
            return true;
        anim().setHeading(headingToBase(FirstBase));
        anim().setMirrored(false);
        return false;
    default: return AssertionFailed("Invalid special intel.");
    }
}

/// True if he has gained the base.
bool Runner::reachNextBase()
{
    if (!isAdvancing()) {
        if (isActive() && base_ != NoBase)
            theUmpireCalls.umpireAt(base_).runnerArrived();
        return false;
    }
    if (!isSliding()) {
        if (distanceTo(nextBase()) > feet(2))
            AssertionFailed("Runner too far from base to advance.");
        anim().setGroundPosition(BasePoint(nextBase()));
    }

    if (nextBase() == HomePlate) {
        // He waits at the plate until he knows that the ball is fair and will not be caught.
        if (theBall.isLive() && !theBall.hasLeftField() && !(theBall.hasLanded() && theBall.isRuled()))
            return false;
        score();
    } else {
        base_ = nextBase();
        setLogic(ON_BASE);
    }
    checkInjury(InjuryKind::AtBase);
    theUmpireCalls.umpireAt(base_).runnerArrived();
    return true;
}

/// True while he is running up to his slide, and on the tick on which he goes into it.
bool Runner::trySlide()
{
    // Nobody slides into first on his way from the plate.
    if (step_ == PastWaypoint || base_ == NoBase)
        return false;

    targetBase_ = destination();
    target_ = BasePoint(targetBase_);
    const bool isIntoForce = isForced() && base_ == startBase_;
    const bool isFeetFirst = isAdvancing() && (targetBase_ == HomePlate || targetBase_ == SecondBase || isIntoForce);
    const Slide& slide = isFeetFirst ? FeetFirst : HeadFirst;
    if (step_ == Planning) {
        slideHeading_ = headingTo(target_);
        slideOffset_ = anim().pathOffset(slide.id, slide.leadingPoint, Anim::LastFrame).rotated(slideHeading_);
        step_ = ToWaypoint;
    }

    const bool hasRoom = slideOffset_.approxLength() < distanceTo(target_) + feet(3);
    if (hasRoom && !goTo(target_ - slideOffset_))
        return true;
    step_ = PastWaypoint;
    if (!hasRoom || !isSlideNeededAt(targetBase_))
        return false;

    anim().setHeading(slideHeading_);
    anim().changeId(slide.id);
    checkInjury(slide.risk);
    theHighlights.addPoints(1);
    return true;
}

bool Runner::isSlideNeededAt(Base base) const
{
    // He slides when the ball is near him, or when he is racing a throw to the bag and it is anywhere near.
    constexpr int ThrowToTheBag = feet(5);
    constexpr int BallNear = feet(50);
    constexpr int RacingTheBall = feet(150);
    const int toBall = distanceTo(theBall.position());
    const bool isThrowComing = theBall.isLoose() && theBall.isNotLive() && theBall.flight().inFlight() &&
                               theBall.catchPoint().approxDistanceTo(BasePoint(base)) < ThrowToTheBag;
    return toBall < (has(Sent) || isThrowComing ? RacingTheBall : BallNear);
}

bool Runner::isOffBag() const
{
    constexpr int Touching = 37;
    if (!isActive() || !isRunning())
        return false;
    if (!isSliding())
        return true;
    for (const BodyPoint limb : {LeftFoot, RightFoot, GloveHand, ThrowingHand}) {
        Vec2 offset = anim().path().pointFromRoot(anim().frame(), limb);
        if (anim().isMirrored())
            offset.x = wrap16(-offset.x);
        const Vec2 reached = point() + offset.rotated(heading());
        if (reached.distanceTo(BaseStandPoint(NearestBase(reached))) <= Touching)
            return false;
    }
    return true;
}

} // namespace ballpark

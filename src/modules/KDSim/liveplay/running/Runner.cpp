/*
 * Carries a runner through a play, from his starting base to the next bases, a run, an out or the
 * dugout. Each tick, update() moves the figure on and hands over to the one method that belongs to
 * logic_, which takes a step and may choose the logic for the next tick. base_ is the last base he
 * has touched, and the base ahead is reckoned from it, so it changes only on arrival or when he
 * gives a base up. step_ and actionTimer_ belong to the current logic and start afresh with each
 * new one. setUp() comes before all this.
 */
#include "modules/KDSim/liveplay/running/Runner.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/liveplay/umpires/Umpire.h"
#include "modules/KDSim/liveplay/umpires/UmpireCalls.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/records/scoring/PlayResult.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {
namespace {

constexpr int OutMarkerTicks = 40;
/// What a runner loses by stopping to turn round.
constexpr int TurningBackPercent = 10;
/// He needs this much of the base path ahead of him to stop and turn round.
constexpr int RoomToTurn = feet(25);
/// A ball this near a base is waiting there.
constexpr int AtTheBag = feet(4);

/// A point on the batter's side of the plate.
Vec2 besideThePlate(int distance)
{
    return {theSituation.batsLeft ? distance : -distance, 0};
}

Vec2 pastFirstBase(int distance)
{
    return BasePoint(FirstBase) + Vec2::polar(distance, Runner::headingToBase(FirstBase));
}

} // namespace

Runner::Runner(RunnerSlot slot) : Player(PosCF), slot_(slot), outTimer_(theLiveTicks) {}

BinAngle Runner::headingToBase(Base base)
{
    if (base < FirstBase || base > HomePlate)
        AssertionFailed();
    // Each leg of the diamond is a quarter turn on from the one before, and the half quarter is
    // there because the diamond stands on its corner.
    return wrap16(base * QuarterTurn - QuarterTurn / 2);
}

std::string_view Runner::logicName() const
{
    // Indexed by the value of logic_, so the names have to stay in the order of RunnerLogic.
    constexpr std::string_view Names[RunnerLogicCount] = {
        "NOTHING", "I_AM_OUT", "GO_TO_DUGOUT", "GO_BACK",      "WALK",     "TAKE_BASE", "RUN_THRU",
        "ON_BASE", "RETREAT",  "ADVANCE",      "WAIT_AND_SEE", "PART_WAY", "TAG_UP",    "DOUBLE_STEAL"};
    return Names[logic_];
}

std::string_view Runner::baseName() const
{
    constexpr std::string_view Names[] = {"NO_BASE", "FIRST", "SECOND", "THIRD", "HOME"};
    return isActive() ? Names[base_ - NoBase] : "";
}

void Runner::setUp()
{
    resetFigure(RUN_STAND);
    base_ = startBase_ = targetBase_ = baseAtThrow_ = NoBase;
    // The raw call starts step and timer afresh even if he was already doing NOTHING, where
    // setLogic() would return at once.
    setLogicRaw(NOTHING);
    anim().setPosition(theSituation.runnerPositions[slot_]);
    anim().setOrientation({});
    if (!takePart(theSituation.ids.runners[slot_], theScoreboard.battingTeam()))
        return;

    // The man on deck is only put in his place. He returns before he gets a base or is marked
    // Active.
    if (slot_ == OnDeckSlot) {
        anim().setPosition({theStadiumModel.onDeckSpot(team()), 0});
        return;
    }
    if (isBatter())
        anim().setPosition({besideThePlate(feet(2)), 0});
    // Slots and bases run in step, so the offset from FromFirstSlot is the base itself. The
    // heading below needs base_ to be set first.
    base_ = startBase_ = targetBase_ = baseAtThrow_ = static_cast<Base>(slot_ - FromFirstSlot);
    anim().setHeading(headingToBase(nextBase()));
    mark(Active | TookPart);
}

void Runner::stand()
{
    anim().changeId(isActive() && !isOnBase() ? RUN_READY : RUN_STAND);
}

// Makes no checks, and starts over even when the logic stays the same. It drops Sent and
// Commanded, so whoever wants such a mark has to set it afterwards, as startWithPitch() does. The
// timer starts at 0 so that the new logic can act on its first tick.
void Runner::setLogicRaw(RunnerLogic logic)
{
    unmark(Sent | Commanded);
    logic_ = logic;
    step_ = Planning;
    actionTimer_.start(0);
}

void Runner::setLogic(RunnerLogic logic)
{
    // Asking again for the same logic must not throw away the step and the timer.
    if (logic == logic_)
        return;
    switch (logic) {
    case NOTHING:
    case I_AM_OUT: unmark(Active); break;
    case GO_TO_DUGOUT: unmark(Active | OutMarker); break;
    case GO_BACK:
        targetBase_ = startBase_;
        if (isBatter())
            unmark(Active);
        break;
    // A runner who is not forced gets his own base as the target, and so stays where he is.
    case WALK: targetBase_ = isForcedOn() ? nextBase() : base_; break;
    case ON_BASE:
        if (!isSliding() && !isAt(BasePoint(base_)))
            AssertionFailed("Too far from base.");
        break;
    case TAG_UP:
        // The batter has no base to tag, so he keeps the logic that he had.
        if (isBatter())
            return;
        break;
    case RUN_THRU: targetBase_ = base_; break;
    case WAIT_AND_SEE:
    case PART_WAY:
    case DOUBLE_STEAL: break;
    case TAKE_BASE:
    case RETREAT:
    // These go through setLogicRaw(). For ADVANCE, startAdvance() first sees that the way is open.
    case ADVANCE: AssertionFailed("Invalid logic to set."); break;
    }
    setLogicRaw(logic);
}

void Runner::putOut()
{
    // I_AM_OUT takes the Active mark away, so a second call for the same man ends here.
    if (!isActive())
        return;
    setLogic(I_AM_OUT);
    // After a strikeout or a caught fly he skips the run to the next base and walks off at once.
    // This has to follow setLogic(), which puts the step back to Planning.
    if (thePlayResult.isStrikeout() || theBall.isCaughtOnFly())
        step_ = PastWaypoint;
    outTimer_.start(OutMarkerTicks);
    mark(Out | OutMarker);
    checkInjury(InjuryKind::AtBase);
}

void Runner::update()
{
    if (!isVisible())
        return;
    anim().update();
    if (playSpecialAnimation())
        return;
    switch (logic_) {
    case NOTHING: stand(); break;
    case I_AM_OUT: finishRunAndWalkOff(); break;
    case GO_TO_DUGOUT: goToDugout(); break;
    case GO_BACK: goBack(); break;
    case WALK: walk(); break;
    case TAKE_BASE: takeBase(); break;
    case RUN_THRU: runThrough(); break;
    case ON_BASE: stayOnBase(); break;
    case RETREAT: runBack(); break;
    case ADVANCE: runOn(); break;
    case WAIT_AND_SEE: waitAndSee(); break;
    case PART_WAY: goPartWay(); break;
    case TAG_UP: tagUp(); break;
    case DOUBLE_STEAL: awaitThrow(); break;
    }
}

void Runner::standFacingNextBase()
{
    turnTowardBase(nextBase());
    stand();
}

void Runner::watchBallFromWaypoint()
{
    if (goTo(target_))
        turnTowardPoint(theBall.position());
}

void Runner::score()
{
    base_ = HomePlate;
    thePlayResult.recordRun(slot_);
    setLogic(GO_TO_DUGOUT);
}

void Runner::finishRunAndWalkOff()
{
    if (step_ == Planning) {
        // The batter runs ten feet past first, and anybody else to the base ahead: a man put out
        // after touching second runs on to third.
        target_ = base_ == NoBase ? pastFirstBase(feet(10)) : BasePoint(nextBase());
        step_ = ToWaypoint;
    }
    if (step_ == ToWaypoint) {
        if (goTo(target_)) {
            step_ = PastWaypoint;
            // Started again here, so that the marker stays for 40 ticks from the end of his run.
            outTimer_.start(OutMarkerTicks);
        }
        return;
    }
    goToDugout();
    // goToDugout() may just have set NOTHING, and without the look at logic_ that would be
    // overwritten.
    if (logic_ == I_AM_OUT && outTimer_.expired())
        setLogic(GO_TO_DUGOUT);
}

void Runner::goToDugout()
{
    if (leaveField(team()))
        setLogic(NOTHING);
}

void Runner::goBack()
{
    if (!goTo(base_ == NoBase ? besideThePlate(feet(5)) : BasePoint(base_)))
        return;
    // He goes back by way of every base, not across the infield. One who began on first and has
    // touched third goes to third, then second, then first, where he stops.
    if (base_ == targetBase_)
        standFacingNextBase();
    else
        base_ = previousBase(base_);
}

void Runner::walk()
{
    if (!goToBase(targetBase_))
        return;
    if (hasReached(targetBase_)) {
        standFacingNextBase();
    } else if (targetBase_ == HomePlate) {
        score();
    } else {
        // Set before ON_BASE, for which setLogic() expects him to be standing on base_.
        base_ = targetBase_;
        // After a hit batsman the ball is dead, and nobody may think of going on.
        if (!thePlayResult.batterHitByPitch())
            setLogic(ON_BASE);
    }
}

void Runner::takeBase()
{
    if (hasReached(targetBase_)) {
        // At his target, goBack() keeps him on the bag, facing the next base.
        goBack();
    } else if (!canAdvanceTo(nextBase())) {
        standFacingNextBase();
    } else if (goToBase(nextBase())) {
        base_ = nextBase();
        if (base_ == HomePlate)
            score();
    }
}

void Runner::runThrough()
{
    // He overruns first by twenty feet, then returns to the bag, and only there becomes ON_BASE.
    constexpr int RunThroughDistance = feet(20);
    if (step_ == Planning) {
        target_ = pastFirstBase(RunThroughDistance);
        step_ = ToWaypoint;
    }
    if (step_ == ToWaypoint) {
        if (goTo(target_))
            step_ = PastWaypoint;
    } else if (goToBase(FirstBase)) {
        setLogic(ON_BASE);
    }
}

void Runner::stayOnBase()
{
    constexpr int TicksBetweenLooks = 15;
    standFacingNextBase();
    if (!actionTimer_.expired() || theRunnerTeam.isAdvancedRunning())
        return;
    // The timer is at 0 when he comes to the base, so the first look is immediate and the others
    // follow 15 ticks apart.
    actionTimer_.start(TicksBetweenLooks);
    if (shouldAdvance())
        startAdvance();
}

/// The ball is waiting for him there, and he still has room to turn round. One who was told to run runs on.
bool Runner::isBeatenTo(Base base) const
{
    return theBall.isHeld() && !has(Sent) && !has(Commanded) && distanceTo(base) > RoomToTurn &&
           theBall.position().approxDistanceTo(BasePoint(base)) < AtTheBag && !theRunnerTeam.isAdvancedRunning();
}

void Runner::runBack()
{
    if (isBeatenTo(base_) && startAdvance()) {
        // Each turn costs ten points: 100 becomes 90, then 80. That lowers his turn rate as well
        // as his speed.
        setSpeedPercent(speedPercent() - TurningBackPercent);
    } else if (!trySlide() && goToBase(base_)) {
        theUmpireCalls.umpireAt(base_).runnerArrived();
        setLogic(ON_BASE);
    }
}

void Runner::runOn()
{
    // retreat() refuses while he is forced to the next base, and then he runs on although the ball
    // is waiting.
    if (isBeatenTo(nextBase()) && retreat()) {
        setSpeedPercent(speedPercent() - TurningBackPercent);
        return;
    }
    // The order matters: the bag counts as touched only once he stands on it, and shouldAdvance()
    // then asks about the base after that one. If it says yes he stays in ADVANCE and does not
    // stop.
    if (trySlide() || !goToBase(nextBase()) || !reachNextBase() || base_ == HomePlate || shouldAdvance())
        return;
    if (mayGoPartWay()) {
        setLogic(PART_WAY);
    } else if (base_ == FirstBase) {
        setLogic(RUN_THRU);
        checkInjury(InjuryKind::Running);
    }
}

/// The deeper the ball, the further he dares to go. From third he would rather tag up.
int Runner::leadToWaitAt() const
{
    constexpr int DeepBall = feet(150);
    /// Nearer than this the ball is too shallow to leave the bag for.
    constexpr int ShallowBall = feet(156);
    constexpr int ForcedLead = feet(3);
    constexpr int MostShortLead = feet(20);
    // Measured from the plate, while the distance below is measured from his base. A lead of 0
    // makes waitAndSee() send him back.
    if (theBall.catchPoint().approxLength() < ShallowBall)
        return 0;
    const int leadNow = distanceTo(base_);
    const int leastLead = isForcedOn() ? ForcedLead : 0;
    if (theRunnerTeam.isAdvancedRunning())
        return MaxInt(leadNow, leastLead);
    if (base_ == ThirdBase)
        return MaxInt(theFieldTeam.isCatchableFly() ? 0 : leadNow, leastLead);

    const int toBall = BasePoint(base_).approxDistanceTo(theBall.playPoint());
    // A ball 240 feet from the bag gives (240 - 150) / 3 = 30 feet, and one 60 feet away gives 15.
    int lead = toBall > DeepBall ? (toBall - DeepBall) / 3 : MinInt(toBall / 4, MostShortLead);
    // Third has returned above, so this is for second base, where 30 feet become 22 and a half.
    if (base_ > FirstBase)
        lead -= lead / 4;
    // Never less than the lead he has already, so he does not come in just to wait.
    return MaxInt(lead, MaxInt(leadNow, leastLead));
}

void Runner::waitAndSee()
{
    bool wantsBase = false;
    if (step_ == Planning) {
        const int lead = leadToWaitAt();
        // True only on the planning tick, so he asks to go back once and not on every tick.
        wantsBase = lead == 0;
        target_ = leadPoint(lead);
        step_ = ToWaypoint;
    }
    watchBallFromWaypoint();

    if (!theRunnerTeam.isAdvancedRunning() && !theFieldTeam.isCatchableFly()) {
        if (isForcedOn() || shouldAdvance())
            startAdvance();
        else
            setLogic(PART_WAY);
    } else if (wantsBase) {
        retreat();
    }
}

void Runner::goPartWay()
{
    constexpr int MostSecondThoughts = 10;
    constexpr int SafetyTicks = 20;
    /// A ball that is back this near the plate sends him back.
    constexpr int BallComingIn = feet(140);
    if (actionTimer_.expired()) {
        const int ticksInAir = theBall.flight().stepsToLanding();
        actionTimer_.start(ticksInAir);
        // The time the fielders need to get the ball to his base, less its flight, times his
        // speed, and a quarter of that. With 120 ticks and 40 in the air, it is 20 times his
        // speed.
        target_ = leadPoint(((theFieldTeam.ticksToBase(base_) - ticksInAir) * anim().speed()) >> 2);
        // Counts the plans as well: a new one is made whenever the flight time runs out, and after
        // too many he gives up and goes back.
        ++step_;
    }
    watchBallFromWaypoint();

    if (shouldAdvance())
        startAdvance();
    else if (theBall.position().approxLength() <= BallComingIn || step_ > MostSecondThoughts ||
             ticksTo(base_) > theFieldTeam.ticksToBase(base_) - SafetyTicks)
        retreat();
}

void Runner::tagUp()
{
    if (base_ != startBase_) {
        // Bases touched since the start are touched again in reverse order, and only at the
        // starting base may he slide.
        if (goToBase(base_))
            base_ = previousBase(base_);
    } else if (!trySlide() && goToBase(base_)) {
        constexpr int FarOff = feet(50);
        const bool isBallFarOff = distanceTo(theBall.position()) > FarOff;
        setLogic(isBallFarOff && !theRunnerTeam.isAdvancedRunning() ? PART_WAY : ON_BASE);
    }
}

void Runner::awaitThrow()
{
    if (theBall.isLoose()) {
        startAdvance();
    } else if (theRunnerTeam.anyAdvancing()) {
        turnTowardPoint(theBall.position());
        stand();
    } else {
        // Nobody is running any more, so there is no steal left to join. The raw call is needed
        // because setLogic() does not take RETREAT.
        setLogicRaw(RETREAT);
    }
}

bool Runner::saveFrame(MemBuf& stream) const
{
    // loadFrame() reads in this same order. The step, the target point and the timers are not put
    // in here.
    return anim().save(stream) && stream.put(logic_, base_, startBase_, targetBase_);
}

bool Runner::loadFrame(MemBuf& stream)
{
    if (!anim().load(stream))
        return false;
    Transfer io(stream, Transfer::Direction::Load);
    // Kept in range because logic_ and base_ are used as indexes into the name tables.
    io.within(logic_, NOTHING, DOUBLE_STEAL);
    for (Base* base : {&base_, &startBase_, &targetBase_})
        io.within(*base, NoBase, HomePlate);
    return io.ok();
}

} // namespace ballpark

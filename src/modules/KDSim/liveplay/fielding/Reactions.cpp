/// How the defence takes the start of a play: who has the ball or goes for it, and what everybody else's job is.

#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/Catcher.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Throw.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {
namespace {

constexpr int PopFlyHeight = feet(15);
/// An infield fly is one that comes down no further out than this.
constexpr int InfieldFlyReach = feet(180);
/// A hit that an outfielder gets to no further out than this is a single.
constexpr int SingleReach = feet(300);
/// A ball that an infielder gets to this far out is a line drive.
constexpr int LineDriveReach = feet(100);
/// A ball that dies nearer the plate than this, and is not the middle infielders', is played as a bunt.
constexpr int BuntReach = feet(60);

/// The catcher throws on a lone stealer, and with more than one going looks first.
Base baseBeingStolen()
{
    const auto& running = theSituation.runsWithPitch;
    if (running[FromThirdSlot] || running[FromFirstSlot] == running[FromSecondSlot])
        return NoBase;
    return running[FromFirstSlot] ? SecondBase : ThirdBase;
}

} // namespace

const LogicRow& FieldTeam::logicRowFor(const LogicCase& play) const
{
    if (theGameUpdates.category(UpdateCategory::DebugLogic))
        theGameUpdates.add(UpdateCategory::DebugLogic, LogicTable::describe(play));
    return logicTable_.readRow(play);
}

void FieldTeam::applyLogicRow(const LogicRow& row)
{
    for (const auto& fielder : fielders_)
        fielder->setLogic(row[fielder->slot()]);
    clearSelection();
}

void FieldTeam::takeJobsFor(SpecialPlay play)
{
    applyLogicRow(logicRowFor(specialCase(play, theRunnerTeam.occupiedBases())));
}

void FieldTeam::allGetReady()
{
    for (const auto& fielder : fielders_)
        fielder->setAction(GET_READY);
}

void FieldTeam::reactBattedBall()
{
    constexpr int CatcherBlindedTicks = 12;

    ReachTicks reachTicks{};
    Fielder& quickest = chooseChaser(reachTicks);
    Fielder& fielding = quickest.isPitcher() ? coverForPitcher() : quickest;
    fielding.getJump();
    fielding.setAction(FIELD_BALL);
    fielding.planPursuit();

    const int spareTicks = theBall.flight().stepsToLanding() - fielding.ticksTo(theBall.catchPoint());
    play_.couldBeCaught = spareTicks > tuned(Tune::couldBeCaughtSlop);
    play_.shouldBeCaught = play_.couldBeCaught && spareTicks > tuned(Tune::shouldBeCaughtSlop);

    const BallKind kind = classifyBall(fielding);
    const RunnerState runners = theRunnerTeam.occupiedBases();
    const LogicRow& row = logicRowFor(battedBallCase(kind, fielding.slot(), runners));
    for (const auto& fielder : fielders_)
        fielder->changeLogic(row[fielder->slot()]);
    callOffChasers(fielding, reachTicks);
    selectAfterRelease();

    constexpr RunnerState FirstAndSecond = runnerOn(FirstBase) | runnerOn(SecondBase);
    const bool isPopUp =
        kind == BallKind::PopFly || (kind == BallKind::Bunt && theBall.flight().apexHeight() >= PopFlyHeight);
    play_.isInfieldFly = isPopUp && shouldBeCaught() && !areTwoOut() && (runners & FirstAndSecond) == FirstAndSecond &&
                         fielding.catchPointOf().approxLength() <= InfieldFlyReach;
    play_.isGrounderOrBunt = kind == BallKind::Grounder || kind == BallKind::Bunt;
    play_.isGrounderToLeftSide = kind == BallKind::Grounder && (fielding.slot() == Slot3B || fielding.slot() == SlotSS);
    catcher().anim().hold(CatcherBlindedTicks);
}

/// The pitcher leaves a pop-up to anybody else who can get under it.
Fielder& FieldTeam::coverForPitcher() const
{
    Fielder* best = &pitcher();
    int leastTicks = theBall.flight().stepsToLanding() - tuned(Tune::coverForPitcherSlop);
    for (const auto& fielder : fielders_) {
        const int ticks = fielder->ticksToReach(theBall.catchPoint());
        if (!fielder->isPitcher() && ticks < leastTicks) {
            best = fielder.get();
            leastTicks = ticks;
        }
    }
    return *best;
}

/// The crowd sees what kind of ball it is at the same moment.
BallKind FieldTeam::classifyBall(const Fielder& fielding) const
{
    constexpr int CrowdsJudgement = 69;
    const Projectile& flight = theBall.flight();
    const int catchDistance = fielding.catchPointOf().approxLength();

    if (fielding.isCatcher())
        return BallKind::Bunt;
    if (fielding.isOutfielder()) {
        const bool looksPlayable = theStadiumModel.insideWalls(flight.judgedLandingPoint(CrowdsJudgement));
        crowdSees(looksPlayable ? CrowdEvent::FlyInThePark : CrowdEvent::FlyLeavingThePark);
        if (shouldBeCaught())
            return BallKind::Fly;
        return catchDistance <= SingleReach ? BallKind::Single : BallKind::ExtraBase;
    }
    if (flight.apexHeight() >= PopFlyHeight)
        return BallKind::PopFly;
    if (catchDistance >= LineDriveReach) {
        crowdSees(CrowdEvent::LineDrive);
        return BallKind::LineDrive;
    }
    if (flight.endPoint().approxLength() < BuntReach && fielding.slot() != Slot2B && fielding.slot() != SlotSS)
        return BallKind::Bunt;
    crowdSees(CrowdEvent::Grounder);
    return BallKind::Grounder;
}

/// Everybody who can reach the ball has started after it, and some of them are needed elsewhere.
void FieldTeam::callOffChasers(const Fielder& fielding, const ReachTicks& reachTicks)
{
    for (const auto& fielder : fielders_) {
        if (fielder->action() == CHASE_BALL && fielder->isCoveringBase() &&
            fielder->target().approxDistanceTo(BasePoint(fielder->coveredBase())) >
                feet(tuned(Tune::infieldMaxChaseDist)))
            fielder->setAction(DO_LOGIC);
    }
    if (theBall.isHigh())
        callOffUnderHighBall(fielding, reachTicks);
    callOffSlowestOutfielder(reachTicks);
}

/// One more man from the infield is enough, and the outfielders stay out of an infield pop-up.
void FieldTeam::callOffUnderHighBall(const Fielder& fielding, const ReachTicks& reachTicks)
{
    const bool isShallow = fielding.catchPointOf().approxLength() < feet(tuned(Tune::outfieldMinChaseDist));
    const bool isFarForPitcher = pitcher().distanceTo(theBall.catchPoint()) > feet(tuned(Tune::pitcherMaxChaseDist));
    Fielder* helper = nullptr;
    for (const auto& fielder : fielders_) {
        if (fielder->action() != CHASE_BALL || (fielder->isOutfielder() && !isShallow))
            continue;
        const bool canHelp = !fielder->isOutfielder() && !(fielder->isPitcher() && isFarForPitcher);
        Fielder* calledOff = fielder.get();
        if (canHelp && (!helper || reachTicks[fielder->slot()] < reachTicks[helper->slot()]))
            std::swap(helper, calledOff);
        if (calledOff)
            calledOff->setAction(DO_LOGIC);
    }
}

/// All three outfielders never go for one ball.
void FieldTeam::callOffSlowestOutfielder(const ReachTicks& reachTicks)
{
    FielderSlot slowest = NoFielder;
    for (const FielderSlot slot : {SlotRF, SlotCF, SlotLF}) {
        const ActionCode action = fielder(slot).action();
        if (action == DO_LOGIC)
            return;
        if (action == CHASE_BALL && (slowest == NoFielder || reachTicks[slot] > reachTicks[slowest]))
            slowest = slot;
    }
    fielder(slowest).setAction(DO_LOGIC);
}

void FieldTeam::startWithHolder(Fielder& holder)
{
    theBall.giveTo(holder.slot());
    holder.decideThrow();
    selectHolder();
}

void FieldTeam::startWithLooseBall()
{
    catcher().setAction(FIELD_BALL);
    selectAfterRelease();
}

void FieldTeam::reactStrikeout()
{
    takeJobsFor(STRIKE_OUT);
    allGetReady();
    startWithHolder(catcher());
}

void FieldTeam::reactWalk(bool isHitBatter, bool isIntentional)
{
    takeJobsFor(isHitBatter ? BATTER_HIT : isIntentional ? INTENTIONAL_WALK : WALK_ON_BALLS);
    allGetReady();
    if (isHitBatter)
        startWithLooseBall();
    else
        startWithHolder(catcher());
}

void FieldTeam::reactWildPitch()
{
    takeJobsFor(WILD_PITCH);
    startWithLooseBall();
}

void FieldTeam::reactBattingPractice()
{
    applyLogicRow(logicRowFor({}));
    allGetReady();
}

void FieldTeam::reactPickoff()
{
    Fielder& thrower = fielder(theSituation.pickoffThrower);
    takeJobsFor(static_cast<SpecialPlay>(PICKOFF_1B + int{theSituation.pickoffBase}));
    allGetReady();
    startSetThrow(thrower, theSituation.pickoffBase);
    // The broadcast view has shown his move already.
    thrower.releaseAtOnce();
    thrower.setAction(GET_READY);
}

void FieldTeam::reactSteal()
{
    Fielder& thrower = fielder(theSituation.pickoffThrower);
    takeJobsFor(RUNNER_STEALING);
    if (const Base base = baseBeingStolen(); base != NoBase) {
        startSetThrow(thrower, base);
        return;
    }
    if (thrower.isCatcher())
        catcher().comeUpWithPitch();
    startWithHolder(thrower);
}

/// A throw that both men knew was coming.
void FieldTeam::startSetThrow(Fielder& thrower, Base base)
{
    theBall.giveTo(thrower.slot());
    Fielder& receiver = Throw::assignReceiver(base);
    receiver.setAction(DO_LOGIC);
    theThrow.current().receiver = &receiver;

    thrower.anim().setHeading(thrower.headingTo(receiver.point()));
    if (receiver.isAt(BasePoint(base)))
        receiver.anim().setHeading(receiver.headingTo(thrower.point()));
    thrower.executeThrow(receiver, BasePoint(base));
    if (thrower.hasBall() && receiver.distanceTo(base) > feet(4))
        receiver.expectThrow();
    clearSelection();
}

} // namespace ballpark

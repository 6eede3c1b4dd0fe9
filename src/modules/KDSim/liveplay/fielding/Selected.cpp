/// A person in the field controls one fielder at a time: who that is, and what his commands make the man do.

#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/fielding/Throw.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/records/scoring/PlayResult.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/RealismSettings.h"

#include <utility>

namespace ballpark {

ControlLevel FieldTeam::controlLevel() const
{
    return theRealism.controlLevel(theScoreboard.fieldingTeam(), Role::Fielding);
}

void FieldTeam::setDevices()
{
    input().setDevices(theRealism.humanControl(theScoreboard.fieldingTeam()));
}

void FieldTeam::selectFielder(FielderSlot slot)
{
    if (Fielder* released = selectedFielder())
        released->anim().setSpeedScale(100);
    clearCommand();
    selected_ = theGameSet.isBattingPractice() ? NoFielder : slot;

    Fielder* chosen = selectedFielder();
    if (!chosen || !chosen->hasBall())
        askedThrow_.reset();
    if (!chosen) {
        selectionMode_ = isHumanFielding() ? SelectionMode::Awaiting : SelectionMode::Computer;
        return;
    }
    chosen->forgetHumanInput();
    chosen->stopThrowWithBall();
    settleActions();
    selectionMode_ = theBall.isLoose() ? SelectionMode::Chasing : SelectionMode::Holding;
    if (theBall.isLoose())
        chosen->setAction(FIELD_BALL);
    chosen->anim().setSpeedScale(theRealism.fielderSpeed(chosen->team()));
}

void FieldTeam::selectHolder()
{
    if (controlLevel() >= ControlLevel::Standard && theBall.holder())
        selectFielder(theBall.holder()->slot());
}

void FieldTeam::selectAfterRelease()
{
    const Fielder* fielding = controlLevel() == ControlLevel::Advanced ? fielderWithAction(FIELD_BALL) : nullptr;
    selectFielder(fielding ? fielding->slot() : NoFielder);
}

void FieldTeam::commandThrow(Base base)
{
    command_ = {FieldingCommand::Throw, 0, base};
    if (theBall.isHeld())
        askedThrow_ = base;
}

void FieldTeam::readInput()
{
    if (!isOn())
        return;
    input().poll();
    chooseSelected();
    if (Fielder* selected = selectedFielder(); selected && selected->isVisible() && selected->isReadyOrRunning())
        selected->readHumanInput(command_, askedThrow_);
}

void FieldTeam::chooseSelected()
{
    Fielder* selected = selectedFielder();
    if (theScoreboard.isSideOut() || (theBall.isLoose() && controlLevel() == ControlLevel::Basic)) {
        clearSelection();
    } else if (isComputerFielding()) {
        // The person has handed the side over in the middle of a play.
        if (selected && selected->hasBall()) {
            selected->stopThrowWithBall();
            selected->decideThrow();
        }
        if (selected)
            clearSelection();
    } else if (const Fielder* wanted = fielderAskedFor(); wanted && wanted != selected) {
        selectFielder(wanted->slot());
    }
}

/// Any command takes over the man with the ball, or the one going for it. A switch then goes to the next nearest.
Fielder* FieldTeam::fielderAskedFor()
{
    const bool isPickoffUnderWay = theBall.isHeld() && thePlayResult.isPickoff() && theThrow.isFirstDecision();
    if (command_.kind == FieldingCommand::None || isPickoffUnderWay)
        return nullptr;
    const bool isSwitch = command_.kind == FieldingCommand::Switch;
    if (isSwitch)
        clearCommand();

    if (theBall.isHeld())
        return theBall.holder();
    if (!selectedFielder())
        return fielderWithAction(FIELD_BALL);
    return isSwitch ? &nearestFielder(theBall.playPoint(), selectedFielder()) : nullptr;
}

void Fielder::readHumanInput(FieldingCommand& command, std::optional<Base>& askedThrow)
{
    humanMove_ = HumanMove::Stand;
    if (action_ == THROW_BALL)
        return;
    if (askedThrow && hasBall()) {
        orderThrow(*std::exchange(askedThrow, std::nullopt));
        if (command.kind == FieldingCommand::Throw)
            command.kind = FieldingCommand::None;
        return;
    }

    if (command.kind == FieldingCommand::Move) {
        humanMove_ = HumanMove::Run;
        steer(command);
        return;
    }
    if (command.kind == FieldingCommand::Throw && hasBall()) {
        orderThrow(command.base);
    } else if (command.kind == FieldingCommand::Jump && !hasBall()) {
        humanMove_ = HumanMove::Jump;
    } else if (command.kind == FieldingCommand::Dive && !hasBall()) {
        humanMove_ = HumanMove::Dive;
        steer(command);
    } else {
        return;
    }
    command.kind = FieldingCommand::None;
}

void Fielder::orderThrow(Base base)
{
    Fielder* receiver = &theFieldTeam.pitcher();
    const bool isSmart = theRealism.smartThrow(team());
    if (base != NoBase && !isSmart) {
        receiver = &receiverAt(base);
    } else {
        const Base asked = base;
        base = isSmart || isDeep() ? Throw::baseAheadOfRunner(0) : NoBase;
        Fielder* taker = base != NoBase ? &Throw::receiverFor(base) : nullptr;
        if (taker == this) {
            // The base ahead is his own to take, which is no throw: the ball goes where he asked, or to the pitcher.
            base = asked;
            taker = asked != NoBase ? &receiverAt(asked) : nullptr;
        }
        if (taker)
            receiver = taker;
    }

    if (isBeyondThrowRange(receiver->point())) {
        Fielder* cutoffMan = base == HomePlate ? theFieldTeam.fielderWithLogic(CUTOFF) : nullptr;
        receiver = cutoffMan ? cutoffMan : &Throw::relayMan();
    }
    if (receiver == this)
        return;
    theThrow.current().receiver = receiver;
    theFieldTeam.settleActions();
    setAction(THROW_BALL);
}

/// A man asked to throw to the base that he covers himself, while he has the ball far from it, gives that base to the
/// nearest man who covers none, and throws to him there: else his key would do nothing, and the play would wait on a
/// man deep in the field. On the bag, or near it, he has only to step on it.
Fielder& Fielder::receiverAt(Base base)
{
    constexpr int OnTheBag = feet(25);
    Fielder& receiver = Throw::assignReceiver(base);
    if (&receiver != this || distanceTo(base) < OnTheBag)
        return receiver;
    theFieldTeam.handOverCover(*this);
    return Throw::assignReceiver(base);
}

/// The camera goes round with him, so that "up" can only mean straight on.
bool Fielder::isSteeredFromBehind() const
{
    using enum CameraTarget;
    constexpr CameraTarget Himself[FielderCount] = {FirstBaseman, SecondBaseman, ThirdBaseman,  ShortStop,  Pitcher,
                                                    Catcher,      RightFielder,  CenterFielder, LeftFielder};
    const CameraTarget target = theLens.targetObject();
    const bool isOnHim = target == Ball || target == LandingPoint || target == Selected || target == Himself[slot_];
    const CameraKind kind = theLens.kind();
    return hasBall() && isOnHim && (kind == CameraKind::AtObject || kind == CameraKind::FollowObject);
}

void Fielder::steer(const FieldingCommand& command)
{
    if (theRealism.playerRelativeMove(team()) || isSteeredFromBehind()) {
        if (humanMove_ == HumanMove::Run && AbsInt(command.direction) >= QuarterTurn)
            humanMove_ = HumanMove::Turn;
        moveHeading_ = wrap16(heading() + command.direction / 4);
    } else {
        moveHeading_ = wrap16(theLens.angles().heading + command.direction);
    }

    const BinAngle toBall = headingTo(theBall.playPoint());
    if (theBall.isLoose() && theRealism.smartMove(team()) && AngleAbsDiff(toBall, moveHeading_) < QuarterTurn / 2)
        moveHeading_ = toBall;
}

/// A ball on the ground that the person does not run his man to, the man goes for by himself, as he would for the
/// computer: nobody else is after it once he was taken, and the play would wait for ever on a man whom nobody moves.
/// Any key steers him again. A ball in the air is the person's own to judge.
bool Fielder::isLetGo() const
{
    return humanMove_ == HumanMove::Stand && action_ != THROW_BALL && BallIsPlayable() && theBall.hasLanded();
}

void Fielder::humanStep()
{
    if (action_ == THROW_BALL) {
        throwBall();
        return;
    }
    if (hasBall()) {
        checkForceAtBase();
        theThrow.current().runner = theRunnerTeam.nearestRunner(point());
        if (theThrow.current().runnerOffBag() && tryTagPlanRunner())
            return;
    }
    if (anim().isBlocked() && !isCatcher()) {
        anim().changeId(OUT_SMASH_INTO_WALL);
        return;
    }

    switch (humanMove_) {
    case HumanMove::Stand: stand(); break;
    case HumanMove::Run: faceAndMove(moveHeading_); break;
    case HumanMove::Turn: turnToward(moveHeading_); break;
    case HumanMove::Jump:
        forgetHumanInput();
        if (!BallIsPlayable() || !tryLeap(Reach::Usual))
            leap();
        return;
    case HumanMove::Dive:
        forgetHumanInput();
        turnToward(moveHeading_);
        if (!BallIsPlayable() || !tryDive(Reach::Usual))
            dive();
        return;
    }
    // The glove goes up by itself.
    if (BallIsPlayable() && !tryPopup() && !tryLongPopup() && !tryRunningScoop())
        tryScoop();
}

} // namespace ballpark

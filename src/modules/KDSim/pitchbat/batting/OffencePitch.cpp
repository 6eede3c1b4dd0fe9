/// Offence: its way through one pitch, tick by tick.

#include "modules/KDSim/pitchbat/Ball2d.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/CurrentGame.h"
#include "modules/KDSim/pitchbat/Introductions.h"
#include "modules/KDSim/pitchbat/Tuning.h"
#include "modules/KDSim/pitchbat/batting/BatContact.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/RealismSettings.h"

#include <algorithm>
#include <utility>

namespace ballpark {
namespace {

/// The bat meets the ball a foot in front of the plate's point.
constexpr int ContactDepth = 30;
/// On average, while he waits for the pitch.
constexpr int TicksPerFidget = 100;

/// Only a ball that is hit hard and on a line cracks.
int batSound(const Swing& swing, BatSpot spot, const BallLaunch& launch)
{
    constexpr int SoftestCrack = 304;
    constexpr PitchSound BySpot[] = {BatHandleSound, BatDullSound, BatSweetSound, BatEndSound};
    const bool isOnALine = AngleAbsDiff(launch.direction.pitch, angleFromDegrees(10)) < angleFromDegrees(30);
    if (!isOnALine || launch.speed < SoftestCrack || swing.isBunt())
        return BatDullSound;
    return spot == BatSpot::Sweet && swing.mode == SwingMode::Power ? BatCrushSound : BySpot[static_cast<int>(spot)];
}

void putInPlay(const Batter2d& batter, const BatContact& contact)
{
    const Pitcher& pitcher = theDefence.pitcher();
    const Swing& swing = batter.swing();
    const int groundFly = (batter.hitter().groundFly + pitcher.entry().skills.at(Skill::PitcherGroundFly)) / 2;

    BallLaunch launch = launchBall(contact, drawLaunchOffset(swing.mode, groundFly), pitcher.delivery());
    launch.position = theDefence.flight().pointAtDepth(ContactDepth);
    theBall2d.launch(launch);
    if (swing.isBunt())
        theSituation.exitCode = BpiExitCode::Bunt;

    fieldingRoster().recordPitchResult(PitchResult::InPlay);
    theDefence.flight().stop();
    capturePitchOnPanels();
    playSound(batSound(swing, contact.spot, launch), launch.position);
    if (theGameSet.isSimMode())
        theBpi.requestEnd();
}

} // namespace

void Offence::update()
{
    if (theGameSet.isSimMode()) {
        simulate();
        return;
    }

    prompt_ = Prompt::None;
    if (is(State::Swinging) && batter_.isWaiting())
        state_ = State::BallOnItsWay;
    gatherChoices();

    if (is(State::SteppingIn) && allReady()) {
        if (side_ == Visitors)
            maybeShout(FanShout::AtVisitingBatter);
        state_ = State::Waiting;
    }
    if (is(State::Waiting))
        awaitRelease();
    if ((is(State::BallOnItsWay) || is(State::Swinging)) && theDefence.pitchCaught())
        state_ = State::Settling;
    if (is(State::BallOnItsWay))
        watchBall();
    if (is(State::Settling))
        settle();
    if (isDone())
        questions_.rewind();
}

void Offence::simulate()
{
    if (state_ != State::NewPitch)
        return;
    applySignals();
    // When the pitcher throws over there is no pitch, and nothing for the batter to swing at.
    const bool isThrowOver = theSituation.exitCode == BpiExitCode::Pickoff;
    for (RunnerActor& runner : runners_)
        runner.leadUnseen(isThrowOver);
    if (!isThrowOver) {
        batter_.think();
        if (batter_.isSwinging())
            CheckInjuryById(InjuryKind::Batting, side_, batter_.playerId());
    }
    requests_.zero();
    state_ = State::Done;
}

void Offence::gatherChoices()
{
    const bool isBetweenPitches = is(State::NewPitch) || requests_.test(ManagerMenu);
    if (isBetweenPitches && !isLineupCardOpen() && demandForcedSubstitution(side_))
        openLineupCard();

    // A side that has just been handed to the computer has nobody to close what is open.
    if (isLineupCardOpen()) {
        if (isComputer())
            requests_.clear(LineupOpen | LineupAsked);
    } else if (!requests_.test(ManagerMenu)) {
        chooseApproach();
    } else if (isComputer()) {
        requests_.clear(ManagerMenu);
    } else {
        prompt_ = Prompt::ManagerMenu;
    }
}

void Offence::chooseApproach()
{
    if (is(State::NewPitch)) {
        if (level(Role::Batting) == ControlLevel::Computer)
            state_ = State::ModeChosen;
        else
            prompt_ = Prompt::Swing;
    }
    if (is(State::ModeChosen)) {
        if (level(Role::Batting) == ControlLevel::Advanced) {
            prompt_ = Prompt::Location;
        } else if (theDefence.pitchDecided()) {
            stepIn();
            batter_.think();
        }
    }
}

void Offence::stepIn()
{
    state_ = State::SteppingIn;
    adoptSignals();
    applySignals();
    batter_.request(Batter2d::StepIn);
    for (RunnerActor& runner : runners_)
        runner.startLead();
}

void Offence::awaitRelease()
{
    if (!theRealism.hasOption(OnePitchMode))
        passTheTime();
    if (theDefence.pitchUnderway()) {
        for (RunnerActor& runner : runners_)
            runner.startSecondaryLead();
    }
    if (theDefence.pitcher().hasReleased()) {
        const bool ducksAway =
            theDefence.flight().threatensBatter() && theRandom.below(100) < tuned(Tune::hbpBatterStepOutChance);
        state_ = ducksAway ? State::Settling : State::BallOnItsWay;
    }
}

void Offence::passTheTime()
{
    if (hasRunners() && level(Role::Running) > ControlLevel::Basic)
        prompt_ = Prompt::BaseRunner;
    else if (theDefence.pitchUnderway())
        return;
    else if (happensOneTimeIn(TicksPerFidget))
        batter_.request(Batter2d::Rock);
    else if (happensOneTimeIn(TicksPerFidget))
        batter_.request(Batter2d::Waggle);
}

void Offence::watchBall()
{
    if (level(Role::Batting) > ControlLevel::Basic)
        prompt_ = Prompt::StartSwing;
    else if (batter_.swing().willSwing && isTimeToSwing())
        swingNow();
}

/// So that the bat will be in the zone when the ball is.
bool Offence::isTimeToSwing() const
{
    constexpr int BuntFrames = 2;
    const Swing& swing = batter_.swing();
    const int framesToGo = (theDefence.flight().ticksToPlate() - 1) / TicksPerFrame;
    if (swing.isBunt())
        return framesToGo < BuntFrames;
    // The script starts where the swing does, so the phase that it shows that many frames on is the bat's then.
    return swing.phaseAt(framesToGo + swing.startFrame()) == SwingPhase::InZone;
}

void Offence::swingNow()
{
    state_ = State::Swinging;
    batter_.request(Batter2d::SwingNow);
}

void Offence::settle()
{
    batter_.request(Batter2d::StepOut);
    for (RunnerActor& runner : runners_)
        runner.order(RunnerActor::ReturnToBase);
    const auto isBack = [](const RunnerActor& runner) { return !runner.isPresent() || runner.leadState() == 0; };
    if (batter_.hasFinished() && std::ranges::all_of(runners_, isBack))
        state_ = State::Done;
}

void Offence::lateUpdate()
{
    if (!theGameSet.isSimMode()) {
        batter_.takeTurn();
        for (RunnerActor& runner : runners_)
            runner.takeTurn();
    }
    autoContact();
    announceBatter();
}

bool Offence::isBallOverPlate(int batSize) const
{
    const PitchFlight& flight = theDefence.flight();
    return !flight.hasEnded() && AbsInt(flight.ticksToPlate()) <= batSize / RealBatSize;
}

/// The bat has a chance in each tick in which the ball is within its reach. A simulated pitch takes two.
void Offence::autoContact()
{
    const Swing& swing = batter_.swing();
    const bool personSwings = level(Role::Batting) > ControlLevel::Basic;
    if (theBall2d.isInFlight() || !batter_.isSwinging() || (personSwings && batter_.swingPhase() != SwingPhase::InZone))
        return;

    const int batSize = personSwings ? MaxInt(theRealism.batSize(side_), RealBatSize) : RealBatSize;
    // Unseen, the bat gets to the ball whenever it is swung in time; but a swing that he could not hold up is as
    // short of it then as when he is watched.
    const bool isPulledBack =
        swing.check == CheckSwing::Failed && theRandom.below(100) > tuned(Tune::failedCheckContactChance);
    if (isPulledBack || (!theGameSet.isSimMode() && !isBallOverPlate(batSize)))
        return;
    if (const std::optional<BatContact> contact = meetBall(swing, theDefence.pitcher().delivery(), batSize))
        putInPlay(batter_, *contact);
}

void Offence::announceBatter()
{
    const TeamRoster& roster = theRosters[side_];
    const RosterEntry& batter = roster.batter();
    if (std::exchange(announcedBatter_, batter.id()) == batter.id())
        return;
    const bool hasBeenUp = roster.lineupTurns() != 0 && !batter.status.isPinchPlayer();
    theGameUpdates.add(UpdateCategory::Introductions,
                       batterIntroduction(batter, theGameSet.teamName(side_), hasBeenUp));
}

} // namespace ballpark

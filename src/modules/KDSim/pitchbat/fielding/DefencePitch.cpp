/// Defence: its way through one pitch, tick by tick.

#include "modules/KDSim/pitchbat/Ball2d.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/CurrentGame.h"
#include "modules/KDSim/pitchbat/Introductions.h"
#include "modules/KDSim/pitchbat/Tuning.h"
#include "modules/KDSim/pitchbat/TurnAtBat.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/pitchbat/fielding/LoosePitch.h"
#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/stadium/sound/CrowdVoices.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/RealismSettings.h"

#include <utility>

namespace ballpark {
namespace {

/// How long the computer stays set.
constexpr int SetTicks = 48;
/// On average, while he waits for the batter.
constexpr int TicksPerPause = 100;
constexpr Vec3 CatchersMitt = {0, -60, 0};

/// The pitcher is drawn behind the whole of the ball's path and behind a first baseman at the bag.
constexpr int PitchersDepth = 1909;

/// The catcher's throw back to the mound. Its speed is in units a tick.
constexpr int ReturnSpeed = 69;
constexpr int ReturnArc = 60;
// At ReturnSpeed this is 12 * 69 = 828 units of depth short of the pitcher's end of the throw.
constexpr int TicksToRaiseGlove = 12;

// Serves both ends of the return throw. The figure's hand picks the side: x is -27 for a
// left-hander and 27 for a right-hander.
Vec3 returnThrowEnd(const FielderActor& figure, int depth)
{
    constexpr int Reach = 27;
    constexpr int Height = 170;
    return {figure.hand() == Hand::Left ? -Reach : Reach, depth, Height};
}

InjuryKind pitchingInjury(Warmth warmth)
{
    if (warmth == Warmth::Warm)
        return InjuryKind::PitchingWarm;
    return warmth == Warmth::HalfWarm || warmth == Warmth::Tired ? InjuryKind::PitchingHalfWarmOrTired
                                                                 : InjuryKind::PitchingColdOrExhausted;
}

InjuryKind hitByPitchInjury(Vec2 aim)
{
    // Aim heights of 3 and up strike the upper body, -2 to 2 the lower body, and -3 and below the
    // legs.
    return aim.y > 2 ? InjuryKind::HitOnUpperBody : aim.y >= -2 ? InjuryKind::HitOnLowerBody : InjuryKind::HitOnLegs;
}

} // namespace

// The steps run in the order of the states and each tests the state afresh, so one tick can carry
// the pitch through several. When awaitThrow starts the delivery, for instance, followPitch
// already sees Delivering in the same tick. Reordering the calls would delay such handovers by a
// tick.
void Defence::update()
{
    if (theGameSet.isSimMode()) {
        simulate();
        return;
    }

    // Cleared each tick: a step that still waits for the player raises its prompt again below, so
    // an answered one goes away by itself.
    prompt_ = Prompt::None;
    const bool isBetweenPitches = is(State::BeforePitch) || requests_.test(ManagerMenu);
    if (isBetweenPitches && !requests_.test(LineupOpen) && demandForcedSubstitution(side_))
        requestLineup();
    handleRequests();

    choosePitch();
    comeSet();
    if (is(State::AboutToThrow))
        awaitThrow();
    followPitch();
    if (is(State::ReturnThrow))
        followReturnThrow();
    // The ball can be back before the pitcher's movement ends, so both have to be done.
    if (is(State::BallReturned) && pitcher_.hasCompletedPitch())
        state_ = State::Finished;
    if (is(State::Finished))
        questions_.rewind();
}

/// A side that has just been handed to the computer has nobody to close what is open.
void Defence::handleRequests()
{
    if (isComputer())
        requests_.zero();
    else if (requests_.test(ManagerMenu) && !awaitsDialog())
        prompt_ = Prompt::ManagerMenu;
}

// Separate ifs let a choice that needs no answer run straight on to the next. Basic control is
// asked for the pitch only, Advanced for the speed too, even when PitchToCenter has skipped the
// location.
void Defence::choosePitch()
{
    const ControlLevel pitching = level(Role::Pitching);
    if (is(State::BeforePitch)) {
        if (pitching == ControlLevel::Computer) {
            adoptOptions();
            state_ = State::TypeChosen;
        } else {
            prompt_ = Prompt::Pitch;
        }
    }
    if (is(State::TypeChosen)) {
        if (pitching <= ControlLevel::Basic || theRealism.teamOption(side_, PitchToCenter))
            state_ = State::LocationChosen;
        else
            prompt_ = Prompt::Location;
    }
    if (is(State::LocationChosen)) {
        if (pitching == ControlLevel::Advanced)
            prompt_ = Prompt::Speed;
        else
            deliver();
    }
}

void Defence::deliver()
{
    state_ = State::Decided;
    pitcher_.deliver(flight_);
    tellFielders(&FielderActor::getReady);
}

// The catcher is left out because FielderActor::update returns early for him and would not act on
// the request.
void Defence::tellFielders(void (FielderActor::*request)())
{
    for (FielderActor& fielder : others_) {
        if (fielder.slot() != SlotC)
            (fielder.*request)();
    }
}

void Defence::comeSet()
{
    // The throw may be asked for from the moment that the pitch is decided: a key that comes while the pitcher is
    // still coming set is not lost.
    const bool isComingSet = is(State::Decided) || is(State::PitcherSet);
    if (isComingSet && level(Role::Pitching) != ControlLevel::Computer && !isThrowAsked_)
        prompt_ = Prompt::StartPitch;
    if (is(State::Decided)) {
        if (pitcher_.isReady())
            state_ = State::PitcherSet;
        else if (theOffence.allReady())
            pitcher_.request(Pitcher::ComeSet);
    }
    if (is(State::PitcherSet)) {
        if (theOffence.awaitsPitch()) {
            theHecklers.start();
            theCrowdCueQueue.start();
            // Only a computer pitcher waits for this delay; in awaitThrow a player may throw at
            // once.
            delay_.start(SetTicks);
            state_ = State::AboutToThrow;
        } else if (happensOneTimeIn(TicksPerPause)) {
            pitcher_.request(Pitcher::HoldStill);
        }
    }
}

// A steal is looked for first, because a runner who goes ends the phase before the pitch is
// thrown. For the computer, a pickoff then takes the place of the pitch.
void Defence::awaitThrow()
{
    if (endOnSteal(SlotP))
        return;
    if (level(Role::Pitching) == ControlLevel::Computer) {
        if (delay_.expired() && !tryPickoff())
            throwPitch();
    } else if (isThrowAsked_) {
        throwPitch();
    } else {
        prompt_ = Prompt::StartPitch;
    }
}

// Throws at once if the pitcher is about to, and otherwise leaves the wish for awaitThrow while he
// is still coming set. In other states it only clears the prompt.
void Defence::throwCommand()
{
    prompt_ = Prompt::None;
    if (is(State::AboutToThrow))
        throwPitch();
    else if (is(State::Decided) || is(State::PitcherSet))
        isThrowAsked_ = true;
}

// The pitch counts go up as the delivery starts; the event log and the rosters wait for
// recordPitch at the release.
void Defence::throwPitch()
{
    prompt_ = Prompt::None;
    pitcher_.request(Pitcher::Deliver);
    ++pitchesToBatter_;
    theTurnAtBat.addPitch();
    state_ = State::Delivering;
}

// Returns true if the throw to the base was made. Clearing the option makes one choice give one
// throw; with no runners on, it is left set.
bool Defence::tryPickoff()
{
    if (!options_.test(Pickoff) || !theOffence.hasRunners())
        return false;
    options_.clear(Pickoff);
    throwOver(theOffence.leadRunner());
    return true;
}

void Defence::throwOver(Base base)
{
    theSituation.pickoffThrower = SlotP;
    theSituation.pickoffBase = base;
    theBpi.requestEnd(BpiExitCode::Pickoff);
}

// The thrower is the pitcher when the runner goes before the pitch, and the catcher once he has
// the ball. pickoffThrower carries the man for steals too.
bool Defence::endOnSteal(FielderSlot thrower)
{
    if (!theOffence.isStealOn())
        return false;
    theSituation.pickoffThrower = thrower;
    theBpi.requestEnd(theOffence.isFirstAndThirdDoubleSteal() ? BpiExitCode::DoubleSteal : BpiExitCode::Steal);
    return true;
}

void Defence::followPitch()
{
    if (is(State::Delivering) && pitcher_.hasReleased() && theBpi.isAnimFrame()) {
        flight_.beginFlight();
        theBall2d.show();
        recordPitch();
        showPitchToBatters();
        state_ = State::InFlight;
    }
    // receivePitch has to stay last in this test: it draws a random number and may launch a loose
    // ball, so it must not run before the flight has ended.
    if (is(State::InFlight) && flight_.hasEnded() && receivePitch()) {
        playSound(pitcher_.chosenPitch() == Fastball ? MittFastballSound : MittSound, CatchersMitt);
        theBall2d.hide();
        flight_.stop();
        state_ = State::Caught;
    }
    // The steal is checked before the batter's finish, so the catcher's throw to a base does not
    // wait for the end of the swing.
    if (is(State::Caught) && !endOnSteal(SlotC) && theOffence.batter().hasFinished()) {
        theBall2d.place(returnThrowEnd(fielder(SlotC), PitchPath::EndDepth));
        theBall2d.show();
        tellFielders(&FielderActor::relax);
        state_ = State::ReturnThrow;
    }
}

// The ball's place is worked out from its depth alone, with no stored time. soFar gives the share
// of a distance covered at that depth, and multiplies before it divides, as the integer share
// would otherwise be 0 until the end. Half way, soFar(HalfTurn) is a quarter turn and the arc adds
// its full 60.
void Defence::followReturnThrow()
{
    const Vec3 from = returnThrowEnd(fielder(SlotC), PitchPath::EndDepth);
    const Vec3 to = returnThrowEnd(pitcher_, PitchPath::ReleaseDepth);
    const int depth = theBall2d.position().y + ReturnSpeed;
    const auto soFar = [&](int whole) { return whole * (depth - from.y) / (to.y - from.y); };
    theBall2d.place({from.x + soFar(to.x - from.x), depth, from.z + MulSin(ReturnArc, soFar(HalfTurn))});

    if (depth > to.y - TicksToRaiseGlove * ReturnSpeed)
        pitcher_.request(Pitcher::FollowThrough);
    // Less than one step is left, so the throw ends here; another tick would carry the ball past
    // the pitcher.
    if (depth > to.y - ReturnSpeed) {
        playSound(GloveSound + theShowRandom.below(GloveSoundCount), {0, to.y, 0});
        theBall2d.hide();
        state_ = State::BallReturned;
    }
}

void Defence::recordPitch()
{
    for (const Side side : BothSides)
        theRosters[side].afterPitch();

    const int pitcherId = pitcher_.playerId();
    // The exchange clears the flag as it reads it, so later pitches to the same batter log no
    // second BatterFaced.
    if (std::exchange(isNewBatter_, false))
        theEventLog.addPitching(side_, pitcherId, PitchingCode::BatterFaced);
    theEventLog.addPitching(side_, pitcherId, PitchingCode::PitchThrown,
                            {.closeAndLate = isCloseAndLate(),
                             .scoringPosition = theOffence.hasRunnerInScoringPosition(),
                             .pitcherLeft = pitcher_.hand() == Hand::Left,
                             .batterLeft = theOffence.batter().hitter().batsLeft()});
    CheckInjuryById(pitchingInjury(pitcher_.entry().status.warmth), side_, pitcherId);
}

/// The batters learn what he throws, where, and what he cannot control.
void Defence::showPitchToBatters() const
{
    const Delivery& delivery = pitcher_.delivery();
    const std::optional<int> zone =
        isAimedAtZone(delivery.aim) ? std::optional(locationOf(delivery.aim)) : std::nullopt;
    theRosters[side_].recordPitchSeen(delivery.type, zone, delivery.isWild);
}

/// A ball that gets away is only played when somebody could run on it.
bool Defence::couldLoseBall() const
{
    // A third strike that gets away lets the batter himself run, so it counts even with the bases
    // empty. With one strike and nobody on, a wild pitch is simply caught.
    const bool isThirdStrike =
        currentCount().hasTwoStrikes() && (flight_.isInZone() || theOffence.batter().isSwinging());
    return pitcher_.delivery().isWild && theRealism.teamOption(side_, FieldingErrors) &&
           (theOffence.hasRunners() || isThirdStrike);
}

// Returns true if the catcher holds the ball. If not, the ball has been launched and the end of
// the phase requested, and the caller must not treat the pitch as caught.
bool Defence::receivePitch()
{
    hasPitchArrived_ = true;
    if (!couldLoseBall())
        return true;
    const FielderActor& catcher = fielder(SlotC);
    const int chance =
        wildCatchChance(catcher.fieldingRating(), catcher.hand(), pitcher_.aimOffset(), flight_.isInZone());
    const int draw = theRandom.below(100);
    // With a chance of 80, draws 0 to 79 are catches. Draws 80 to 99 go on to loosePitch, which
    // gets the same draw and may still yield no loose ball.
    if (draw < chance)
        return true;

    std::optional<LoosePitch> loose = loosePitch(chance, draw, pitcher_.pitchSpeed(), flight_.isInZone());
    if (!loose)
        return true;
    loose->launch.position = flight_.pointAtDepth(LoosePitch::Depth);
    theBall2d.launch(loose->launch);
    theBpi.requestEnd(loose->isPassedBall ? BpiExitCode::PassedBall : BpiExitCode::WildPitch);
    return false;
}

/// A simulated pitch is thrown in one tick and arrives in the next.
void Defence::simulate()
{
    requests_.zero();
    if (state_ == State::BeforePitch) {
        simulatePitch();
        state_ = State::InFlight;
        return;
    }
    // A steal is looked for only after a catch and while no exit code is set, so it cannot replace
    // an earlier exit such as a hit batter.
    if (receivePitch() && theSituation.exitCode == BpiExitCode::None)
        endOnSteal(SlotC);
    state_ = State::Finished;
}

/// Unseen as when watched, a throw to a base is no pitch: the pitcher is charged with none, and it hits no batter.
void Defence::simulatePitch()
{
    applyOptions();
    pitcher_.deliver(flight_);
    if (tryPickoff())
        return;
    ++pitchesToBatter_;
    theTurnAtBat.addPitch();
    recordPitch();
    showPitchToBatters();

    // With a tuned chance of 70, draws 70 to 99 hit the batter, or 30 in 100. No draw is made when
    // the flight does not threaten him.
    if (flight_.threatensBatter() && theRandom.below(100) >= tuned(Tune::hbpBatterStepOutChance)) {
        CheckInjuryById(hitByPitchInjury(pitcher_.aimOffset()), theOffence.side(), theOffence.batter().playerId());
        theBpi.requestEnd(BpiExitCode::HitByPitchLow);
    }
}

void Defence::lateUpdate()
{
    if (!theGameSet.isSimMode()) {
        for (FielderActor* fielder : figures_) {
            fielder->takeTurn();
            if (fielder->isHolding())
                fielder->setDepth(depthAt(FielderActor::HoldingSpot.y));
        }
        pitcher_.setDepth(depthAt(PitchersDepth));
        flight_.update();
    }
    announcePitcher();
}

// The exchange stores the present pitcher's id and yields the last one announced. Each change
// brings one introduction, and a man who returns after another is introduced again.
void Defence::announcePitcher()
{
    const RosterEntry& pitcher = theRosters[side_].pitcher();
    if (std::exchange(announcedPitcher_, pitcher.id()) != pitcher.id())
        theGameUpdates.add(UpdateCategory::Introductions, pitcherIntroduction(pitcher, theGameSet.teamName(side_)));
}

} // namespace ballpark

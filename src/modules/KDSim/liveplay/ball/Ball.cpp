/*
 * Carries the ball through a play. Each release works out a whole flight path in `flight_`, and
 * `tick()` then moves the ball one step along it, or keeps it with the man who holds it. After a
 * step, `afterStep()` turns what has happened into flags such as fair, foul or home run. The
 * flight's Live flag marks a batted ball until somebody is given it, and fair or foul is ruled
 * only while it is set. `reset()` comes first, then one of the three ways to start a play, then
 * the ticks.
 */
#include "modules/KDSim/liveplay/ball/Ball.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/liveplay/umpires/UmpireCalls.h"
#include "modules/KDSim/liveplay/umpires/UmpireVoice.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/records/scoring/AssistTracker.h"
#include "modules/KDSim/records/scoring/ErrorCharge.h"
#include "modules/KDSim/records/scoring/PlayResult.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"

#include <fmt/core.h>

namespace ballpark {

Ball theBall;

namespace {

class StadiumGround final : public FlightGround {
public:
    bool insideWalls(Vec2 point) const override { return theStadiumModel.insideWalls(point); }
    bool isDirt(Vec2 point) const override { return theStadiumModel.inGroundMap1(point); }

    std::optional<BinAngle> wallHit(Vec3 previous, Vec3& position) const override
    {
        BinAngle heading = 0;
        return theStadiumModel.wallHit(previous, position, heading) ? std::optional(heading) : std::nullopt;
    }
};

FlightConditions conditionsNow()
{
    // Static, because the conditions keep a pointer to the ground after this function has
    // returned.
    static constexpr StadiumGround Ground;
    const BallparkWeather weather{
        .temperature = theRealism.temperature(),
        .windSpeed = theRealism.windSpeed(),
        .windDirection = theRealism.windDirection(),
        .altitude = theRealism.altitude(),
        .isRaining = theRealism.isRaining(theScoreboard.outsPlayed()),
        .isTurf = theRealism.isTurf(),
        .wallKind = theStadiumModel.wallKind(),
    };
    return {weather, Ground};
}

Fielder* fielderIn(FielderSlot slot)
{
    return slot == NoFielder ? nullptr : &theFieldTeam.fielder(slot);
}

} // namespace

Fielder* Ball::holder() const
{
    return fielderIn(holder_);
}

Fielder* Ball::previousHolder() const
{
    return fielderIn(previousHolder_);
}

bool Ball::isNearFoulLine() const
{
    // In fair ground the difference below is negative, so it passes. Fifty feet to the side and 41
    // out gives 9 * 181 / 256, about 6.4 feet foul, which is near; 40 out gives about 7.1, which
    // is not.
    constexpr int NearTheLine = feet(7);
    // Over the square root of two, in 256ths: it takes a distance along an axis to one square to the line.
    constexpr int OverRootTwo = 181;
    return (AbsInt(position().x) - position().y) * OverRootTwo >> 8 <= NearTheLine;
}

void Ball::reset()
{
    switchOn();
    flight_.reset();
    flags_.zero();
    holder_ = previousHolder_ = NoFielder;
    isInfieldFlyCalled_ = false;
    trail_.clear();
    shadowTrail_.clear();
}

void Ball::loadLaunch()
{
    // The situation counts speed in thirds of a foot a second, so 300 there is 100 here. The
    // flight does its own scaling at launch.
    constexpr int LaunchSpeedsPerFoot = 3;
    const BallLaunch& launch = theSituation.ball;
    flight_.setPosition(launch.position);
    flight_.setAngles(launch.direction);
    flight_.setSpeed(launch.speed / LaunchSpeedsPerFoot);
    flight_.setSpin(launch.spin);
}

void Ball::hitIntoPlay(bool isBunt)
{
    loadLaunch();
    flags_.set(Batted);
    flight_.flags().set(Projectile::Live);
    flight_.flags().setTo(Projectile::Bunted, isBunt);
    flight_.launch(conditionsNow());

    // Only a forecast from the finished path, so it must follow the launch. A ball that stops foul
    // beyond first or third is left out, as it may have passed the base fair; the ruling itself
    // comes from `judgeFairOrFoul()`.
    const Vec2 end = flight_.endPoint();
    const bool stopsFoul = StadiumModel::isFoulGround(end) && !StadiumModel::pastCornerBase(end);
    flags_.setTo(LookedFoul, stopsFoul || StadiumModel::isFoulGround(catchPoint()));
}

void Ball::pitchGetsAway()
{
    loadLaunch();
    // The pitch counts as the pitcher's release, so the first throw after it is no longer a first
    // release. Without Live, the ball is never ruled fair or foul.
    flags_.set(FirstRelease);
    previousHolder_ = SlotP;
    flight_.launch(conditionsNow());
}

void Ball::placeAtRest()
{
    flight_.setPosition({});
    flight_.setSpeed(0);
    flight_.setSpin({});
    flight_.launch(conditionsNow());
}

void Ball::giveTo(FielderSlot slot)
{
    if (slot != NoFielder)
        theAssistTracker.touch(slot);
    // This has to look at the flight flags before they are replaced below, which ends Live. A ball
    // picked up off the ground is ruled where it lies, if it has not been ruled yet; one still in
    // the air becomes a catch.
    if (isLive() && hasLanded())
        markPlayed();
    else if (isLive())
        flags_.set(CaughtOnFly);
    flight_.flags() = Flags16(slot == NoFielder ? 0u : Projectile::Held);
    holder_ = slot;
}

/// Gives the man who has let go of it.
Fielder* Ball::release()
{
    Fielder* releasing = holder();
    if (!releasing) {
        AssertionFailed();
        return nullptr;
    }
    // Must come before `previousHolder_` is overwritten: it is true for the first man to let go of
    // a batted ball, and false for whoever he throws to.
    flags_.setTo(FirstRelease, previousHolder_ == NoFielder);
    previousHolder_ = holder_;
    holder_ = NoFielder;
    flight_.flags().zero();
    flight_.setSpin({});
    theRunnerTeam.noteThrowBases();
    return releasing;
}

void Ball::throwTo(Vec2 target)
{
    constexpr int UpdatesToCut = 4;
    const Fielder* thrower = release();
    if (!thrower)
        return;
    // The flight measures distance and heading from here, so the start must be set before the
    // throw: three feet from the man toward his target, and four feet up.
    flight_.setPosition({thrower->point() + Vec2::polar(feet(3), thrower->headingTo(target)), feet(4)});
    flight_.flags().set(Projectile::Thrown);
    flight_.throwTo(target, conditionsNow());
    theLens.scheduleCut(UpdatesToCut);
}

void Ball::drop(BinAngle heading)
{
    constexpr int LeastFeetPerSecond = 15;
    constexpr int MostFeetPerSecond = 25;
    constexpr int Spread = angleFromDegrees(30);
    const Fielder* dropping = release();
    if (!dropping)
        return;
    const BinAngle away = wrap16(heading + theRandom.range(-Spread, Spread));
    flight_.setPosition({dropping->point(), feet(1)});
    flight_.setSpeed(theRandom.range(LeastFeetPerSecond, MostFeetPerSecond));
    flight_.toss(away, conditionsNow());
    // A deflection goes on from the ball's latest step, so it needs one to squirt away with.
    flight_.step();
    // Untouched keeps the velocity of that step, and the path is worked out again from where the
    // ball now is.
    deflect(Deflection::Untouched, away);
}

void Ball::deflect(Deflection kind, BinAngle fielderHeading)
{
    flight_.deflect(kind, fielderHeading, conditionsNow(), theRandom);
}

// Rules on a live ball at once, wherever it is, but leaves an earlier ruling alone.
void Ball::markPlayed()
{
    flight_.flags().set(Projectile::Played);
    if (isLive() && !isRuled())
        callFairOrFoul();
}

void Ball::tick()
{
    if (!isOn())
        return;
    // Taken before anything changes, so that `hasJustBecome()` and `hasJustLeftField()` compare
    // this tick with the one before.
    rememberLastTick();
    if (const Fielder* holding = holder()) {
        // A held ball follows the man over the ground but keeps its own height. A loose ball that
        // has left the field matches neither branch and stays where it went out.
        flight_.setPosition({holding->point(), position().z});
        extendTrails(false);
    } else if (!hasLeftField()) {
        const bool hasMoved = flight_.step();
        // Adds one only if the ball moved, so the sprite stops turning when the ball lies still.
        spinFrame_ += hasMoved;
        extendTrails(hasMoved);
        afterStep();
    }
}

void Ball::rememberLastTick()
{
    previousFlags_ = flags_;
    hadLeftField_ = hasLeftField();
}

void Ball::extendTrails(bool isMoving)
{
    for (BallTrail* trail : {&trail_, &shadowTrail_}) {
        if (isMoving)
            trail->push(position());
        else
            trail->pushGap();
    }
}

void Ball::afterStep()
{
    // Comes first, because a ball ruled foul on this very step must not go on to count as a home
    // run or an infield fly.
    judgeFairOrFoul();
    if (isNotLive()) {
        // A throw or a pitch that got away: leaving the field puts it out of play, and coming down
        // or leaving may cost somebody an error.
        if (flight_.isAtExitStep())
            flags_.set(ThrownOutOfPlay);
        if (flight_.isAtExitStep() || flight_.isAtGroundStep())
            theErrorCharge.chargePossible();
    } else if (!isFoul()) {
        if (flight_.isAtExitStep())
            afterLeavingField();
        if (theFieldTeam.isInfieldFly() && isInsideFoulLines(position()))
            callInfieldFly();
    }
}

void Ball::afterLeavingField()
{
    flags_.set(hasLanded() ? BouncedOut : HomeRun);
    if (isHomeRun()) {
        // With one-pitch mode on, the text is left out, but the crowd still reacts.
        if (!theRealism.hasOption(OnePitchMode)) {
            theGameUpdates.add(UpdateCategory::Scoring, fmt::format("HOME RUN!\r\n  {} feet by {}\r\n", carryInFeet(),
                                                                    battingRoster().batter().lastName()));
        }
        crowdSees(CrowdEvent::HomeRun);
    }
    theGameSound.reactionHook(theScoreboard.battingTeam());
}

void Ball::callInfieldFly()
{
    // The shout waits until the ball is well on its way down, and comes once a play. The out below
    // is for a ball that drops; a caught one is no longer live and does not get here.
    if (!isInfieldFlyCalled_ && flight_.pastHalfToLanding()) {
        isInfieldFlyCalled_ = true;
        InfieldFlyCall.shoutAt();
    }
    if (hasLanded())
        thePlayResult.batterOutNearest();
}

/// A ball is ruled where it comes down beyond first or third, where it bounces past them, or where it stops short.
void Ball::judgeFairOrFoul()
{
    if (isNotLive() || isRuled())
        return;
    // True on a single step, the one that takes the ball past the base.
    const bool passesNow = !flags_.test(PastCornerBase) && StadiumModel::pastCornerBase(position());
    if (passesNow)
        flags_.set(PastCornerBase);

    // A fly that passes first in the air waits for the step on which it comes down. A grounder
    // that has already bounced is ruled on the step that passes the base. One that never gets
    // there is ruled when it stops.
    const bool isSettled =
        flags_.test(PastCornerBase) ? flight_.isAtGroundStep() || (passesNow && hasLanded()) : !flight_.inFlight();
    if (isSettled || hasLeftField() || flight_.pastWallStep())
        callFairOrFoul();
}

void Ball::callFairOrFoul()
{
    // Both callers check `isRuled()` first, so a play gets either Foul or Fair, never both.
    flags_.set(StadiumModel::isFoulGround(position()) ? Foul : Fair);
    theUmpireCalls.callFairOrFoul();
}

void Ball::setTrailLength(int length)
{
    trail_.setLength(length);
    shadowTrail_.setLength(length);
}

bool Ball::saveFrame(MemBuf& stream) const
{
    // `loadFrame()` must read the same values in the same order. The trails are not stored;
    // loading builds them up again frame by frame.
    return flight_.saveState(stream) && stream.put(flags_, storedSlot(holder_), spinFrame_);
}

bool Ball::loadFrame(MemBuf& stream)
{
    // Done before the stored flags replace the old ones, so a replay notices new events just as
    // live play does.
    rememberLastTick();
    std::int32_t stored = 0;
    if (!flight_.loadState(stream) || !stream.get(flags_, stored, spinFrame_))
        return false;
    holder_ = slotFromStored(stored);
    // As in `tick()`, the trails stand still once a loose ball has left the field, and get a gap
    // while it is held or at rest.
    if (isHeld() || !hasLeftField())
        extendTrails(isLoose() && flight_.inFlight());
    return true;
}

} // namespace ballpark

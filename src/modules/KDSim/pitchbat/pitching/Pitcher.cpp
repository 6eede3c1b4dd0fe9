/*
 * Settles one pitch at a time and moves the pitcher through it as a chain of animation scripts.
 * prepareForPitch wipes the last pitch, the commands store a person's choices, and deliver fills
 * the gaps and starts the flight. Meanwhile request leaves flags that update answers when he
 * reaches a pose that can take them. What he has done is kept as progress flags, which other code
 * reads to time its own part.
 */
#include "modules/KDSim/pitchbat/pitching/Pitcher.h"

#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/pitchbat/CurrentGame.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/pitching/PitchFlight.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/RealismSettings.h"

namespace ballpark {
namespace {

/// The frame of a release script on which the ball leaves his hand.
constexpr int ReleaseFrame = 3;
/// For a right-handed batter.
constexpr Vec2 PitchOutAim = {12, 3};

bool isReleaseScript(ScriptId script)
{
    return script == WindUpReleaseOverhand || script == WindUpReleaseSidearm || script == StretchReleaseOverhand ||
           script == StretchReleaseSidearm;
}

} // namespace

void Pitcher::attachPlayer(const RosterEntry& entry)
{
    FielderActor::attachPlayer(entry);
    // The ratings are empty at first and so differ from any man's, which makes the first call
    // build the repertoire.
    if (repertoireRatings_ != entry.skills.values) {
        repertoire_ = buildRepertoire(entry.skills);
        repertoireRatings_ = entry.skills.values;
    }
}

// The objective and the last delivery are left alone: callPitch still needs the objective as the
// previous one, and the delivery is read until the next pitch.
void Pitcher::clearPitch()
{
    requests_.zero();
    progress_.zero();
    choice_ = {};
    deliveryFrame_ = 0;
}

void Pitcher::reset()
{
    FielderActor::reset();
    clearPitch();
    worksFromStretch_ = false;
}

void Pitcher::prepareForPitch()
{
    clearPitch();
    // The choices of this pitch draw from his own generator, started from the state of the shared
    // one.
    random_.seed(theRandom.state());
    // This must follow clearPitch, which would wipe the looks that it requests.
    markRunners();
}

void Pitcher::markRunners()
{
    worksFromStretch_ = theOffence.hasRunners();
    requests_.setTo(LookToFirst, theOffence.runnerOnFirst() != nullptr);
    requests_.setTo(LookToSecond, theOffence.runnerOnSecond() != nullptr);
    requests_.setTo(LookToThird, theOffence.runnerOnThird() != nullptr);
}

void Pitcher::transfer(Transfer& io)
{
    io.within(objective_, PitchObjective::Establish, PitchObjective::Plus);
}

// Choosing the pitch.

bool Pitcher::shakeOff()
{
    request(ShakeOff);
    return false;
}

bool Pitcher::chooseSlot(int slot)
{
    // Slot 0 passes this test for every built repertoire, since even a man without a usable pitch
    // gets a size of 1. That is why pitchCommand gives the first slot no shake-off.
    if (slot >= pitchCount())
        return false;
    choice_.type = repertoire(slot);
    return true;
}

bool Pitcher::pitchCommand(unsigned directions)
{
    // This comes before the switch because AimDown alone otherwise means the fourth pitch.
    if (directions == (AimUp | AimDown | AimLeft | AimRight) ||
        (directions == AimDown && thePitchBatSettings.zulbert)) {
        choice_.type = Zulbert;
        return true;
    }
    switch (directions) {
    case AimUp:
    case AimLeft | AimRight: return chooseSlot(0);
    case AimLeft: return chooseSlot(1) || shakeOff();
    case AimRight: return chooseSlot(2) || shakeOff();
    case AimDown: return chooseSlot(3) || shakeOff();
    default: return shakeOff();
    }
}

void Pitcher::locationCommand(unsigned directions, bool inZone)
{
    // Up and left gives (-3, 3) in the zone and (-6, 6) outside it. The middle has no outside, so
    // there it stands for a pitchout, and deliver replaces the aim.
    choice_.aim = aimToward(directions, inZone ? CellsPerLocation : 2 * CellsPerLocation);
    if (directions == AimMiddle && !inZone)
        request(PitchOut);
}

bool Pitcher::effortCommand(unsigned directions)
{
    switch (directions) {
    case AimUp: choice_.effort = PitchEffort::Hard; return true;
    case AimDown: choice_.effort = PitchEffort::Soft; return true;
    case AimLeft:
    case AimRight: choice_.effort = PitchEffort::Normal; return true;
    default: return shakeOff();
    }
}

PitchCall Pitcher::callPitch()
{
    const Batter2d& batter = theOffence.batter();
    const int shift = objectiveShift(entry().player.experience, fieldingRoster().atPosition(PosC).player.experience,
                                     batter.entry().skills.at(Skill::Power));

    PitchSelection selection(entry(), repertoire_, random_);
    // The objective is drawn even if a person has chosen everything, and is stored as the previous
    // one for the next pitch.
    objective_ = selection.chooseObjective(currentCount(), shift, objective_);
    PitchCall call;
    // The type is settled first because the computer's location and effort depend on it, also when
    // a person chose it. The jitter then applies to a person's aim as well.
    call.type = choice_.type ? *choice_.type : selection.choosePitchType(objective_);
    call.aim = choice_.aim ? *choice_.aim : selection.chooseLocation(objective_, call.type, batter.side());
    call.aim = selection.jitterAim(call.aim);
    call.effort = choice_.effort.value_or(PitchSelection::chooseEffort(objective_, call.type));
    return call;
}

void Pitcher::deliver(PitchFlight& flight)
{
    const Hand batter = theOffence.batter().side();
    const Side batting = theOffence.side();

    delivery_ = deliverPitch(entry(), callPitch(), random_);
    // A pitchout changes the planned aim too. For a right-handed batter, 12 cells across is 60 *
    // 12 / 9 = 80 from the centre, well past the zone's edge at 30.
    if (requests_.test(PitchOut))
        delivery_.aim = delivery_.plannedAim = {batter == Hand::Left ? -PitchOutAim.x : PitchOutAim.x, PitchOutAim.y};
    // Coming second, this option overrides even a pitchout, but it leaves the planned aim as it
    // was. The path below reads the aim, so both changes must precede it.
    if (theRealism.teamOption(opponentOf(batting), PitchToCenter))
        delivery_.aim = {};

    const PitchPath path(delivery_.pathType, delivery_.mph, hand() == Hand::Left, delivery_.breakScale,
                         releasePointOf(entry().player), targetOf(delivery_.aim));
    flight.start(path, batter, theRealism.pitchSpeed(batting));
}

// His motions.

void Pitcher::play(ScriptId script, unsigned flags)
{
    sprite_.startScript(script, static_cast<int>(hand()), flags);
}

bool Pitcher::takeRequest(Request request)
{
    return takeFlag(requests_, request);
}

void Pitcher::update()
{
    const ScriptId script = advanceScript();
    // Counted before the requests are answered, so the update that starts the delivery leaves the
    // count at 0.
    if (progress_.test(Delivering))
        ++deliveryFrame_;

    if (script == NoScript) {
        markRunners();
        play(worksFromStretch_ ? StretchRest : WindUpRest, SpriteAnim::Ended);
    } else if (sprite_.isDone()) {
        followScript(script);
    } else {
        actOnRequests(script);
    }

    // The sprite is asked again because the branches above may have started another script.
    if (isReleaseScript(sprite_.scriptId())) {
        progress_.set(Releasing);
        if (sprite_.currentFrame() == ReleaseFrame)
            progress_.set(Released);
    }
}

/// In the poses that he holds until he is asked for more.
void Pitcher::actOnRequests(ScriptId script)
{
    // A request that the present pose does not take stays set, so one made early waits for its
    // pose.
    switch (script) {
    case WindUpRest:
    case StretchRest:
        if (takeRequest(ComeSet))
            play(script == WindUpRest ? WindUpComesSet : StretchStraightens);
        else if (takeRequest(ShakeOff))
            play(script == WindUpRest ? WindUpShakeOff : StretchShakeOff);
        break;
    case WindUpReady:
        if (takeRequest(Deliver)) {
            play(WindUpDelivery);
            progress_.set(Delivering);
        }
        break;
    case StretchSet:
        // A request to hold still uses up this update, and he neither looks nor throws until the
        // runners are ready.
        if (!takeRequest(HoldStill) && theOffence.allReady())
            watchRunners();
        break;
    case WindUpReleaseOverhand:
    case WindUpReleaseSidearm:
        if (takeRequest(FollowThrough))
            play(WindUpTakesReturn);
        break;
    case StretchReleaseOverhand:
    case StretchReleaseSidearm:
        if (takeRequest(FollowThrough))
            play(StretchTakesReturn);
        break;
    default: break;
    }
}

/// He checks each runner once before he will throw. A right-hander faces third base.
void Pitcher::watchRunners()
{
    const bool facesThird = hand() == Hand::Right;
    // One look is started per call, and followScript brings him back to StretchSet for the next.
    // With men on first and third he looks to third, then to first, and only then takes Deliver.
    if (takeRequest(LookToThird)) {
        play(facesThird ? PitcherLooksAhead : PitcherLooksBehind);
    } else if (takeRequest(LookToFirst)) {
        play(facesThird ? PitcherLooksBehind : PitcherLooksAhead);
    } else if (takeRequest(LookToSecond)) {
        play(PitcherLooksToSecond);
    } else if (takeRequest(Deliver)) {
        play(StretchDelivery);
        progress_.set(Delivering);
    }
}

void Pitcher::becomeSet(ScriptId stance)
{
    play(stance, SpriteAnim::Ended);
    progress_.set(IsSet);
    // He was asked all the while that he was coming set. Left standing, that would start him again after the pitch.
    requests_.clear(ComeSet);
}

void Pitcher::followScript(ScriptId finished)
{
    const bool isSidearm = entry().player.isSidearm;
    switch (finished) {
    case WindUpShakeOff: play(WindUpRest, SpriteAnim::Ended); break;
    case WindUpComesSet: becomeSet(WindUpReady); break;
    case WindUpDelivery: play(isSidearm ? WindUpReleaseSidearm : WindUpReleaseOverhand, SpriteAnim::HoldThenEnd); break;
    case WindUpTakesReturn:
        play(WindUpRest, SpriteAnim::Ended);
        progress_.set(Completed);
        break;

    case StretchShakeOff: play(StretchRest, SpriteAnim::Ended); break;
    case StretchStraightens: play(StretchComesSet); break;
    case StretchComesSet:
        // The same script serves both ways: forward he comes set, backward he returns to rest
        // after the pitch. Without the test he would come set again instead of completing it.
        if (sprite_.isBackward()) {
            play(StretchRest, SpriteAnim::Ended);
            progress_.set(Completed);
        } else {
            becomeSet(StretchSet);
        }
        break;
    case PitcherLooksBehind:
    case PitcherLooksToSecond:
    case PitcherLooksAhead:
    case PitcherNods:
        // He was set before the look, so this only restores the pose and does not go through
        // becomeSet.
        play(StretchSet, SpriteAnim::Ended);
        requests_.clear(HoldStill);
        break;
    case StretchDelivery:
        play(isSidearm ? StretchReleaseSidearm : StretchReleaseOverhand, SpriteAnim::HoldThenEnd);
        break;
    case StretchTakesReturn: play(StretchComesSet, SpriteAnim::Backward); break;
    default: break;
    }
}

} // namespace ballpark

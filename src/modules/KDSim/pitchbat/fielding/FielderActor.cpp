/*
 * Plays a fielder's stance through a pitch: he stands, crouches when told to get ready and rises
 * when told to relax. getReady and relax only leave a flag and a random delay, which update acts
 * on while the sprite is held. The same script runs forwards into the crouch and backwards out of
 * it, so the sprite's direction tells which of the two he is in.
 */
#include "modules/KDSim/pitchbat/fielding/FielderActor.h"

#include "engine/Utility/random/Random.h"
#include "modules/KDSim/pitchbat/PitchBatObjects.h"
#include "modules/KDSim/state/GameSet.h"

namespace ballpark {
namespace {

/// In animation frames.
constexpr int LongestDelay = 10;

} // namespace

void FielderActor::attachPlayer(const RosterEntry& entry)
{
    SpritePerson::attachPlayer(entry);
    hand_ = entry.player.throws == Hand::Left ? Hand::Left : Hand::Right;
    fieldingRating_ = entry.skills.fieldingAt(entry.status.position);
}

void FielderActor::clearRequests()
{
    isHolding_ = isToGetReady_ = isToRelax_ = false;
}

void FielderActor::reset()
{
    sprite_.reset();
    clearRequests();
}

void FielderActor::prepareForPitch()
{
    clearRequests();
    isReady_ = false;
}

void FielderActor::getReady()
{
    isToGetReady_ = true;
    // From 0 to 9 frames, so that men told together do not all move together.
    countdown_ = theShowRandom.below(LongestDelay);
}

void FielderActor::relax()
{
    isToRelax_ = true;
    countdown_ = theShowRandom.below(LongestDelay);
}

void FielderActor::update()
{
    if (theGameSet.isBattingPractice())
        return;
    // The camera looks over the catcher's head.
    if (slot_ == SlotC) {
        // Ready at once, as he has no crouch to play.
        isReady_ = true;
        return;
    }

    const ScriptId script = advanceScript();
    if (script == NoScript) {
        takeStance();
    } else if (sprite_.isDone()) {
        const bool hasCrouched = !sprite_.isBackward();
        holdStance(script, hasCrouched ? unsigned{SpriteAnim::Backward} : 0);
        isReady_ |= hasCrouched;
        // Both flags go, so a request made during the movement is dropped with the one just
        // carried out.
        isToGetReady_ = isToRelax_ = false;
    } else if (sprite_.isEnded()) {
        awaitRequest(script);
    }
}

void FielderActor::takeStance()
{
    const Vec2 spot = position();
    if (isOutfielder(slot_))
        holdStance(OutfieldStance);
    else if (spot.y / 2 < AbsInt(spot.x))
        holdStance(spot.x > 0 ? FirstSideStance : ThirdSideStance);
    else
        holdStance(MiddleInfieldStance);
}

void FielderActor::holdStance(ScriptId script, unsigned flags)
{
    sprite_.startScript(script, static_cast<int>(hand_), flags | SpriteAnim::Ended);
}

void FielderActor::awaitRequest(ScriptId script)
{
    const bool isCrouching = sprite_.isBackward();
    if (!isCrouching && isHolding_ && script != HoldingRunnerStance)
        holdStance(HoldingRunnerStance);
    else if ((isCrouching ? isToRelax_ : isToGetReady_) && countdown_-- == 0)
        sprite_.releaseHold();
}

} // namespace ballpark

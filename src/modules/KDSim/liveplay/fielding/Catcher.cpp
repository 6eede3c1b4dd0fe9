/*
 * Starts the catcher's own moves and carries them out by animation. Starting and carrying out are
 * separate: one method picks the animation, and moveByAnimation then advances it and makes the
 * catch, tag or release on the way. A ball jarred loose at the plate also takes two steps, for
 * holdsOnAfterCollision charges the error and raises a flag, and the ball falls only when
 * moveByAnimation sees that flag.
 */
#include "modules/KDSim/liveplay/fielding/Catcher.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/random/Random.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/records/scoring/ErrorCharge.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/replay/Highlights.h"

namespace ballpark {

void Catcher::setUp()
{
    Fielder::setUp();
    anim().setId(CHR_CROUCH);
    isBallKnockedLoose_ = false;
}

void Catcher::comeUpWithPitch()
{
    constexpr int HalfUpFrame = 2;
    anim().setId(CHR_STAND).setFrame(HalfUpFrame);
}

void Catcher::throwAnimation()
{
    constexpr int ArmBackFrame = 3;
    anim().setId(CHR_STANDING_THROW).setFrame(ArmBackFrame);
}

bool Catcher::tryPlateTag(Runner& runner)
{
    constexpr int CollisionChance = 50;
    constexpr int CollisionPoints = 5;
    // Half the tries end in the slide tag, and so does every try from three feet or more off the
    // plate.
    if (!theRandom.chance(CollisionChance) || distanceTo(HomePlate) >= feet(3))
        return trySyncTag(CHR_TAG_SLIDE, runner);
    // If the collision cannot be started he does not fall back on the slide.
    if (!trySyncTag(CHR_COLLIDE_RUNNER, runner))
        return false;

    if (!runner.isSliding())
        runner.collideWithCatcher();
    checkInjury(InjuryKind::Collision);
    runner.checkInjury(InjuryKind::Collision);
    theHighlights.addPoints(CollisionPoints);
    theGameSound.homeReactionHook();
    return true;
}

bool Catcher::holdsOnAfterCollision(const Runner& runner)
{
    constexpr int LeastDropChance = 10;
    // With skill 100 the chance of a drop is 10 in a hundred, with 60 it is 20, and with 0 it is
    // 35.
    if (!isDoing(CHR_COLLIDE_RUNNER) || !theRandom.chance(LeastDropChance + (100 - fieldingSkill()) / 4))
        return true;
    theErrorCharge.charge(SlotC, runner.slot());
    isBallKnockedLoose_ = true;
    return false;
}

void Catcher::dropBall()
{
    // Cleared first, as moveByAnimation tests the flag on each call during the collision and would
    // drop the ball again.
    isBallKnockedLoose_ = false;
    theErrorCharge.clearPossible();
    theBall.drop(Runner::headingToBase(FirstBase));
    setAction(FIELD_BALL);
    theFieldTeam.selectAfterRelease();
}

bool Catcher::moveByAnimation()
{
    // A new animation that is neither a ready nor a running one needs a case below, or it ends in
    // the assertion.
    if (isReadyOrRunning())
        return false;
    switch (anim().id()) {
    case CHR_CATCH_DIVE:
        catchAtCatchFrame();
        lieStillAtLastFrame();
        return playThenGetUp(CHR_GET_UP_DIVE);
    case CHR_CATCH_POPUP:
    case CHR_LONG_CATCH_POPUP:
    case CHR_SCOOP:
    case CHR_LEAP_TO_CATCH: catchAtCatchFrame(); return playThenStand();
    case CHR_TAG_SLIDE:
    case CHR_RUNNING_TAG: tagAtTagFrame(); return playThenStand();
    case CHR_COLLIDE_RUNNER:
        tagAtTagFrame();
        // Tested after the tag frame, so that a flag raised there takes effect in this same call.
        if (isBallKnockedLoose_)
            dropBall();
        lieStillAtLastFrame();
        return playThenGetUp(CHR_GET_UP);
    case CHR_GET_UP:
    case CHR_STAND:
    case CHR_FLIP_THROW:
    case CHR_GET_UP_DIVE: return playThenStand();
    case CHR_CROUCH: return playThenGetUp(CHR_STAND);
    case CHR_STANDING_THROW: releaseAtReleaseFrame(); return playThenStand(QuarterTurn / 2);
    default: AssertionFailed(); return true;
    }
}

} // namespace ballpark

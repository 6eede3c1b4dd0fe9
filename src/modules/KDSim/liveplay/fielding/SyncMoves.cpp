/// The moves that have to meet something: starting a catch or a tag at the right moment, and seeing it through.

#include "engine/Utility/Reporter.h"
#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/fielding/Sync.h"
#include "modules/KDSim/liveplay/fielding/Throw.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/RealismSettings.h"

namespace ballpark {

Vec2 Fielder::catchOffsetFor(AnimId id, BinAngle facing) const
{
    return theSyncTable.record(id).catchOffset(facing, anim().isMirrored());
}

BinAngle Fielder::headingToBring(Vec2 gloveOffset, Vec2 place) const
{
    return AngleTurnToward(heading(), headingTo(place) - gloveOffset.heading(), angleFromDegrees(30));
}

/// Of a ball that will have landed, the computer dives only for a hard smash through the infield.
bool Fielder::isWorthDiving(int ticksToCatch) const
{
    return theBall.isLive() && (!theBall.landsWithin(ticksToCatch) || (!isDeep() && theBall.flight().isFast()));
}

bool Fielder::trySyncCatch(AnimId id, Reach reach)
{
    isCatchArmed_ = false;
    const Projectile& flight = theBall.flight();
    if (flight.isDeflecting())
        return false;

    const SyncRecord& move = theSyncTable.record(id);
    const int ticksToCatch = move.catchFrame() * TicksPerFrame;
    const bool isComputersDive = (id == CHR_CATCH_DIVE || id == OIF_DIVE_TO_CATCH) && !isSelected();
    if (isComputersDive && !isWorthDiving(ticksToCatch))
        return false;

    // A throw that is upon him leaves no time for the whole move, and he just snatches it.
    const bool isQuickCatch = (id == CHR_CATCH_POPUP || id == OIF_CATCH_POPFLY) && theBall.isNotLive() &&
                              flight.stepsToLanding() < ticksToCatch + TicksPerFrame;
    const Vec3 ball = theBall.pointAhead(isQuickCatch ? 0 : ticksToCatch);

    const int armReach = isSelected() ? PercentOf(feet(tuned(Tune::userCatchDist)), theRealism.gloveSize(team()))
                                      : feet(tuned(Tune::computerCatchDist));
    const int startReach = reach == Reach::Effort ? feet(tuned(Tune::effortCatchDist)) : armReach;
    const Vec2 glove = catchOffsetFor(id, 0);
    // On nearly every tick the ball is too far off for any turn to matter.
    if (distanceTo(ball) > 2 * (glove.approxLength() + startReach))
        return false;

    const BinAngle facing = headingToBring(glove, ball);
    const bool isHeadOn = AngleAbsDiff(facing, flight.travelHeading()) > angleFromDegrees(135);
    const int gap = (Vec3(point(), 0) + move.catchOffset(facing, anim().isMirrored())).distanceTo(ball);
    if (gap > startReach || (isComputersDive && isHeadOn))
        return false;

    anim().setHeading(facing);
    anim().changeId(id);
    isCatchArmed_ = gap <= armReach;
    if (isQuickCatch) {
        anim().setFrame(move.catchFrame());
        attemptCatch();
    }
    return true;
}

bool Fielder::tryForTheCrowd(AnimId id, Reach reach)
{
    if (!trySyncCatch(id, reach))
        return false;
    crowdSees(CrowdEvent::LeapOrDive);
    return true;
}

bool Fielder::trySyncTag(AnimId id, const Runner& runner)
{
    const SyncRecord& move = theSyncTable.record(id);
    const Vec2 meeting = runner.anim().pointAfter(move.tagFrame() * TicksPerFrame);
    const BinAngle facing = headingToBring(move.tagOffset(0, anim().isMirrored()), meeting);
    const Vec2 glove = point() + move.tagOffset(facing, anim().isMirrored()).xy();
    if (glove.approxDistanceTo(meeting) > feet(tuned(Tune::tagSyncDist)))
        return false;
    anim().changeId(id);
    anim().setHeading(facing);
    return true;
}

// A frame lasts several ticks, and each of these is done on all of them. Only the first has any effect.

void Fielder::catchAtCatchFrame()
{
    if (anim().frame() == theSyncTable.record(anim().id()).catchFrame() && !anim().isReversed())
        attemptCatch();
}

void Fielder::tagAtTagFrame()
{
    if (anim().frame() == theSyncTable.record(anim().id()).tagFrame() && hasBall())
        applyTag();
}

void Fielder::releaseAtReleaseFrame()
{
    if (anim().frame() == theSyncTable.record(anim().id()).releaseFrame())
        releaseThrow();
}

void Fielder::lieStillAtLastFrame()
{
    constexpr int WindedTicks = 6;
    if (anim().frame() == anim().frameCount() - 1 && anim().subFrame() == 0)
        anim().hold(WindedTicks);
}

/// A move can leave him turned from the way that he began it.
bool Fielder::playThenStand(int turn)
{
    if (anim().isPlaying())
        return true;
    anim().setHeading(heading() + turn);
    stand();
    return false;
}

bool Fielder::playThenGetUp(AnimId getUp)
{
    if (!anim().isPlaying())
        anim().setId(getUp);
    return true;
}

/// With the ball he swings round to the runner, and keeps the glove down until the runner is out or safe.
void Fielder::catchAndTag()
{
    catchAtCatchFrame();
    if (!hasBall())
        return;
    turnToward(catchHeading_);
    const bool isGloveDown = anim().frame() == theSyncTable.record(anim().id()).tagFrame();
    if (isGloveDown && !applyTag() && theThrow.current().runnerOffBag())
        anim().hold(1);
}

bool Fielder::moveByAnimation()
{
    if (isReadyOrRunning())
        return false;
    const int gloveSide = anim().isMirrored() ? -1 : 1;
    switch (anim().id()) {
    case INF_LEAP_TO_CATCH:
    case OIF_CATCH_POPFLY:
    case OIF_SCOOP:
    case OIF_RUNNING_SCOOP:
    case OIF_LONG_CATCH_POPFLY:
    case OIF_HIGH_CATCH_POPFLY:
    case INF_1B_STRETCH_TO_SCOOP:
    case INF_1B_STRETCH_TO_CATCH: catchAtCatchFrame(); return playThenStand();
    case OIF_DIVE_TO_CATCH:
        catchAtCatchFrame();
        lieStillAtLastFrame();
        return playThenGetUp(OIF_GET_UP_DIVE);
    case OIF_GET_UP_DIVE: return playThenStand();
    case INF_CATCH_TAG_SLIDE: catchAndTag(); return playThenStand();
    case INF_TAG_SLIDE:
    case OIF_RUNNING_TAG: tagAtTagFrame(); return playThenStand();
    case INF_FLIP_THROW: releaseAtReleaseFrame(); return playThenStand();
    case OIF_HARD_THROW:
    case OIF_RUNNING_THROW:
    case OIF_SIDEARM_THROW:
    case INF_UNDERHAND_TOSS: releaseAtReleaseFrame(); return playThenStand(gloveSide * QuarterTurn / 2);
    case OUT_SMASH_INTO_WALL: return playThenGetUp(OUT_GET_UP_WALL_SMASH);
    case OUT_GET_UP_WALL_SMASH: return playThenStand(-gloveSide * QuarterTurn);
    default: AssertionFailed(); return true;
    }
}

} // namespace ballpark

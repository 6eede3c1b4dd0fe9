/*
 * Takes one umpire through a play: he is set at his post, updated on each tick, and leaves his set
 * stance when he is told of an arrival, an out or a ruling on the ball. His signal is kept only as
 * the animation of his figure, so finishSignal reads that animation to choose what comes next. A
 * safe call needs two reports, and firstArrival_ and sinceArrival_ hold the first until the other
 * comes.
 */
#include "modules/KDSim/liveplay/umpires/Umpire.h"

#include "modules/KDSim/UmpirePosts.h"
#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/umpires/UmpireVoice.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/state/GameSet.h"

namespace ballpark {

Umpire::Umpire(int post) : post_(post), sinceArrival_(theLiveTicks) {}

/// The plate umpire has every signal again, in his mask.
AnimId Umpire::ownVersionOf(AnimId signal) const
{
    // The two sets of ids run in the same order, so the distance from the first signal carries
    // over: UMP_FAIR_FLY + 3 becomes HUMP_FAIR_FLY + 3. An id added to one set needs its twin at
    // the same place in the other.
    return isAtPlate() ? static_cast<AnimId>(signal - UMP_FAIR_FLY + HUMP_FAIR_FLY) : signal;
}

void Umpire::setUp()
{
    resetFigure(ownVersionOf(UMP_SET));
    anim().setVisible(!theGameSet.isBattingPractice());
    anim().setPosition({UmpirePosts[post_].spot, 0});
    anim().setHeading(UmpirePosts[post_].heading);
    firstArrival_ = Arrival::None;
    hasCircledOnce_ = false;
}

void Umpire::update()
{
    anim().update();
    if (!anim().isPlaying())
        finishSignal();
    if (distanceTo(theBall.catchPoint()) < feet(10))
        getOutOfWay();
}

/// For a home run the arm goes up, circles twice, and comes down again.
void Umpire::finishSignal()
{
    anim().setMirrored(false);
    // An arm that is played backwards is on its way down and falls through to stand(). Without
    // that test he would start circling again.
    if (isDoing(ownVersionOf(UMP_RAISES_ARM)) && !anim().isReversed()) {
        anim().setId(ownVersionOf(UMP_CIRCLE_BASES));
    } else if (isDoing(ownVersionOf(UMP_CIRCLE_BASES))) {
        // The flag turns true after the first circle, which is then repeated, and false after the
        // second, which lowers the arm. It is thus ready for the next home run.
        hasCircledOnce_ = !hasCircledOnce_;
        if (hasCircledOnce_)
            anim().setId(anim().id());
        else
            anim().setId(ownVersionOf(UMP_RAISES_ARM)).playReversed();
    } else {
        stand();
    }
}

void Umpire::getOutOfWay()
{
    anim().setHeading(UmpirePosts[post_].heading);
    anim().changeId(ownVersionOf(UMP_TROTS)).playReversed();
}

void Umpire::noteArrival(Arrival arrival)
{
    // A second report of the same kind restarts the clock. If the ball comes at tick 0 and again
    // at 50, and the runner at 70, they are 20 ticks apart and not 70.
    if (firstArrival_ == Arrival::None || firstArrival_ == arrival) {
        firstArrival_ = arrival;
        sinceArrival_.start(0);
    } else {
        // Cleared before the call, so the next arrival opens a new pair even when signalSafe stays
        // silent.
        firstArrival_ = Arrival::None;
        signalSafe();
    }
}

void Umpire::signalSafe()
{
    constexpr int ClosePlayTicks = 30;
    constexpr int NoPlayTicks = 120;
    // Up to 29 ticks apart is a close call, 30 to 119 an ordinary one, and from 120 on there is
    // neither signal nor shout.
    const int apart = sinceArrival_.elapsed();
    if (apart >= NoPlayTicks)
        return;
    anim().changeId(ownVersionOf(UMP_SAFE_AT_HOME));
    (apart < ClosePlayTicks ? CloseSafeCall : SafeCall).shoutAt(point());
}

void Umpire::signalOut()
{
    anim().changeId(isAtPlate() ? HUMP_OUT_AT_HOME : UMP_OUT_AT_BASE);
    crowdSees(isAtPlate() ? CrowdEvent::OutAtHome : CrowdEvent::OutAtBase);
    OutCall.shoutAt(point());
}

void Umpire::reactFairFoul()
{
    constexpr int WellToTheSide = 2500;
    if (AbsInt(point().x) > WellToTheSide)
        pointFairOrFoul();
    else if (point().y < 0)
        callFromPlate();
}

/// He points into fair ground for a fair ball, and away from it for a foul on his own side.
void Umpire::pointFairOrFoul()
{
    const bool isOnLeft = point().x < 0;
    // A foul belongs to the umpire on the ball's side of the field, while a fair ball that is
    // still in the park may be signalled from both sides.
    const bool isHisCall = theBall.isFoul() ? isOnLeft == (theBall.position().x < 0) : !theBall.hasLeftField();
    if (isHisCall && theBall.isNearFoulLine())
        anim().changeId(UMP_FAIR_FLY).setMirrored(isOnLeft == theBall.isFoul());
}

void Umpire::callFromPlate()
{
    if (!theBall.isFoul()) {
        if (theBall.hasLeftField())
            anim().changeId(HUMP_RAISES_ARM);
    } else if (theBall.hasLeftField()) {
        theGameSound.playAt(OutOfPlaySound, point(), 0);
        crowdSees(CrowdEvent::FoulOutOfThePark);
    } else {
        if (theBall.isNearFoulLine())
            FoulCall.shoutAt(point());
        crowdSees(CrowdEvent::FoulInThePark);
    }
}

} // namespace ballpark

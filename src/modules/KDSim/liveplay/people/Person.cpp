#include "modules/KDSim/liveplay/people/Person.h"

#include "engine/Utility/Reporter.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"

#include <utility>

namespace ballpark {
namespace {

/// Within this he sidles onto a point without turning to it.
constexpr int LastSteps = feet(3);

/// One axis of a last step: at least a foot toward the goal, and never past it.
int stepOnto(int step, int toGo)
{
    return toGo >= 0 ? ClampInt(step, MinInt(feet(1), toGo), toGo) : ClampInt(step, toGo, MaxInt(-feet(1), toGo));
}

} // namespace

Person::Person() : waitTimer_(theLiveTicks) {}

void Person::Body::moveBy(Vec2 step)
{
    const Vec2 from = position();
    const std::optional<Vec2> near = std::exchange(goal, std::nullopt);
    if (near && from.approxDistanceTo(*near) < LastSteps)
        step = {stepOnto(step.x, near->x - from.x), stepOnto(step.y, near->y - from.y)};
    if (step == Vec2{})
        return;

    while (!theStadiumModel.insideWalls(from + step)) {
        playFlags().set(Blocked);
        if (!theStadiumModel.insideWalls(from)) {
            AssertionFailed("Somebody is outside the walls.");
            return;
        }
        step /= 2;
        if (AbsInt(step.x) <= 1 && AbsInt(step.y) <= 1)
            return;
    }
    setGroundPosition(from + step);
}

void Person::resetFigure(AnimId pose)
{
    body_.playFlags().zero();
    body_.setId(pose);
    body_.goal.reset();
    waitTimer_.start(0);
}

bool Person::goTo(Vec2 place)
{
    if (isAt(place) || !waitTimer_.expired()) {
        stand();
        return isAt(place);
    }

    const int distance = distanceTo(place);
    if (distance >= LastSteps) {
        // He turns on the spot first where running would take him the wrong way, or round and round the point.
        const BinAngle wanted = headingTo(place);
        turnToward(wanted);
        if (turnNeededFor(wanted) > (distance < feet(5) ? angleFromDegrees(15) : QuarterTurn)) {
            stand();
            return false;
        }
    }
    run();
    body_.goal = place;
    return false;
}

bool Person::turnToward(int wanted)
{
    body_.setHeading(AngleTurnToward(heading(), wanted, turnRate_));
    return facesHeading(wrap16(wanted));
}

void Person::faceAndMove(BinAngle wanted)
{
    turnToward(wanted);
    if (turnNeededFor(wanted) <= QuarterTurn)
        run();
    else
        stand();
}

bool Person::leaveField(Side side)
{
    // A dugout may lie behind the wall.
    if (!goTo(theStadiumModel.walkOffPoint(side)) && !body_.isBlocked())
        return false;
    body_.setVisible(false);
    return true;
}

bool Person::isReadyOrRunning() const
{
    return isRun(body_.id()) || isDoing(CHR_SET, OIF_SET, RUN_READY, RUN_STAND);
}

bool Person::isThrowing() const
{
    return isDoing(OIF_HARD_THROW, OIF_RUNNING_THROW, OIF_SIDEARM_THROW, INF_UNDERHAND_TOSS, INF_FLIP_THROW,
                   CHR_FLIP_THROW, CHR_STANDING_THROW);
}

bool Person::isAirCatch() const
{
    return isLeaping() || isDiving() ||
           isDoing(CHR_LONG_CATCH_POPUP, CHR_CATCH_POPUP, OIF_LONG_CATCH_POPFLY, OIF_HIGH_CATCH_POPFLY,
                   OIF_CATCH_POPFLY, INF_1B_STRETCH_TO_CATCH, OIF_RUNNING_SCOOP, INF_CATCH_TAG_SLIDE);
}

} // namespace ballpark

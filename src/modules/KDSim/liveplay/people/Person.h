#pragma once

/// Anybody on the field in live play. He can turn toward a heading and make his way to a point, a step at a time,
/// without leaving the playing area.

#include "modules/KDSim/Bases.h"
#include "modules/KDSim/stadium/figures/Actor.h"
#include "modules/KDSim/stadium/figures/Anim.h"

#include <optional>

namespace ballpark {

class Person : public Actor {
public:
    /// Twenty degrees a tick.
    static constexpr int FullTurnRate = 3640;

    Person();
    Person(const Person&) = delete;
    Person& operator=(const Person&) = delete;

    /// Takes his place for a play.
    virtual void setUp() = 0;
    /// These may be asked for on every tick.
    virtual void stand() = 0;
    virtual void run() = 0;

    Anim& anim() { return body_; }
    const Anim& anim() const { return body_; }
    Vec2 point() const { return body_.position(); }
    BinAngle heading() const { return body_.heading(); }
    bool isVisible() const { return body_.isVisible(); }
    bool isAt(Vec2 place) const { return point() == place; }
    /// By the quick measure, which nearly all decisions use.
    int distanceTo(Vec2 place) const { return point().approxDistanceTo(place); }
    int distanceTo(Base base) const { return distanceTo(BasePoint(base)); }
    int ticksTo(Vec2 place) const { return body_.ticksTo(place); }
    int ticksTo(Base base) const { return ticksTo(BasePoint(base)); }
    BinAngle headingTo(Vec2 place) const { return point().headingTo(place); }

    /// Once a tick. True when he stands on the point.
    bool goTo(Vec2 place);
    bool goToBase(Base base) { return goTo(BasePoint(base)); }
    /// Once a tick. True when he faces exactly that way.
    bool turnToward(int wanted);
    bool turnTowardPoint(Vec2 place) { return turnToward(headingTo(place)); }
    bool turnTowardBase(Base base) { return turnTowardPoint(BasePoint(base)); }
    void faceAndMove(BinAngle wanted);

    bool facesHeading(BinAngle wanted) const { return heading() == wanted; }
    bool facesPoint(Vec2 place) const { return facesHeading(headingTo(place)); }
    bool facesSecondBase() const { return turnNeededFor(headingTo(BasePoint(SecondBase))) < QuarterTurn; }

    /// Not in the middle of a catch, a throw, a slide or the like.
    bool isReadyOrRunning() const;
    bool isLeaping() const { return isDoing(CHR_LEAP_TO_CATCH, INF_LEAP_TO_CATCH); }
    bool isDiving() const { return isDoing(CHR_CATCH_DIVE, OIF_DIVE_TO_CATCH); }
    bool isSliding() const { return isDoing(RUN_FOOT_SLIDE, RUN_DIVE); }
    bool isThrowing() const;
    bool isAirCatch() const;

    /// If he can be seen, he joins the frame at his distance from the camera.
    void pushOnto(ActorList& actors);
    void updateDepth(Vec3 place);

protected:
    template <class... Ids>
    bool isDoing(Ids... ids) const
    {
        return ((body_.id() == ids) || ...);
    }

    int turnNeededFor(int wanted) const { return AngleAbsDiff(wanted, heading()); }
    /// Leaves nothing over from the last play, and him hidden.
    void resetFigure(AnimId pose);
    void runAs(AnimId id) { body_.changeId(id).loopFromRandomFrame(); }
    /// Once a tick, for a man whose play is over. True when he has gone down the steps.
    bool leaveField(Side side);
    /// The top of his head on the screen, if he is on it.
    std::optional<Vec2> drawFigure() const;

    TickTimer waitTimer_; ///< He cannot start to move until it has run out.
    int turnRate_ = FullTurnRate;

private:
    class Body : public Anim {
    public:
        Body() : Anim(OIF_SET) {}

        void moveBy(Vec2 step) override;

        std::optional<Vec2> goal; ///< For the next step only.
    };

    Body body_;
};

} // namespace ballpark

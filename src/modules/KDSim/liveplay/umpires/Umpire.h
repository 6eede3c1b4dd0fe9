#pragma once

/// One umpire of live play. He stands at his post, signals, and backs away from a ball that is coming down on him.

#include "modules/KDSim/liveplay/people/Person.h"

namespace ballpark {

class Umpire : public Person {
public:
    /// The first four posts are those at the bases.
    explicit Umpire(int post);

    void setUp() override;
    void update() override;
    void draw() override { drawFigure(); }
    void stand() override { anim().changeId(ownVersionOf(UMP_SET)); }
    void run() override { runAs(ownVersionOf(UMP_TROTS)); }
    bool isBusy() const { return !isDoing(ownVersionOf(UMP_SET)); }

    /// A runner is called safe when both he and the ball have come, in either order.
    void runnerArrived() { noteArrival(Arrival::Runner); }
    void ballArrived() { noteArrival(Arrival::Ball); }
    void signalOut();
    /// For a ball that has just been ruled.
    void reactFairFoul();

private:
    enum class Arrival { None, Ball, Runner };

    bool isAtPlate() const { return post_ == HomePlate; }
    AnimId ownVersionOf(AnimId signal) const;
    void noteArrival(Arrival arrival);
    void signalSafe();
    void pointFairOrFoul();
    void callFromPlate();
    void finishSignal();
    void getOutOfWay();

    int post_;
    Arrival firstArrival_ = Arrival::None;
    TickTimer sinceArrival_;
    bool hasCircledOnce_ = false;
};

} // namespace ballpark

#pragma once

/// What the man with the ball makes of the runners: which of them to play on, at which base, and how.

#include "engine/Utility/time/TickTimer.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/liveplay/LivePlayObjects.h"

namespace ballpark {

class Fielder;
class Runner;

/// It lasts from one decision to the next.
struct ThrowPlan {
    /// Of two that are as quick, the earlier is the safer.
    enum Kind : int { StepOnBase, TagAtBase, RunDown, ThrowToReceiver };

    Kind kind = StepOnBase;
    Base base = FirstBase;
    Runner* runner = nullptr;
    Fielder* receiver = nullptr;
    bool isDoublePlay = false;
    bool isForce = false;
    bool isCaughtOffBase = false;

    void clear() { *this = {}; }
    /// There is a runner, and a tag would put him out.
    bool runnerOffBag() const;
};

class Throw {
public:
    Throw();

    void resetForPlay();
    /// Makes a new plan, and sends the fielders to the bases that it needs them at. False when there is no play.
    bool plan(Fielder& holder);
    ThrowPlan& current() { return plan_; }
    bool isFirstDecision() const { return isFirstDecision_; }
    /// The runner is so far from his base that an infielder may take his time.
    bool hasTimeToSpare() const { return !decisionTimer_.expired(); }

    /// The man who covers the base, or the one who backs it up if he is nearer.
    static Fielder& receiverFor(Base base);
    /// The same, and from now on he covers it.
    static Fielder& assignReceiver(Base base);
    static Fielder& relayMan();
    /// The first base at which the n-th runner from the lead can be got, or NoBase.
    static Base baseAheadOfRunner(int n);
    /// For a throw that is off line.
    static void notePossibleError(const Fielder& thrower, const Fielder& receiver);

private:
    struct Rating {
        ThrowPlan plan;
        int score = 0;
        int margin = 0; ///< The ticks by which the ball beats the runner.
    };

    bool planBestOut(const Fielder& holder);
    bool planThrowAhead(const Fielder& holder);
    bool planHoldingRunner(const Fielder& holder);
    bool planDoublePlay(const Fielder& holder);
    static Base doublePlayPivot(const Fielder& holder);
    static Rating rateBase(const Fielder& holder, Base base);
    static Rating rateRunnerOffBase(Base base);
    void takeBases(Fielder& holder);

    ThrowPlan plan_;
    bool isFirstDecision_ = true;
    TickTimer decisionTimer_;
};

} // namespace ballpark

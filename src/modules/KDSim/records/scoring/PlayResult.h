#pragma once

/// The official scorer's record of the play under way. The players report outs and runs to it as they happen, and when
/// the play has settled it decides what the play was. It rests on each runner's credited base: the furthest that he
/// would have got by himself, without an error or a fielder's choice.

#include "modules/KDSim/records/RecordsObjects.h"

#include <array>
#include <vector>

namespace league {
enum class BattingCode : std::uint16_t;
}

namespace ballpark {

class PlayField;

class PlayResult {
public:
    /// Once the runners have their places. A strikeout, a walk or a hit batsman is recorded at once. The field must
    /// last until the play has been scored.
    void begin(PlayField& field);
    /// For a ball in play: credits each runner with the bases at which he would not likely be thrown out.
    void creditByTiming();
    /// For a walk or a hit batsman.
    void creditForcedAdvances();
    /// An error at that base has let him on.
    void limitCredit(RunnerSlot runner, Base base);
    bool isCredited(RunnerSlot runner, Base base) const { return credited_[runner] >= base; }

    void recordRun(RunnerSlot runner);
    /// False when the side was out already.
    bool putout(FielderSlot fielder, RunnerSlot runner, bool isForce);
    void flyOut(FielderSlot fielder);
    /// A force out.
    void tagOut(FielderSlot fielder, RunnerSlot runner);
    /// A runner who is tagged, or caught off his base after a fly.
    void doubledOff(FielderSlot fielder, RunnerSlot runner);
    /// The batter is out by rule, and the putout goes to the man nearest the ball.
    void batterOutNearest();
    void strikeout();
    /// The strikeout is his and the pitcher's, but the catcher has not held the ball, and the batter may run for first.
    void uncaughtThirdStrike();

    /// When the play has settled. Also puts the runners into the situation for the next.
    void scorePlay();

    bool isPickoff() const { return isPickoff_; }
    bool isStrikeout() const { return isStrikeout_; }
    bool batterHitByPitch() const { return batterHitByPitch_; }
    /// There has been a force out.
    bool isOneOut() const { return forceOuts_ > 0; }
    int runnerId(RunnerSlot runner) const;
    bool isForced(RunnerSlot runner) const;

private:
    static constexpr RunnerSlot SlotsInPlay[] = {BatterSlot, FromFirstSlot, FromSecondSlot, FromThirdSlot};

    void atBat();
    void walk();
    void recordRunnerOut(int id);
    void cancelRunsOnThirdOut();
    bool hasScored(RunnerSlot runner) const;
    int creditedRuns() const;
    bool isBattedIn(RunnerSlot slot) const;
    bool isMuffOfThirdOut() const;
    bool isFairAndLoose() const;
    bool isSafeHit() const;

    void creditBatterBase();
    bool batterReachedOnMuff() const;
    void tallyRunners();
    void tallyAdvances(RunnerSlot slot);
    Base stolenBase(RunnerSlot slot) const;
    bool countsAsEarned(RunnerSlot slot, Base base) const;
    void creditRbis();
    void scoreByExitCode();
    void scoreBattedBall();
    void chargeTurn(bool isSacrifice, league::BattingCode sacrifice);
    void scoreHit();
    void creditStolenBases();
    void scoreLoosePitch();

    PlayField* field_ = nullptr;
    std::array<Base, RunnerSlotCount> credited_{};
    std::vector<RunnerSlot> runs_;
    int forceOuts_ = 0;
    int outsBefore_ = 0;
    bool forcedRunnerTaggedAfterForce_ = false;
    bool runnerAdvanced_ = false;
    bool beganWithRunnersOn_ = false;
    bool runnerPutOut_ = false;
    bool batterHitByPitch_ = false;
    bool isPickoff_ = false;
    bool isStrikeout_ = false;
};

} // namespace ballpark

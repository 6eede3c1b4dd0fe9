#pragma once

/// The side at bat during live play. It starts each runner's play, carries out a person's commands, settles the bases
/// when the ball goes dead, and answers what the defence asks: who is forced where, and whom to play on.

#include "engine/Math/Vec.h"
#include "modules/KDSim/liveplay/LivePlayObjects.h"
#include "modules/KDSim/liveplay/fielding/LogicRows.h"
#include "modules/KDSim/state/Controllable.h"

#include <memory>

namespace engine {
class MemBuf;
}

namespace ballpark {

class ActorList;
class Runner;

class RunnerTeam : public Controllable {
public:
    RunnerTeam();
    ~RunnerTeam() override;

    /// Once a game.
    void createRunners();
    /// Takes the devices and the control level from the settings again.
    void resetControl();
    void startPlay();
    void update() override;
    void tick();

    // How the runners take the start of a play.
    void startBallInPlay();
    /// After the defence has reacted.
    void reactAfterContact();
    void startWalk(bool isHitBatter, bool isBatterDown);
    void startStrikeout();
    void startPickoffOrSteal(bool isDoubleSteal);
    void startWildPitch();
    void allGoBack();

    void startTagUp();
    /// A throw that goes out of play is paid for from the bases held now.
    void noteThrowBases();
    /// Puts those who are still on their way to an awarded base on it, and leaves one man to a base.
    void completeAwards();
    /// The runner who last left the base returns to it, and pushes back anybody behind him.
    void sendBack(Base base);

    /// A person names the base that a runner is to make for.
    void commandAdvance(Base base) { command_ = {Command::Advance, base}; }
    void commandRetreat(Base base) { command_ = {Command::Retreat, base}; }
    ControlLevel runningControl() const;
    bool isComputerRunning() const { return runningControl() == ControlLevel::Computer; }
    bool isAdvancedRunning() const { return runningControl() == ControlLevel::Advanced; }
    bool isHumanRunning() const { return isHumanRunning_; }

    Runner& runner(RunnerSlot slot) const { return *runners_[slot]; }
    Runner& batter() const { return runner(BatterSlot); }
    /// For the cameras: counted from the lead, among those who can be seen. There is always somebody.
    Runner& nthRunner(int n) const;

    // These see only the runners who are still in the play, and give null for nobody.
    /// Counted from the lead runner.
    Runner* nthActive(int n) const;
    /// By the last base touched, which two runners share while one of them is moving on.
    Runner* leadingRunnerAt(Base base) const;
    Runner* trailingRunnerAt(Base base) const;
    /// The runner who is out if the ball gets to that base before he does.
    Runner* forcedRunner(Base base) const;
    /// The runner who is making for that base, from either side.
    Runner* runnerToPlayAt(Base base) const;
    Runner* leadRunning() const;
    Runner* nearestRunner(Vec2 point) const;
    RunnerState occupiedBases() const;
    bool anyAdvancing() const;
    bool anyOtherRunning(const Runner* except = nullptr) const;
    bool anyBasesToGo() const;

    void pushDrawables(ActorList& actors) const;

    /// For a replay: 130 bytes of each frame, and 180 of names and numbers.
    bool saveFrames(MemBuf& stream) const;
    bool loadFrames(MemBuf& stream);
    bool savePlayers(MemBuf& stream) const;
    bool loadPlayers(MemBuf& stream);

private:
    struct Command {
        enum Kind { None, Advance, Retreat };

        Kind kind = None;
        Base base = NoBase;
    };
    enum class AwardFrom { Pitch, Throw };

    template <class Test>
    Runner* firstFromLead(Test test) const;
    template <class Action>
    void forEachFromLead(Action action) const;

    void startWithBatterRunning();
    void startWithoutBatter();
    void handleCommands();
    Runner* runnerCommanded() const;
    void applyDeadBallRules();
    void awardForOverthrow();
    void awardBases(int count, AwardFrom from);
    void settleSharedBases();

    std::array<std::unique_ptr<Runner>, RunnerSlotCount> runners_;
    Command command_;
    bool isHumanRunning_ = false;
};

} // namespace ballpark

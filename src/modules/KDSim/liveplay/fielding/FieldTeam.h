#pragma once

/// The side in the field during live play. It gives each fielder his job when the play starts, keeps choosing who goes
/// for the ball, passes a person's commands to the fielder he controls, and knows when the defence is done.

#include "engine/Math/Vec.h"
#include "engine/Utility/time/TickTimer.h"
#include "modules/KDSim/liveplay/LivePlayObjects.h"
#include "modules/KDSim/liveplay/fielding/ActionCode.h"
#include "modules/KDSim/liveplay/fielding/LogicTable.h"
#include "modules/KDSim/state/Controllable.h"

#include <memory>
#include <optional>

namespace engine {
class MemBuf;
}

namespace ballpark {

class ActorList;
class Catcher;
class Fielder;

/// The tuning values that go by a fielder's position.
struct PositionTuning {
    int catchChanceAdjust = 0;
    int goodThrowChance = 0;
    int delayBase = 0;
    int delaySkillPercent = 0;
};

/// What the person in the field has asked for.
struct FieldingCommand {
    enum Kind { None, Move, Jump, Dive, Switch, Throw };

    Kind kind = None;
    BinAngle direction = 0; ///< 0 is up, and a quarter turn left.
    Base base = NoBase;     ///< NoBase leaves the choice to the fielder.
};

/// A replay stores nobody as one past the last fielder.
constexpr std::int32_t storedSlot(FielderSlot slot)
{
    return slot == NoFielder ? FielderCount : slot;
}

constexpr FielderSlot slotFromStored(std::int32_t stored)
{
    return stored >= 0 && stored < FielderCount ? static_cast<FielderSlot>(stored) : NoFielder;
}

class FieldTeam : public Controllable {
public:
    FieldTeam();
    ~FieldTeam() override;

    /// Once a game.
    void createFielders();
    void loadTuning();
    const PositionTuning& tuning(FielderSlot slot) const { return tuning_[slot]; }

    void startPlay();
    void tick();
    void update() override { readInput(); }
    void readInput();
    bool isPlayOver() const;
    /// Sends everybody back to his job, or to his place if there is nothing left to do.
    void settleActions();
    void allToDugout();
    void pullInsideWalls();

    // How the defence takes the start of a play.
    void reactBattedBall();
    void reactStrikeout();
    void reactWalk(bool isHitBatter, bool isIntentional);
    void reactPickoff();
    void reactWildPitch();
    void reactSteal();
    void reactBattingPractice();

    Fielder& fielder(FielderSlot slot) const { return *fielders_[slot]; }
    Fielder& pitcher() const { return fielder(SlotP); }
    Catcher& catcher() const;
    Fielder& rightFielder() const { return fielder(SlotRF); }
    Fielder& centerFielder() const { return fielder(SlotCF); }
    Fielder& leftFielder() const { return fielder(SlotLF); }
    /// Null when there is none.
    Fielder* fielderWithLogic(LogicCode logic) const;
    Fielder* fielderWithAction(ActionCode action) const;
    Fielder& nearestFielder(Vec2 point, const Fielder* excluded = nullptr) const;

    /// The fielder may get to the batted ball before it lands; he has time to spare.
    bool couldBeCaught() const { return play_.couldBeCaught; }
    bool shouldBeCaught() const { return play_.shouldBeCaught; }
    /// It could be caught, and is still in the air.
    bool isCatchableFly() const;
    bool isInfieldFly() const { return play_.isInfieldFly; }
    bool isGrounderOrBunt() const { return play_.isGrounderOrBunt; }
    bool isGrounderToLeftSide() const { return play_.isGrounderToLeftSide; }
    /// The man who fields a fly ball stands waiting under it.
    bool isCamped() const { return play_.isCamped; }
    void noteCamped() { play_.isCamped = true; }

    /// True if another fielder now goes for the ball.
    bool updateChaser(bool rechooseNow);
    /// How long the defence needs to get the ball there.
    int ticksToBase(Base base) const;
    /// Somebody else takes the base that this fielder must leave.
    void handOverCover(Fielder& leaving);

    // A person's control.
    void setDevices();
    bool isHumanFielding() const { return controlLevel() != ControlLevel::Computer; }
    bool isComputerFielding() const { return !isHumanFielding(); }
    void clearCommand() { command_.kind = FieldingCommand::None; }
    void commandMove(int direction) { command_ = {FieldingCommand::Move, wrap16(direction)}; }
    void commandDive(int direction) { command_ = {FieldingCommand::Dive, wrap16(direction)}; }
    void commandJump() { command_ = {FieldingCommand::Jump}; }
    void commandSwitch() { command_ = {FieldingCommand::Switch}; }
    /// While his side holds the ball, the throw stands until the selected man can make it, though the keys are let go
    /// while he is still gathering the ball.
    void commandThrow(Base base);

    Fielder* selectedFielder() const { return selected_ == NoFielder ? nullptr : &fielder(selected_); }
    void selectFielder(FielderSlot slot);
    void clearSelection() { selectFielder(NoFielder); }
    void selectHolder();
    void selectAfterRelease();
    /// Each has its own control menu.
    bool isAwaitingSelection() const { return selectionMode_ == SelectionMode::Awaiting; }
    bool isSelectedChasing() const { return selectionMode_ == SelectionMode::Chasing; }
    bool isSelectedHolding() const { return selectionMode_ == SelectionMode::Holding; }

    void pushDrawables(ActorList& actors) const;
    void drawSelectedMarker() const;

    /// For a replay: 166 bytes of each frame, and 324 of names and numbers.
    bool saveFrame(MemBuf& stream) const;
    bool loadFrame(MemBuf& stream);
    bool savePlayers(MemBuf& stream) const;
    bool loadPlayers(MemBuf& stream);

private:
    enum class SelectionMode { Computer, Awaiting, Chasing, Holding };

    struct PlayFacts {
        bool couldBeCaught = false;
        bool shouldBeCaught = false;
        bool isInfieldFly = false;
        bool isGrounderOrBunt = false;
        bool isGrounderToLeftSide = false;
        bool isCamped = false;
        bool isPitcherRecovering = true; ///< From his follow-through.
    };

    using ReachTicks = std::array<int, FielderCount>;

    const LogicRow& logicRowFor(const LogicCase& play) const;
    void applyLogicRow(const LogicRow& row);
    void takeJobsFor(SpecialPlay play);
    void allGetReady();
    BallKind classifyBall(const Fielder& fielding) const;
    Fielder& coverForPitcher() const;
    void callOffChasers(const Fielder& fielding, const ReachTicks& reachTicks);
    void callOffUnderHighBall(const Fielder& fielding, const ReachTicks& reachTicks);
    void callOffSlowestOutfielder(const ReachTicks& reachTicks);
    void startWithHolder(Fielder& holder);
    void startWithLooseBall();
    void startSetThrow(Fielder& thrower, Base base);

    Fielder& chooseChaser(ReachTicks& reachTicks);
    Fielder& rechooseChaser() const;
    bool passSelectedChase(Fielder& selected);

    ControlLevel controlLevel() const;
    void chooseSelected();
    Fielder* fielderAskedFor();

    std::array<std::unique_ptr<Fielder>, FielderCount> fielders_;
    std::array<PositionTuning, FielderCount> tuning_{};
    LogicTable logicTable_;
    PlayFacts play_;
    TickTimer pitcherRecovery_;
    int ticksToRechoice_ = -1; ///< Negative for never.

    FielderSlot selected_ = NoFielder;
    SelectionMode selectionMode_ = SelectionMode::Computer;
    FieldingCommand command_;
    std::optional<Base> askedThrow_;
    int selectedChaseCalls_ = 0;
};

} // namespace ballpark

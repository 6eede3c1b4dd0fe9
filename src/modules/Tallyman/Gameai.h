#pragma once

/// The official scorer's view of the pitchers: who is on the mound, who is of record, and in the end who gets the win,
/// the loss, the save and the holds.

#include "modules/Tallyman/GameContext.h"

namespace tallyman {

/// For a reliever of that side who comes in after so many of the game's outs.
bool IsSaveOpportunity(int side, int lead, int outs, int runnersOn);

class PitcherDecisions {
public:
    /// The starters are the first pitchers of the game's box score.
    explicit PitcherDecisions(GameContext& game);

    /// Of both sides together.
    int outs() const { return outs_; }

    void pitchThrown(int side, PlayerId pitcher);
    void batterFaced(int side) { ++staffs_[side].stint.battersFaced; }
    void outRecorded(int side);
    /// The game writes a play's runs with the batter's first and the lead runner's last: they are taken when the play's
    /// runs have all been written, in the order in which they crossed the plate.
    void runAllowed(int side, PlayerId pitcher) { playsRuns_.push_back({side, pitcher}); }
    /// After the last run of a play, before whatever comes next.
    void settleRuns();
    /// One who is changed again before he throws a pitch never came in: a double switch passes through a new fielder
    /// on the mound, and a manager may think again.
    void relieve(int side, PlayerId pitcher, int runnersOn);

    /// After the last out: enters the decisions in the pitchers' lines. The runs and innings of the result are left 0.
    DecisionRecord decide();

private:
    struct Reliever {
        enum class Lead { NoneToSave, Kept, Lost };

        PlayerId id = league::NoPlayer;
        Lead lead = Lead::NoneToSave;
        bool hasSaveOpportunity = false; ///< At his latest entry.
        bool isInSaveSituation = false;  ///< The same, but for the early innings, where any lead is an opportunity.
    };

    struct Staff {
        PlayerId starter = league::NoPlayer;
        PlayerId current = league::NoPlayer;
        PlayerId ofRecord = league::NoPlayer;
        std::vector<Reliever> relievers;
        PitcherStint stint;
        int runsAllowed = 0;
    };

    int leadOf(int side) const { return staffs_[opponentOf(side)].runsAllowed - staffs_[side].runsAllowed; }
    league::PitchingTotals totalsOf(int side, PlayerId pitcher) const;
    void award(int side, PlayerId pitcher, league::Counter league::PitchingTotals::*inTotals,
               league::Counter league::PitchingSplit::*inSplit = nullptr);

    struct RunAllowed {
        int side = 0;
        PlayerId pitcher = league::NoPlayer;
    };

    /// How a side's staff stood before a reliever came in who has not pitched yet.
    struct BeforeEntry {
        Staff staff;
        std::size_t pitchersUsed = 0;
        std::size_t noOutStints = 0;
        PlayerId pitcher = league::NoPlayer;
        bool hadSaveOpportunity = false;
    };

    void withdrawUnpitched(int side);
    void takeRun(const RunAllowed& run);
    void closeStint(int side);
    PlayerId winningPitcher(int side) const;
    PlayerId mostEffectiveReliever(int side) const;
    void awardStarter(int side);
    /// Returns who gets the save.
    PlayerId awardRelievers(int side, PlayerId decided);

    GameContext& game_;
    std::array<Staff, 2> staffs_;
    std::vector<RunAllowed> playsRuns_;
    std::array<std::optional<BeforeEntry>, 2> unpitched_;
    int outs_ = 0;
};

} // namespace tallyman

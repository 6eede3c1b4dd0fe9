#pragma once

/// Follows each runner of the half-inning, to charge his run to the pitcher who let him on and to decide whether it was
/// earned. A man who scores with the help of bases that he did not earn leaves an open run, which becomes earned once
/// the batters after him would have brought him round anyway. Nothing is kept in batting practice.

#include "engine/Math/Flags16.h"
#include "modules/KDSim/records/RecordsObjects.h"

#include <array>
#include <optional>

namespace engine {
class MemBuf;
class Transfer;
} // namespace engine

namespace ballpark {

class EarnedRuns {
public:
    /// At the start of every half-inning.
    void reset();
    void beginPlay();
    void endPlay();

    /// A force out, or the batter's before he reached first, takes with it every run of the play should it be the
    /// third out.
    void onPutout(int runnerId, bool isForce, bool isBeforeFirst);
    /// A muff that saved the batter or a forced runner would, as the third out, have taken every run of the play with
    /// it.
    void onError(int runnerId, bool savedBatterOrForce);
    void onErrorWithdrawn();
    void onAdvance(int runnerId, Base base, bool withoutCredit);
    void onRunScored(int runnerId);
    void onSubstitution(Side side, int outgoingId, int incomingId);
    /// Before each pitch is recorded.
    void onPitch();

    bool save(MemBuf& buffer) const;
    bool load(MemBuf& buffer);
    void transfer(Transfer& io);

private:
    struct RunnerRecord {
        enum Flag : unsigned {
            OnBase = 1, ///< Otherwise he has scored, and the run is open.
            Tainted = 2,
            Inherited = 4,
            /// The pitcher who inherits him has not thrown a pitch yet. A double switch passes through a new fielder
            /// on the mound who never throws one.
            NewlyInherited = 8,
        };

        Flags16 flags;
        int id = 0; ///< 0 for a free record.
        int pitcherId = 0;
        Base base = NoBase;
        int basesOwed = 0; ///< Gained without credit.

        bool isOnBase() const { return id != 0 && flags.test(OnBase); }
        bool isOpenRun() const { return id != 0 && !flags.test(OnBase); }
        void transfer(Transfer& io);
    };

    struct PitcherRecord {
        int id = 0;
        int order = 0;
        int runners = 0;
        int errors = 0;

        void transfer(Transfer& io);
    };

    RunnerRecord* findRunner(int id);
    RunnerRecord* findOnBase(int id);
    RunnerRecord* createRunner(int id, Base base);
    void freeRunner(RunnerRecord& runner);
    PitcherRecord* findPitcher(int id);
    PitcherRecord* createPitcher(int id);
    bool wouldHaveEnded(int errors) const;
    void chargeEarnedRun(RunnerRecord& runner);
    void adoptRunners();
    void forceAdvances();
    void passTaintBack(int runnerId);
    void takeCharge(RunnerRecord& batter, int pitcherId);

    static constexpr std::size_t PitcherRecords = 10;

    /// What the error of the play under way changed, to be undone should it not be charged after all.
    struct ErrorMade {
        int runnerId = 0;
        bool wasTainted = false;
        bool madeRecord = false;
        std::array<int, PitcherRecords> pitcherErrors{};
        int errors = 0;
        int chancesBeforeRuns = 0;
    };

    std::array<RunnerRecord, 9> runners_;
    std::array<PitcherRecord, PitcherRecords> pitchers_;
    int errors_ = 0;
    int currentPitcherId_ = 0;
    int pitcherOrder_ = 0;

    // Of the play under way.
    int batterId_ = 0;
    int batterBases_ = 0;
    bool cleanRunnerPutOut_ = false;
    bool batterTakesTaint_ = false; ///< He is safe in place of a tainted runner forced out ahead of him.
    int outsBefore_ = 0;
    int errorsBefore_ = 0;
    /// Its outs and errors that would have taken its runs with them as the third out.
    int chancesBeforeRuns_ = 0;
    /// A runner whom an earlier pitcher left, put out in this play.
    struct LeftRunnerOut {
        int pitcherId = 0;
        bool isForce = false;
    };
    std::optional<LeftRunnerOut> leftRunnerOut_;
    std::optional<ErrorMade> lastError_;
};

} // namespace ballpark

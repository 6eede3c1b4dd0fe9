#include "modules/KDSim/records/scoring/EarnedRuns.h"

#include "engine/Math/Integer.h"
#include "engine/Utility/Reporter.h"
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/records/scoring/Credits.h"
#include "modules/KDSim/records/scoring/HighlightPoints.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/Situation.h"

#include <algorithm>

namespace ballpark {
namespace {

constexpr int MostBasesOwed = 3;

bool isOff()
{
    return gameHost().isBattingPractice();
}

bool awardsFirstBase(BpiExitCode code)
{
    using enum BpiExitCode;
    return code == Walk || code == IntentionalWalk || code == HitByPitchLow || code == HitByPitchHigh;
}

template <class Records>
auto* withId(Records& records, int id)
{
    const auto found = std::ranges::find(records, id, &Records::value_type::id);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

EarnedRuns theEarnedRuns;

void EarnedRuns::reset()
{
    *this = {};
}

EarnedRuns::RunnerRecord* EarnedRuns::findRunner(int id)
{
    return id == 0 ? nullptr : withId(runners_, id);
}

EarnedRuns::RunnerRecord* EarnedRuns::findOnBase(int id)
{
    RunnerRecord* runner = findRunner(id);
    return runner && runner->isOnBase() ? runner : nullptr;
}

EarnedRuns::PitcherRecord* EarnedRuns::findPitcher(int id)
{
    return id == 0 ? nullptr : withId(pitchers_, id);
}

EarnedRuns::RunnerRecord* EarnedRuns::createRunner(int id, Base base)
{
    // The side has batted round, and the run that he left open stays unearned.
    if (RunnerRecord* open = findRunner(id))
        freeRunner(*open);

    RunnerRecord* runner = withId(runners_, 0);
    if (!runner) {
        AssertionFailed("No record left for a runner.");
        return nullptr;
    }
    *runner = {Flags16(RunnerRecord::OnBase), id, fielderId(SlotP), base};

    PitcherRecord* pitcher = findPitcher(runner->pitcherId);
    if (!pitcher)
        pitcher = createPitcher(runner->pitcherId);
    if (pitcher)
        ++pitcher->runners;
    return runner;
}

void EarnedRuns::freeRunner(RunnerRecord& runner)
{
    PitcherRecord* pitcher = findPitcher(runner.pitcherId);
    if (pitcher && pitcher->runners > 0)
        --pitcher->runners;
    else
        AssertionFailed("A runner whom no pitcher put on.");
    runner = {};
}

EarnedRuns::PitcherRecord* EarnedRuns::createPitcher(int id)
{
    // One who comes back to the mound from another position takes up his own record again.
    PitcherRecord* pitcher = findPitcher(id);
    if (!pitcher) {
        const auto spare = std::ranges::find_if(pitchers_, [&](const PitcherRecord& record) {
            return record.id == 0 || (record.id != currentPitcherId_ && record.runners == 0);
        });
        if (spare == pitchers_.end()) {
            AssertionFailed("No record left for a pitcher.");
            return nullptr;
        }
        pitcher = &*spare;
        *pitcher = {id};
    }
    pitcher->order = ++pitcherOrder_;
    currentPitcherId_ = id;
    return pitcher;
}

void EarnedRuns::beginPlay()
{
    if (isOff())
        return;
    batterId_ = theSituation.ids.runners[BatterSlot];
    batterBases_ = 0;
    cleanRunnerPutOut_ = false;
    batterTakesTaint_ = false;
    outsBefore_ = theScoreboard.outs();
    errorsBefore_ = errors_;
    chancesBeforeRuns_ = 0;
    leftRunnerOut_.reset();
    lastError_.reset();
    adoptRunners();
    if (awardsFirstBase(theSituation.exitCode))
        forceAdvances();
}

/// The play set-up editor puts men on base who never batted.
void EarnedRuns::adoptRunners()
{
    for (const Base base : {FirstBase, SecondBase, ThirdBase}) {
        const int id = theSituation.ids.runners[runnerSlotOn(base)];
        if (id != 0 && !findOnBase(id))
            createRunner(id, base);
    }
}

/// A walk forces on those who, but for the bases that they owe, would be standing in its way.
void EarnedRuns::forceAdvances()
{
    for (const Base base : {FirstBase, SecondBase, ThirdBase}) {
        bool someoneWasForced = false;
        for (RunnerRecord& runner : runners_) {
            if (runner.id == 0 || runner.basesOwed == 0 || runner.base - runner.basesOwed != base)
                continue;
            someoneWasForced = true;
            if (--runner.basesOwed == 0 && runner.isOpenRun())
                chargeEarnedRun(runner);
        }
        if (!someoneWasForced)
            return;
    }
}

void EarnedRuns::endPlay()
{
    if (isOff())
        return;
    RunnerRecord* batter = findOnBase(batterId_);
    if (batter && batterTakesTaint_)
        batter->flags.set(RunnerRecord::Tainted);
    if (batterBases_ > 0) {
        for (RunnerRecord& runner : runners_) {
            if (!runner.isOpenRun())
                continue;
            runner.basesOwed = ClampInt(runner.basesOwed - batterBases_, 0, MostBasesOwed);
            if (runner.basesOwed == 0)
                chargeEarnedRun(runner);
        }
    } else if (batter) {
        // Where a muff let him on, he only takes the place of a runner who had earned it.
        if (!cleanRunnerPutOut_)
            batter->flags.set(RunnerRecord::Tainted);
        batter->basesOwed = 0;
    }
    // Safe on a force of the runner ahead, or where the tag of a runner, not a hit, let him on.
    if (batter && leftRunnerOut_ && (leftRunnerOut_->isForce || batterBases_ == 0))
        takeCharge(*batter, leftRunnerOut_->pitcherId);
}

/// One who reaches on a fielder's choice that puts out a runner left by an earlier pitcher is that pitcher's charge in
/// his place, and the reliever's inherited runner.
void EarnedRuns::takeCharge(RunnerRecord& batter, int pitcherId)
{
    PitcherRecord* from = findPitcher(batter.pitcherId);
    PitcherRecord* to = findPitcher(pitcherId);
    if (!from || !to || from == to)
        return;
    --from->runners;
    ++to->runners;
    batter.pitcherId = pitcherId;
    batter.flags.set(RunnerRecord::Inherited);
}

void EarnedRuns::onPutout(int runnerId, bool isForce, bool isBeforeFirst)
{
    if (isOff())
        return;
    chancesBeforeRuns_ += isForce || isBeforeFirst;
    RunnerRecord* runner = findOnBase(runnerId);
    if (!runner) {
        if (runnerId != batterId_)
            AssertionFailed("A runner put out who was not on base.");
        return;
    }
    if (!runner->flags.test(RunnerRecord::Tainted))
        cleanRunnerPutOut_ = true;
    else if (isForce)
        passTaintBack(runnerId);
    if (runner->pitcherId != currentPitcherId_ && !leftRunnerOut_)
        leftRunnerOut_ = {runner->pitcherId, isForce};
    freeRunner(*runner);
}

void EarnedRuns::passTaintBack(int runnerId)
{
    const auto& ids = theSituation.ids.runners;
    for (int slot = FromFirstSlot; slot <= FromThirdSlot; ++slot) {
        if (ids[slot] != runnerId)
            continue;
        if (RunnerRecord* behind = findOnBase(ids[slot - 1]))
            behind->flags.set(RunnerRecord::Tainted);
        // The batter is not on base until the play is scored.
        batterTakesTaint_ = batterTakesTaint_ || ids[slot - 1] == batterId_;
    }
}

void EarnedRuns::onError(int runnerId, bool savedBatterOrForce)
{
    if (isOff())
        return;
    RunnerRecord* runner = findOnBase(runnerId);
    ErrorMade made{.runnerId = runnerId, .wasTainted = runner && runner->flags.test(RunnerRecord::Tainted)};
    // A runner who has been put out while the throw was in the air gains nothing by it.
    if (!runner && runnerId == batterId_) {
        runner = createRunner(runnerId, NoBase);
        made.madeRecord = runner != nullptr;
    }
    if (runner)
        runner->flags.set(RunnerRecord::Tainted);

    std::ranges::transform(pitchers_, made.pitcherErrors.begin(), &PitcherRecord::errors);
    made.errors = errors_;
    made.chancesBeforeRuns = chancesBeforeRuns_;
    lastError_ = made;
    chancesBeforeRuns_ += savedBatterOrForce;
    // It counts for every pitcher of the half-inning so far. One who comes in later has no benefit of it.
    for (PitcherRecord& pitcher : pitchers_) {
        if (pitcher.id != 0)
            ++pitcher.errors;
    }
    ++errors_;
}

/// An out made after the error has made up for it, and it is not charged: the runner was not helped after all.
void EarnedRuns::onErrorWithdrawn()
{
    if (isOff() || !lastError_)
        return;
    for (std::size_t i = 0; i < pitchers_.size(); ++i)
        pitchers_[i].errors = lastError_->pitcherErrors[i];
    errors_ = lastError_->errors;
    chancesBeforeRuns_ = lastError_->chancesBeforeRuns;
    if (RunnerRecord* runner = findOnBase(lastError_->runnerId)) {
        if (lastError_->madeRecord)
            freeRunner(*runner);
        else if (!lastError_->wasTainted)
            runner->flags.clear(RunnerRecord::Tainted);
    }
    lastError_.reset();
}

void EarnedRuns::onAdvance(int runnerId, Base base, bool withoutCredit)
{
    if (isOff())
        return;
    RunnerRecord* runner = findOnBase(runnerId);
    if (!runner)
        runner = createRunner(runnerId, base);
    if (!runner)
        return;

    runner->base = base;
    if (withoutCredit)
        ++runner->basesOwed;
    else if (runnerId == batterId_)
        ++batterBases_;
}

void EarnedRuns::onRunScored(int runnerId)
{
    if (isOff())
        return;
    RunnerRecord* runner = findOnBase(runnerId);
    if (!runner || runner->base != HomePlate) {
        AssertionFailed("A run scored by a man who was not at the plate.");
        return;
    }

    const Side batting = theScoreboard.battingTeam();
    const Side fielding = theScoreboard.fieldingTeam();
    theScoreboard.addRun();
    theEventLog.addPitching(fielding, runner->pitcherId, PitchingCode::Run);
    theEventLog.addBatting(batting, runnerId, BattingCode::Run);
    theEventLog.addTeam(batting, TeamCode::Run);
    fieldingRoster().addPitchingStat(runner->pitcherId, &PitchingLine::runs);
    battingRoster().addBattingStat(runnerId, &BattingLine::runs);
    gameHost().addHighlightPoints(excitement::Run);
    if (runner->flags.test(RunnerRecord::Inherited) && runner->pitcherId != currentPitcherId_)
        theEventLog.addPitching(fielding, currentPitcherId_, PitchingCode::InheritedRunnerScored);

    if (runner->flags.test(RunnerRecord::Tainted))
        freeRunner(*runner);
    else if (runner->basesOwed > 0)
        runner->flags.clear(RunnerRecord::OnBase);
    else
        chargeEarnedRun(*runner);
}

/// Each error should have been an out. Once the outs and the errors reach three, the side would have been retired
/// without them, and no later run is earned. A run of the play that makes them three beat the third out, unless it was
/// a force or the batter's: the errors of the play that count against the pitcher are all in `errors`.
bool EarnedRuns::wouldHaveEnded(int errors) const
{
    const int errorsBefore = errors - (errors_ - errorsBefore_);
    return outsBefore_ + errorsBefore + chancesBeforeRuns_ >= OutsPerHalf;
}

void EarnedRuns::chargeEarnedRun(RunnerRecord& runner)
{
    const PitcherRecord* pitcher = findPitcher(runner.pitcherId);
    if (pitcher && !wouldHaveEnded(pitcher->errors)) {
        const Side fielding = theScoreboard.fieldingTeam();
        theEventLog.addPitching(fielding, pitcher->id, PitchingCode::EarnedRun);
        fieldingRoster().pitchScore(PitchScore::EarnedRun);
        fieldingRoster().addPitchingStat(pitcher->id, &PitchingLine::earnedRuns);
        if (!wouldHaveEnded(errors_))
            theEventLog.addTeam(fielding, TeamCode::EarnedRun);
    }
    freeRunner(runner);
}

void EarnedRuns::onSubstitution(Side side, int outgoingId, int incomingId)
{
    if (isOff())
        return;
    if (side == theScoreboard.battingTeam()) {
        if (RunnerRecord* runner = findRunner(outgoingId))
            runner->id = incomingId;
    } else if (outgoingId == currentPitcherId_) {
        createPitcher(incomingId);
        for (RunnerRecord& runner : runners_) {
            if (runner.isOnBase() && runner.base != NoBase && runner.pitcherId != incomingId)
                runner.flags.set(RunnerRecord::Inherited | RunnerRecord::NewlyInherited);
        }
    }
}

/// The runners that he found on base are his inherited runners once he pitches to them.
void EarnedRuns::onPitch()
{
    if (isOff())
        return;
    for (RunnerRecord& runner : runners_) {
        if (runner.isOnBase() && runner.flags.test(RunnerRecord::NewlyInherited)) {
            runner.flags.clear(RunnerRecord::NewlyInherited);
            theEventLog.addPitching(theScoreboard.fieldingTeam(), currentPitcherId_, PitchingCode::InheritedRunner);
        }
    }
}

void EarnedRuns::RunnerRecord::transfer(Transfer& io)
{
    io(flags).as<std::int16_t>(id, pitcherId).within(base, NoBase, HomePlate).as<std::int16_t>(basesOwed);
}

void EarnedRuns::PitcherRecord::transfer(Transfer& io)
{
    io.as<std::int16_t>(id, order, runners, errors);
}

void EarnedRuns::transfer(Transfer& io)
{
    io(runners_, pitchers_).as<std::int16_t>(errors_, currentPitcherId_, pitcherOrder_);
}

bool EarnedRuns::save(MemBuf& buffer) const
{
    return buffer.put(*this);
}

bool EarnedRuns::load(MemBuf& buffer)
{
    return buffer.get(*this);
}

} // namespace ballpark

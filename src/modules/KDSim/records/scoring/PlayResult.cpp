/// What is recorded while the play runs. OfficialScorer.cpp has what is decided when it is over.

#include "modules/KDSim/records/scoring/PlayResult.h"

#include "engine/Utility/Reporter.h"
#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/records/scoring/AssistTracker.h"
#include "modules/KDSim/records/scoring/Credits.h"
#include "modules/KDSim/records/scoring/EarnedRuns.h"
#include "modules/KDSim/records/scoring/ErrorCharge.h"
#include "modules/KDSim/records/scoring/HighlightPoints.h"
#include "modules/KDSim/records/scoring/PlayField.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/PlayBalance.h"
#include "modules/KDSim/state/Situation.h"

#include <algorithm>

namespace ballpark {
namespace {

} // namespace

PlayResult thePlayResult;

// Starts a clean record, so nothing from the last play carries over, and settles at once the
// outcomes that need no ball in play.
void PlayResult::begin(PlayField& field)
{
    *this = {};
    // Set after the reset, which nulls it; the handlers in the switch find the batter's id through
    // it.
    field_ = &field;
    credited_ = {NoBase, NoBase, FirstBase, SecondBase, ThirdBase};
    beganWithRunnersOn_ = theSituation.runnersOn() > 0;
    // Read before the switch, since a strikeout there adds an out straight away.
    outsBefore_ = theScoreboard.outs();
    theAssistTracker.reset();
    theErrorCharge.reset();
    theEarnedRuns.beginPlay();

    using enum BpiExitCode;
    switch (theSituation.exitCode) {
    case Strikeout: strikeout(); break;
    case Walk: walk(); break;
    case IntentionalWalk:
        // An intentional walk counts in the ordinary walk totals too, and is then logged under its
        // own code.
        walk();
        recordBatting(runnerId(BatterSlot), BattingCode::IntentionalWalk);
        break;
    case HitByPitchLow:
    case HitByPitchHigh:
        recordBatting(runnerId(BatterSlot), BattingCode::HitByPitch);
        batterHitByPitch_ = true;
        break;
    case Pickoff: isPickoff_ = true; break;
    case None:
    case Swing:
    case Bunt:
    case PassedBall:
    case WildPitch:
    case Steal:
    case DoubleSteal: break;
    default: AssertionFailed("unknown bpi exit code");
    }
}

int PlayResult::runnerId(RunnerSlot runner) const
{
    return field_->runner(runner).id;
}

bool PlayResult::isForced(RunnerSlot runner) const
{
    return field_->runner(runner).isForced;
}

// Races each active runner against the ball, base by base, and stops his credit at the last base
// before one where the ball would beat him by at least likelyOutFrames. If that were 10, a man on
// first with legs of 60 ticks, and the ball at second in 55 and at third in 100, would be credited
// with second: he is 5 late there, but 120 - 100 = 20 late at third.
void PlayResult::creditByTiming()
{
    std::array<int, BaseCount> ballTicks{};
    for (Base base = FirstBase; base <= HomePlate; base = nextBase(base))
        ballTicks[base] = field_->ticksToGetBallTo(base);

    for (const RunnerSlot slot : SlotsInPlay) {
        const RunnerView runner = field_->runner(slot);
        if (!runner.isActive)
            continue;
        Base& credited = credited_[slot];
        int ticks = 0;
        // The loop writes through the reference, so a break leaves the credit at the base before
        // the lost race, and running out leaves it at home.
        for (credited = runner.base; credited < HomePlate; credited = nextBase(credited)) {
            ticks += field_->ticksToRunLeg(slot, nextBase(credited));
            if (ticks - ballTicks[nextBase(credited)] >= PlayBalance::value(Tune::likelyOutFrames))
                break;
        }
    }
}

// One base at most, and just for those who are forced; the others keep the credit that they had.
void PlayResult::creditForcedAdvances()
{
    for (const RunnerSlot slot : SlotsInPlay) {
        const RunnerView runner = field_->runner(slot);
        if (runner.isActive && field_->isForcedTo(slot, nextBase(runner.base)))
            credited_[slot] = nextBase(runner.base);
    }
}

// Can lower a credit but never raise it. After an error at second, a man still on first is held to
// first, while one who has already reached second may keep second.
void PlayResult::limitCredit(RunnerSlot runner, Base base)
{
    const Base limit = field_->runner(runner).base < base ? previousBase(base) : base;
    credited_[runner] = std::min(credited_[runner], limit);
}

bool PlayResult::hasScored(RunnerSlot runner) const
{
    return std::ranges::find(runs_, runner) != runs_.end();
}

void PlayResult::recordRun(RunnerSlot runner)
{
    // The same man may be reported twice, and a run after the third out does not count; both are
    // dropped.
    if (theScoreboard.isSideOut() || hasScored(runner))
        return;
    runs_.push_back(runner);
    gameHost().crowdReacts(CrowdEvent::RunScores);
}

// The outs in this file all pass through here, so the side-out test keeps a late one from touching
// any statistic. True means that the out was recorded, even if it was the third.
bool PlayResult::putout(FielderSlot fielder, RunnerSlot runner, bool isForce)
{
    if (theScoreboard.isSideOut())
        return false;

    const int id = runnerId(runner);
    recordFielding(fielder, FieldingCode::Putout);
    announcePutout(id, fielder);
    fieldingRoster().addPitchingStat(fielderId(SlotP), &PitchingLine::outs);
    theAssistTracker.putout(fielder);
    gameHost().addHighlightPoints(excitement::Putout);
    // The last argument is true when the batter is out before reaching any base.
    theEarnedRuns.onPutout(id, isForce, runner == BatterSlot && field_->runner(BatterSlot).base == NoBase);

    if (runner == BatterSlot)
        theScoreboard.addOut();
    else
        recordRunnerOut(id);
    // Comes last because the lines above still read the runner from the field.
    field_->retire(runner);
    return true;
}

void PlayResult::recordRunnerOut(int id)
{
    theScoreboard.addRunnerOut();
    runnerPutOut_ = true;
    // On a batted ball the out needs no batting code of its own. Without one, the runner was
    // either picked off or caught stealing.
    if (field_->ball().isBatted)
        return;
    if (isPickoff_) {
        recordBatting(id, BattingCode::PickedOff);
    } else {
        recordBatting(id, BattingCode::CaughtStealing);
        gameHost().addHighlightPoints(excitement::CaughtStealing);
    }
}

/// No run counts when the third out is a force or a caught fly, however early it crossed the plate.
void PlayResult::cancelRunsOnThirdOut()
{
    if (theScoreboard.isSideOut())
        runs_.clear();
}

void PlayResult::flyOut(FielderSlot fielder)
{
    field_->playCatchSound(fielder);
    // A catch after the side is out must not wipe runs that already counted, so they are cancelled
    // only if this putout was recorded.
    if (putout(fielder, BatterSlot, false))
        cancelRunsOnThirdOut();
}

void PlayResult::tagOut(FielderSlot fielder, RunnerSlot runner)
{
    // A caught fly removes the force, so the out goes to doubledOff(), which leaves the runs
    // alone.
    if (field_->ball().isCaughtOnFly) {
        doubledOff(fielder, runner);
    } else if (!theScoreboard.isSideOut()) {
        // The out makes up for a muff before it, which helped nobody: the man put out is not a runner who got on by it.
        theErrorCharge.clearPending();
        gameHost().addHighlightPoints(excitement::OutOnTheBases);
        field_->signalOutAt(fielder);
        putout(fielder, runner, true);
        ++forceOuts_;
        // Must follow putout(), which adds the out that this test looks for.
        cancelRunsOnThirdOut();
    }
}

void PlayResult::doubledOff(FielderSlot fielder, RunnerSlot runner)
{
    if (theScoreboard.isSideOut())
        return;
    gameHost().addHighlightPoints(excitement::OutOnTheBases);
    field_->signalOutAt(runner);
    // Read before putout() retires him. It marks a runner who had been forced but is put out after
    // a force out earlier in the same play.
    if (isOneOut() && field_->runner(runner).isForced)
        forcedRunnerTaggedAfterForce_ = true;
    putout(fielder, runner, false);
}

void PlayResult::batterOutNearest()
{
    // Does nothing if the batter has left the play already.
    if (field_->runner(BatterSlot).isActive)
        putout(field_->fielderNearestBall(), BatterSlot, false);
}

// Splits the strikeout from the out: the first call does the bookkeeping, the second gives the
// catcher the putout. When the ball is not held, the first is used alone.
void PlayResult::strikeout()
{
    uncaughtThirdStrike();
    putout(SlotC, BatterSlot, false);
}

void PlayResult::uncaughtThirdStrike()
{
    isStrikeout_ = true;
    const int batter = runnerId(BatterSlot);
    // Zero means that the man at bat is charged. With batter 7 and strikeoutBatter 4, the
    // strikeout and the at-bat go to 4.
    const int charged = theSituation.strikeoutBatter != 0 ? theSituation.strikeoutBatter : batter;
    if (charged == batter) {
        recordBatting(batter, BattingCode::Strikeout);
        atBat();
    } else {
        recordPitching(PitchingCode::Strikeout);
        // Written out by id because atBat() works on whoever is in the batter's slot.
        theEventLog.addBatting(theScoreboard.battingTeam(), charged, BattingCode::Strikeout);
        theEventLog.addBatting(theScoreboard.battingTeam(), charged, BattingCode::AtBat);
        battingRoster().addBattingStat(charged, &BattingLine::atBats);
    }
    battingRoster().addBattingStat(charged, &BattingLine::strikeouts);
    fieldingRoster().addPitchingStat(fielderId(SlotP), &PitchingLine::strikeouts);
}

void PlayResult::atBat()
{
    recordBatting(runnerId(BatterSlot), BattingCode::AtBat);
    battingRoster().addBattingStat(runnerId(BatterSlot), &BattingLine::atBats);
    fieldingRoster().addPitchingStat(fielderId(SlotP), &PitchingLine::atBats);
}

// Adds no at-bat, unlike a strikeout.
void PlayResult::walk()
{
    recordBatting(runnerId(BatterSlot), BattingCode::Walk);
    battingRoster().addBattingStat(runnerId(BatterSlot), &BattingLine::walks);
    fieldingRoster().addPitchingStat(fielderId(SlotP), &PitchingLine::walks);
}

} // namespace ballpark

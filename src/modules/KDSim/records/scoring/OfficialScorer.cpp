/// What is decided when a play is over: hits, sacrifices, runs batted in, stolen bases, and who is left on base.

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
#include "modules/KDSim/records/scoring/PlayResult.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"

#include <algorithm>

namespace ballpark {
namespace {

/// By the base that the batter both reached and earned.
constexpr struct {
    BattingCode code;
    std::string_view name;
    int BattingLine::*counter;
    int excitement;
} Hits[BaseCount] = {
    {BattingCode::Single, "Single", nullptr, excitement::Single},
    {BattingCode::Double, "Double", &BattingLine::doubles, excitement::Double},
    {BattingCode::Triple, "Triple", &BattingLine::triples, excitement::Triple},
    {BattingCode::HomeRun, "Home Run", &BattingLine::homeRuns, excitement::HomeRun},
};

bool wasBunt()
{
    return theSituation.exitCode == BpiExitCode::Bunt;
}

} // namespace

void PlayResult::scorePlay()
{
    if (gameHost().isArcadeOnly())
        return;

    const BallView ball = field_->ball();
    if (wasBunt() && ball.isFoul && theScoreboard.strikes() == 2 && !field_->runner(BatterSlot).isOut)
        strikeout();

    creditBatterBase();
    field_->completeAwards();
    if (batterReachedOnMuff())
        theErrorCharge.chargeToBatter();
    tallyRunners();
    creditRbis();
    theErrorCharge.recordError();
    theEarnedRuns.endPlay();
    theAssistTracker.endOfPlay(ball.isBatted && !ball.isCaughtOnFly ? runnerId(BatterSlot) : 0);
    scoreByExitCode();
}

void PlayResult::creditBatterBase()
{
    const BallView ball = field_->ball();
    if (!ball.isBatted)
        return;

    // With nobody else to play on and nothing muffed, every base that he took was his own doing.
    const Base reached = field_->runner(BatterSlot).base;
    if (!beganWithRunnersOn_ && !ball.isCaughtOnFly && !theErrorCharge.isPending() && reached != NoBase)
        credited_[BatterSlot] = reached;

    for (const RunnerSlot slot : SlotsInPlay) {
        if (ball.isHomeRun && field_->runner(slot).tookPart)
            credited_[slot] = HomePlate;
    }
}

/// He would have been out at first, with nobody put out in his place.
bool PlayResult::batterReachedOnMuff() const
{
    const RunnerView batter = field_->runner(BatterSlot);
    return field_->ball().isBatted && theErrorCharge.isPending() && !batter.isOut && batter.base != NoBase &&
           !isCredited(BatterSlot, FirstBase) && !runnerPutOut_;
}

void PlayResult::tallyRunners()
{
    theSituation.clearBatterIds();
    for (const RunnerSlot slot : SlotsInPlay) {
        if (field_->runner(slot).tookPart)
            tallyAdvances(slot);
    }

    // The box score proves: every man who came to the plate has scored, been put out or been left on base. So a man
    // whose run the third out has cancelled is left on base, and so are the runners aboard when the game ends; a
    // batter still at the plate has not yet had his turn.
    const bool isWalkOff = theScoreboard.isWalkOff();
    int leftOnBase = 0;
    for (const RunnerSlot slot : SlotsInPlay) {
        const RunnerView runner = field_->runner(slot);
        if (!runner.tookPart || runner.isOut)
            continue;
        if (runner.base == HomePlate) {
            leftOnBase += theScoreboard.isSideOut() && !hasScored(slot);
            continue;
        }

        // A batter still at the plate when the third out is made on the bases leads off next time. One who has
        // walked or been hit, though he has not reached first yet, or has struck out and is running on the ball that
        // got away, is left on base like the others: his turn is over.
        const bool hasHadHisTurn = field_->ball().isBatted || isStrikeout_ || isCredited(BatterSlot, FirstBase);
        const bool keepsHisTurn = slot == BatterSlot && runner.base == NoBase && !hasHadHisTurn;
        if (theScoreboard.outs() < OutsPerHalf || keepsHisTurn) {
            std::int16_t& place = theSituation.ids.runners[runnerSlotOn(runner.base)];
            if (place != 0)
                AssertionFailed("Two runners on one base.");
            place = static_cast<std::int16_t>(runner.id);
            leftOnBase += isWalkOff && runner.base != NoBase;
        } else {
            ++leftOnBase;
        }
    }
    theScoreboard.addLeftOnBase(leftOnBase);
}

void PlayResult::tallyAdvances(RunnerSlot slot)
{
    const RunnerView runner = field_->runner(slot);
    for (Base base = nextBase(runner.startBase); base <= runner.base; base = nextBase(base)) {
        const bool withoutCredit = !isCredited(slot, base) && base != stolenBase(slot);
        if (withoutCredit)
            theErrorCharge.noteAdvanceBeyondCredit();
        runnerAdvanced_ = true;
        gameHost().addHighlightPoints(excitement::BaseGained);
        if (runner.isOut)
            continue;
        theEarnedRuns.onAdvance(runner.id, base, !countsAsEarned(slot, base));
        if (base == HomePlate && hasScored(slot))
            theEarnedRuns.onRunScored(runner.id);
    }
}

/// The one base a runner stole in this play, or no base. The bases beyond it were given by the throws. On a steal, a
/// throw muffed after he had the base beaten takes nothing from it; one that he would have been out on but for the muff
/// leaves him none. On any other play, a muff leaves nobody a stolen base.
Base PlayResult::stolenBase(RunnerSlot slot) const
{
    using enum BpiExitCode;
    const BpiExitCode code = theSituation.exitCode;
    const bool scoresSteals = code != None && code != Swing && code != Bunt && code != PassedBall && code != WildPitch;
    const bool isSteal = code == Steal || code == DoubleSteal;
    const bool isMuffed = isSteal ? theErrorCharge.hasSavedRunner() : theErrorCharge.isPending();
    if (!scoresSteals || slot == BatterSlot || isMuffed ||
        !gameHost().teamOption(theScoreboard.battingTeam(), BaseStealing))
        return NoBase;
    const RunnerView runner = field_->runner(slot);
    const Base earnedBefore = std::max(runner.startBase, credited_[slot]);
    return runner.tookPart && runner.base > earnedBefore ? nextBase(earnedBefore) : NoBase;
}

/// Whether a base counts toward an earned run. Besides what the batters earned, every base taken without the help of a
/// muff counts, as a scorer reckons it: one stolen, or taken on the throw that tried to stop a steal, on a wild pitch,
/// on the hit, on a throw to another base or by the fielders' choice of whom to put out. Errors and passed balls are
/// the fielders', and a run that needs them to score waits on the batters that follow.
bool PlayResult::countsAsEarned(RunnerSlot slot, Base base) const
{
    return isCredited(slot, base) || base == stolenBase(slot) ||
           (theSituation.exitCode != BpiExitCode::PassedBall && !theErrorCharge.isPending());
}

int PlayResult::creditedRuns() const
{
    return static_cast<int>(std::ranges::count_if(runs_, [&](RunnerSlot slot) { return isCredited(slot, HomePlate); }));
}

/// On a fair ball that nobody caught or muffed, every run is batted in, whether the batter hit safely, was put out or
/// reached on a fielder's choice: it scored because he put the ball in play. Otherwise only a run that came home on his
/// credit, as on a sacrifice fly or a walk with the bases full. A batter drives himself in with a home run alone. With
/// two out, a muff that kept the side from being retired bats in nobody.
bool PlayResult::isBattedIn(RunnerSlot slot) const
{
    const RunnerView runner = field_->runner(slot);
    if (!runner.tookPart || runner.isOut || isMuffOfThirdOut())
        return false;
    if (slot == BatterSlot)
        return isSafeHit() && isCredited(BatterSlot, HomePlate);
    return isCredited(slot, HomePlate) || (isFairAndLoose() && !theErrorCharge.isCharged());
}

/// With two out, the batter put the ball in play and got no hit, and a muff let the side bat on: without it he or a
/// runner forced ahead of him would have made the third out.
bool PlayResult::isMuffOfThirdOut() const
{
    return outsBefore_ == OutsPerHalf - 1 && field_->ball().isBatted && theErrorCharge.isCharged() && !isSafeHit();
}

/// A fair ball put in play that nobody caught on the fly.
bool PlayResult::isFairAndLoose() const
{
    const BallView ball = field_->ball();
    return ball.isBatted && !ball.isFoul && !ball.isCaughtOnFly && !theErrorCharge.isDroppedFly() && !isStrikeout_;
}

/// A fair ball on which the batter reached first by his own doing, with nobody forced out ahead of him.
bool PlayResult::isSafeHit() const
{
    return isFairAndLoose() && field_->runner(BatterSlot).base != NoBase && isCredited(BatterSlot, FirstBase) &&
           !isOneOut();
}

void PlayResult::creditRbis()
{
    const bool groundedIntoDoublePlay = forceOuts_ >= 2 || forcedRunnerTaggedAfterForce_;
    if (groundedIntoDoublePlay)
        return;
    const int batter = runnerId(BatterSlot);
    for (int runs = static_cast<int>(std::ranges::count_if(runs_, [&](RunnerSlot slot) { return isBattedIn(slot); }));
         runs > 0; --runs) {
        recordBatting(batter, BattingCode::RunBattedIn);
        battingRoster().addBattingStat(batter, &BattingLine::runsBattedIn);
        announceForBatter("RBI", batter);
    }
}

void PlayResult::scoreByExitCode()
{
    using enum BpiExitCode;
    switch (theSituation.exitCode) {
    case None: break;
    case Swing:
    case Bunt:
        if (isStrikeout_)
            break;
        if (field_->ball().isFoul && !field_->runner(BatterSlot).isOut)
            theScoreboard.foulStrike();
        else
            scoreBattedBall();
        break;
    case PassedBall:
    case WildPitch: scoreLoosePitch(); break;
    default: creditStolenBases();
    }
}

void PlayResult::scoreBattedBall()
{
    const bool buntCostNoRunner = wasBunt() && !runnerPutOut_;
    if (field_->ball().isCaughtOnFly || theErrorCharge.isDroppedFly())
        chargeTurn(creditedRuns() > 0 && outsBefore_ < OutsPerHalf - 1, BattingCode::SacrificeFly);
    else if (field_->runner(BatterSlot).base == NoBase)
        chargeTurn(buntCostNoRunner && runnerAdvanced_ && !theErrorCharge.hasAdvance(), BattingCode::SacrificeHit);
    else if (!isCredited(BatterSlot, FirstBase) || isOneOut())
        chargeTurn(buntCostNoRunner, BattingCode::SacrificeHit);
    else
        scoreHit();
}

/// A turn without a hit is an at-bat, unless he gave himself up.
void PlayResult::chargeTurn(bool isSacrifice, BattingCode sacrifice)
{
    if (isSacrifice)
        recordBatting(runnerId(BatterSlot), sacrifice);
    else
        atBat();
}

void PlayResult::scoreHit()
{
    const RunnerView batter = field_->runner(BatterSlot);
    const Base earned = std::min(batter.base, credited_[BatterSlot]);
    const auto& hit = Hits[earned];

    theScoreboard.addHit();
    fieldingRoster().addPitchingStat(fielderId(SlotP), &PitchingLine::hits);
    fieldingRoster().pitchScore(PitchScore::Hit);
    if (earned == HomePlate)
        fieldingRoster().pitchScore(PitchScore::HomeRun);

    atBat();
    recordBatting(batter.id, hit.code);
    battingRoster().addBattingStat(batter.id, &BattingLine::hits);
    if (hit.counter)
        battingRoster().addBattingStat(batter.id, hit.counter);

    announceForBatter(hit.name, batter.id);
    gameHost().addHighlightPoints(hit.excitement);
    gameHost().crowdReacts(CrowdEvent::Hit);
}

void PlayResult::creditStolenBases()
{
    for (const RunnerSlot slot : {FromFirstSlot, FromSecondSlot, FromThirdSlot}) {
        if (stolenBase(slot) == NoBase)
            continue;
        const int id = runnerId(slot);
        recordBatting(id, BattingCode::StolenBase);
        battingRoster().addBattingStat(id, &BattingLine::stolenBases);
        announceForBatter("Stolen base", id);
        gameHost().addHighlightPoints(excitement::StolenBase);
    }
}

/// A pitch that gets away is nobody's fault until a runner moves up on it.
void PlayResult::scoreLoosePitch()
{
    if (!runnerAdvanced_)
        return;
    if (theSituation.exitCode == BpiExitCode::PassedBall) {
        recordFielding(SlotC, FieldingCode::PassedBall);
        announceForFielder("Passed ball", SlotC);
    } else {
        recordPitching(PitchingCode::WildPitch);
        fieldingRoster().pitchScore(PitchScore::WildPitch);
        gameHost().crowdReacts(CrowdEvent::WildPitch);
        announceForFielder("Wild pitch", SlotP);
    }
}

} // namespace ballpark

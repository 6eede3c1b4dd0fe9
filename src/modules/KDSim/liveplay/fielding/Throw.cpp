/*
 * Decides what the man with the ball does next: step on a base, tag, chase a runner down, or
 * throw, and to whom. plan() wipes the last plan and tries a double play if this is the first
 * decision of the play, then the best single out, then a throw that merely checks the runners.
 * Whatever it finds stays in plan_, which the fielders read through current(), and takeBases()
 * then shares out the covering duties to match. resetForPlay() must run before each play, or the
 * double play is not considered again.
 */
#include "modules/KDSim/liveplay/fielding/Throw.h"

#include "engine/Utility/Reporter.h"
#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/records/scoring/ErrorCharge.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/Situation.h"

#include <algorithm>

namespace ballpark {

Throw theThrow;

namespace {

constexpr int MostRunners = 4;

/// With two out any force ends the inning, and with one a sure out is as good as any unless every run matters.
bool isAnyOutEnough()
{
    const int lead = theScoreboard.lead(theScoreboard.battingTeam());
    return areTwoOut() || (theScoreboard.outs() == 1 && !theSituation.isCloseAndLate(theScoreboard.inning(), lead));
}

/// How much the defence wants an out that it can get.
int scoreOf(const ThrowPlan& play, int margin)
{
    // A play scores at least 1, so that 0 can stand for no play. With one out and no need to save
    // every run, a likely force by stepping on first gives 3 + 4 + 1 = 8, and the same out by a
    // throw gives 7; the lead runner adds one more.
    int score = play.isForce ? 3 : 1;
    if (play.isForce && isAnyOutEnough()) {
        const bool isLikely = margin >= tuned(Tune::likelyOutFrames);
        if (play.kind == ThrowPlan::StepOnBase)
            score += isLikely ? 4 : 2;
        else if (play.kind == ThrowPlan::ThrowToReceiver)
            score += isLikely ? 3 : 1;
        score += isLikely && play.base == FirstBase;
    }
    if (!areTwoOut()) {
        score += play.runner->isLeadRunner();
        score += play.runner->isLeadRunnerInCloseGame() && play.runner->nextBase() == HomePlate;
    }
    return score;
}

} // namespace

bool ThrowPlan::runnerOffBag() const
{
    return runner && runner->isOffBag();
}

Throw::Throw() : decisionTimer_(theLiveTicks) {}

void Throw::resetForPlay()
{
    plan_.clear();
    isFirstDecision_ = true;
    decisionTimer_.start(0);
}

// Only looks, and changes nobody's duty, so plans can be weighed freely. The backup is preferred
// only if he is strictly nearer; on a tie the covering man keeps the base.
Fielder& Throw::receiverFor(Base base)
{
    Fielder* cover = theFieldTeam.fielderWithLogic(coverCode(base));
    if (!cover) {
        AssertionFailed();
        return theFieldTeam.nearestFielder(BasePoint(base));
    }
    Fielder* backup = theFieldTeam.fielderWithLogic(backupCode(base));
    return backup && backup->distanceTo(base) < cover->distanceTo(base) ? *backup : *cover;
}

// Unlike receiverFor(), this commits: the chosen man takes the covering duty, even if he was the
// backup.
Fielder& Throw::assignReceiver(Base base)
{
    Fielder& receiver = receiverFor(base);
    receiver.swapLogic(coverCode(base));
    return receiver;
}

Fielder& Throw::relayMan()
{
    // With nobody on relay duty, this reassigns the cover of second base as a side effect.
    Fielder* assigned = theFieldTeam.fielderWithLogic(RELAY);
    return assigned ? *assigned : assignReceiver(SecondBase);
}

// Tries the bases from the runner's next one up to home, and gives the first where an out is
// possible. NoBase means that there is no such runner, or no such base.
Base Throw::baseAheadOfRunner(int n)
{
    if (const Runner* runner = theRunnerTeam.nthActive(n)) {
        for (Base base = runner->nextBase(); base <= HomePlate; base = nextBase(base)) {
            if (Fielder::possibleOutAt(base, n))
                return base;
        }
    }
    return NoBase;
}

// A runner is named as saved only if he is forced to the receiver's base and would likely have
// been beaten there. Otherwise the possible error is noted without one.
void Throw::notePossibleError(const Fielder& thrower, const Fielder& receiver)
{
    std::optional<RunnerSlot> saved;
    if (receiver.isCoveringBase()) {
        const Base base = receiver.coveredBase();
        const Runner* forced = theRunnerTeam.forcedRunner(base);
        if (forced && forced->ticksTo(base) - theFieldTeam.ticksToBase(base) >= tuned(Tune::likelyOutFrames))
            saved = forced->slot();
    }
    theErrorCharge.notePossible(thrower.slot(), saved);
}

bool Throw::plan(Fielder& holder)
{
    plan_.clear();
    const bool isAnyRunning = theRunnerTeam.anyOtherRunning();
    // The order matters: the double play is tried before the single outs, and planBestOut() would
    // overwrite its plan.
    bool hasPlay = isAnyRunning && ((isFirstDecision_ && planDoublePlay(holder)) || planBestOut(holder));
    if (!hasPlay && (isAnyRunning || holder.isDeep())) {
        if ((holder.isDeep() && holder.isOutfielder()) || (theRunnerTeam.anyAdvancing() && !holder.isCoveringBase()))
            hasPlay = planThrowAhead(holder);
        else if (theRunnerTeam.isAdvancedRunning())
            hasPlay = planHoldingRunner(holder);
    }
    if (hasPlay)
        takeBases(holder);
    // Cleared even if no play was found, so a later decision by any holder cannot start a double
    // play.
    isFirstDecision_ = false;
    return hasPlay;
}

void Throw::takeBases(Fielder& holder)
{
    // A man who goes chasing leaves his base to another, while one who steps on the base or tags
    // there takes its cover himself. For a throw out of range the relay man becomes the receiver
    // but plan_.base stays; if the holder is himself the relay man, the plan stands unchanged.
    if (plan_.kind == ThrowPlan::RunDown)
        theFieldTeam.handOverCover(holder);
    else if (plan_.kind != ThrowPlan::ThrowToReceiver)
        holder.swapLogic(coverCode(plan_.base));
    else if (!holder.isBeyondThrowRange(plan_.receiver->point()))
        plan_.receiver->swapLogic(coverCode(plan_.base));
    else if (Fielder& relay = relayMan(); &relay != &holder)
        plan_.receiver = &relay;
}

bool Throw::planBestOut(const Fielder& holder)
{
    constexpr int TicksWorthWaiting = 500;
    constexpr int LongestWait = 1000;

    Rating best;
    // Home is rated first and a later base must score strictly more, so a tie goes to the base
    // nearest home.
    for (const Base base : {HomePlate, ThirdBase, SecondBase, FirstBase}) {
        const Rating rated = rateBase(holder, base);
        // The score alone would let a caught runner's 99 beat any force, so with two out the two
        // tests below overrule it, whichever of the pair was rated first.
        bool isBetter = rated.score > best.score;
        // With two out nobody chases a runner while there is a force to be had.
        if (areTwoOut() && rated.plan.isCaughtOffBase && best.plan.isForce)
            isBetter = false;
        else if (areTwoOut() && rated.plan.isForce && best.plan.isCaughtOffBase)
            isBetter = true;
        if (isBetter)
            best = rated;
    }
    if (best.score == 0)
        return false;
    plan_ = best.plan;
    // A margin of 800 starts the timer at 300 and one of 1600 at the cap of 1000, while a margin
    // under 500 gives a negative start. The other kinds of plan leave the timer as it was.
    decisionTimer_.start(MinInt(best.margin - TicksWorthWaiting, LongestWait));
    return true;
}

Throw::Rating Throw::rateBase(const Fielder& holder, Base base)
{
    Runner* runner = theRunnerTeam.runnerToPlayAt(base);
    // With no runner to play on at this base, only the man who covers it looks for one who has
    // strayed.
    if (!runner)
        return holder.logic() == coverCode(base) ? rateRunnerOffBase(base) : Rating{};

    Fielder& receiver = receiverFor(base);
    const bool isForce = runner->isForcedTo(base);
    // The throw counts as complete when both ball and receiver are there, so the slower of the two
    // decides.
    const int throwTicks =
        MaxInt(holder.throwTimeTo(BasePoint(base)), receiver.ticksTo(base) + tuned(Tune::throwToBagSlop));
    // The position in this array becomes the ThrowPlan::Kind below, so the entries must keep the
    // order of that enum. NeverTicks rules a kind out. On a tie the earlier entry wins, so he
    // makes the play himself rather than throw.
    const std::array ticksByKind{
        isForce ? holder.ticksTo(base) + tuned(Tune::stepOnBagSlop) : Fielder::NeverTicks,
        isForce ? Fielder::NeverTicks : holder.ticksTo(base) + tuned(Tune::tagAtBagSlop),
        runner->base() != NoBase ? holder.runDownTime(*runner) : Fielder::NeverTicks,
        &receiver != &holder ? throwTicks : Fielder::NeverTicks,
    };
    const auto quickest = std::ranges::min_element(ticksByKind);
    const auto kind = static_cast<ThrowPlan::Kind>(quickest - ticksByKind.begin());
    const int margin = runner->ticksTo(base) - *quickest;

    // A catcher with the ball stands his ground, however close it will be.
    const bool blocksPlate = holder.isCatcher() && (kind == ThrowPlan::TagAtBase || kind == ThrowPlan::RunDown);
    // The inner MaxInt keeps a negative tuning value from accepting a play that the runner would
    // beat.
    if (margin < (blocksPlate ? 0 : MaxInt(tuned(Tune::possibleOutFrames), 0)))
        return {};
    const ThrowPlan play{.kind = kind, .base = base, .runner = runner, .receiver = &receiver, .isForce = isForce};
    return {play, scoreOf(play, margin), margin};
}

/// For the holder's own base, when nobody is making for it: a runner who has gained a base and strayed near it.
Throw::Rating Throw::rateRunnerOffBase(Base base)
{
    // Far above anything that scoreOf() can give. The plan names no receiver, since takeBases()
    // reads one only for a throw.
    constexpr int BestScore = 99;
    if (base == FirstBase)
        return {};
    for (Runner* runner : {theRunnerTeam.leadingRunnerAt(previousBase(base)), theRunnerTeam.trailingRunnerAt(base)}) {
        if (runner && runner->isOffBag() && runner->base() > runner->startBase() && runner->distanceTo(base) < feet(60))
            return {{.kind = ThrowPlan::RunDown, .base = base, .runner = runner, .isCaughtOffBase = true}, BestScore};
    }
    return {};
}

/// With no out to be had, the ball goes where it stops the runners.
bool Throw::planThrowAhead(const Fielder& holder)
{
    for (int n = 0; n < MostRunners; ++n) {
        Base base = baseAheadOfRunner(n);
        if (base == NoBase)
            continue;
        // A throw home on a man who is not yet at third would only let the batter take second.
        if (base == HomePlate && theRunnerTeam.nthActive(n)->base() != ThirdBase)
            base = SecondBase;
        // If the holder would be throwing to himself, the next runner is tried. The plan carries
        // no runner, so runnerOffBag() is false for it.
        if (Fielder& receiver = receiverFor(base); &receiver != &holder) {
            plan_ = {.kind = ThrowPlan::ThrowToReceiver, .base = base, .receiver = &receiver};
            return true;
        }
    }
    return false;
}

/// A person may dance off a base for ever, so the ball goes behind him.
bool Throw::planHoldingRunner(const Fielder& holder)
{
    Runner* runner = theRunnerTeam.leadRunning();
    if (!runner || runner->base() == NoBase)
        return false;
    Fielder& receiver = receiverFor(runner->base());
    // A holder who is himself the man for that base cannot throw there, so he goes after the
    // runner instead.
    const auto kind = &receiver == &holder ? ThrowPlan::RunDown : ThrowPlan::ThrowToReceiver;
    plan_ = {.kind = kind, .base = runner->base(), .runner = runner, .receiver = &receiver};
    return true;
}

// The base returned must have a forced runner, because planDoublePlay() uses him without a null
// check. First and second are checked by that caller, third and home here.
Base Throw::doublePlayPivot(const Fielder& holder)
{
    constexpr int FewSteps = 11;
    switch (holder.slot()) {
    case Slot1B: return holder.ticksTo(FirstBase) <= FewSteps ? FirstBase : SecondBase;
    case Slot3B:
        return holder.facesSecondBase() && theRunnerTeam.forcedRunner(ThirdBase) &&
                       holder.ticksTo(ThirdBase) <= FewSteps
                   ? ThirdBase
                   : SecondBase;
    case SlotP:
    case SlotC: return theRunnerTeam.forcedRunner(HomePlate) ? HomePlate : SecondBase;
    default: return SecondBase;
    }
}

bool Throw::planDoublePlay(const Fielder& holder)
{
    constexpr int LastStrideTicks = 5;
    constexpr int PivotTicks = 6;

    const Runner* goingHome = theRunnerTeam.runnerToPlayAt(HomePlate);
    if (holder.isOutfielder() || !theBall.isBattedBall() || theBall.isCaughtOnFly() || areTwoOut() ||
        !theRunnerTeam.forcedRunner(FirstBase) || !theRunnerTeam.forcedRunner(SecondBase) ||
        (goingHome && goingHome->isLeadRunnerInCloseGame()))
        return false;

    const Base pivot = doublePlayPivot(holder);
    Fielder& receiver = receiverFor(pivot);
    Runner* first = theRunnerTeam.forcedRunner(pivot);
    // If the bag is 14 ticks away, the walk counts as 9; against a throw of 20 the first out comes
    // at 9. A relay of 30 to the next base then arrives at 9 + 6 + 30 = 45, and a runner who needs
    // 75 is beaten by 30.
    const int walkTicks = holder.ticksTo(pivot) - LastStrideTicks;
    const int throwTicks = &receiver != &holder ? holder.throwTimeTo(BasePoint(pivot)) : Fielder::NeverTicks;
    const int firstOutTicks = MinInt(walkTicks, throwTicks);
    if (first->ticksTo(pivot) - firstOutTicks < tuned(Tune::likelyOutFrames))
        return false;

    // The pivot itself is excluded, as its force is already spent on the first out. The relay is
    // timed with the receiver's arm even if the holder steps on the bag himself.
    const auto getsSecondOutAt = [&](Base base) {
        const Runner* second = base != pivot ? theRunnerTeam.forcedRunner(base) : nullptr;
        const int ballTicks = firstOutTicks + PivotTicks + receiver.throwTime(BasePoint(pivot), BasePoint(base));
        return second && second->ticksTo(base) - ballTicks >= tuned(Tune::possibleOutFrames);
    };
    if (std::ranges::none_of(AllBases, getsSecondOutAt))
        return false;
    // On equal times he steps on the bag, which spares a throw.
    const auto kind = throwTicks < walkTicks ? ThrowPlan::ThrowToReceiver : ThrowPlan::StepOnBase;
    plan_ = {.kind = kind, .base = pivot, .runner = first, .receiver = &receiver, .isDoublePlay = true};
    return true;
}

} // namespace ballpark

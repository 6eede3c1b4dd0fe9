/// When the computer manager sends in a pinch hitter or a pinch runner.

#include "engine/Math/Integer.h"
#include "engine/Utility/Reporter.h"
#include "modules/KDSim/records/roster/Judgement.h"
#include "modules/KDSim/records/roster/RosterLogs.h"

#include <fmt/format.h>

namespace ballpark {
namespace {

/// Both in the order of their tuning keys.
enum InningClass { Early, Middle, Late, Ninth, Extra };
// Where the run stands that would put the batting side ahead. The first two are for a side that
// leads already.
enum WinningRun { BigLead, Lead, InScoringPosition, OnFirst, AtBat, OnDeck, InDugout };

// Innings 1 to 3 are early and 4 to 6 middle; late is what remains before the last regulation
// inning.
InningClass inningClass()
{
    const int inning = theScoreboard.inning();
    if (inning >= RegulationInnings)
        return inning == RegulationInnings ? Ninth : Extra;
    return inning <= LastEarlyInning ? Early : inning <= LastMiddleInning ? Middle : Late;
}

int battingLead()
{
    return theScoreboard.lead(theScoreboard.battingTeam());
}

// One run behind with men on first and second, the scoring position gives -1 + 1 = 0, which is not
// enough, but all runners give -1 + 2 = 1, so the run is on first. A tie with empty bases gives 0:
// the batter himself is that run.
WinningRun winningRun()
{
    constexpr int BigLeadRuns = 5;
    const int lead = battingLead();
    if (lead > 0)
        return lead >= BigLeadRuns ? BigLead : Lead;

    const int inScoringPosition = theSituation.hasRunnerOn(SecondBase) + theSituation.hasRunnerOn(ThirdBase);
    if (lead + inScoringPosition > 0)
        return InScoringPosition;
    // The sum cannot exceed 1 here, as only a man on first can still add to it. The default
    // therefore means -2 or less.
    switch (lead + theSituation.runnersOn()) {
    case 1: return OnFirst;
    case 0: return AtBat;
    case -1: return OnDeck;
    default: return InDugout;
    }
}

/// A manager with men to spare is freer with them.
int depthAdjust(int reserves, Tune perPlayer, int offset = 0)
{
    constexpr int Plenty = 5;
    // Seven reserves count as 5, so the adjustment stops growing there.
    return ClampInt(reserves, 0, Plenty) * PlayBalance::value(perPlayer, offset);
}

int hittingRating(const RosterEntry& entry, PinchHitMode mode)
{
    const int offense = entry.skills.at(Skill::Offense);
    const int slugging = entry.skills.at(Skill::Slugging);
    // In place of a pitcher either strength will do, so the better one counts.
    if (mode == PinchHitMode::ForPitcher)
        return MaxInt(offense, slugging);
    return mode == PinchHitMode::ForHit ? offense : slugging;
}

Tune keyForWarmth(Warmth warmth)
{
    if (warmth == Warmth::Exhausted)
        return Tune::phForPitcherExhaustedAdjust;
    // Cold and half warm count as rested here, just like warm.
    return warmth == Warmth::Tired ? Tune::phForPitcherTiredAdjust : Tune::phForPitcherRestedAdjust;
}

/// What the run of the man in that slot would mean, with those ahead of him in as well.
Tune keyForRunOf(RunnerSlot slot)
{
    // The loop starts with the runner's own slot, so his run is included, while men behind him are
    // not. Two runs behind with men on first and second, the man on first makes it -2 + 2 = 0: his
    // is the tying run.
    int leadAfterHisRun = battingLead();
    for (int ahead = slot; ahead <= FromThirdSlot; ++ahead)
        leadAfterHisRun += theSituation.ids.runners[ahead] != 0;
    if (leadAfterHisRun == 1)
        return Tune::prChanceWinningRun;
    return leadAfterHisRun == 0 ? Tune::prChanceTyingRun : Tune::prChanceInsignificant;
}

// Logs the idea together with its chance, then throws the dice once. The empty entry means that
// the move is not made.
const RosterEntry& consider(std::string_view move, const RosterEntry& in, const RosterEntry& out, int chance)
{
    logSubCheck(fmt::format(" {} - {} in for {}\r\n", move, in.lastName(), out.lastName()), chance);
    return decidesTo(chance) ? in : RosterEntry::empty();
}

} // namespace

// True when the batter's preference fits the arm of the opposing pitcher. A rating of 60 against
// left-handers is an edge against a left-hander; 40 is one against a right-hander. Exactly 50
// counts as preferring right-handers.
bool TeamRoster::hasPlatoonEdge(const RosterEntry& batter) const
{
    const bool likesLeftHanders = batter.skills.at(Skill::VsLeft) > 50;
    return likesLeftHanders == (theRosters[opponentOf(side_)].pitcher().player.throws == Hand::Left);
}

const RosterEntry& TeamRoster::bestPinchHitter(PinchHitMode mode) const
{
    return bestOnBench([&](const RosterEntry& entry) { return hittingRating(entry, mode); });
}

// Judges the batter who is placesOn turns after the cursor and returns the man to send in for him,
// or the empty entry.
const RosterEntry& TeamRoster::checkPinchHit(PinchHitMode mode, int placesOn) const
{
    // A negative cursor counts as the first slot, and the remainder wraps round: in a lineup of
    // nine, cursor 8 and two places on give slot 1.
    const int slot = (MaxInt(cursor_, 0) + placesOn) % LineupSize;
    const RosterEntry& batter = battingOrderEntry(slot);
    if (!batter.isPresent()) {
        AssertionFailed("Batter not on roster");
        return RosterEntry::empty();
    }

    const bool isForPitcher = mode == PinchHitMode::ForPitcher;
    const RosterEntry& candidate = bestPinchHitter(mode);
    // Batters other than the pitcher are left alone before the late innings. chanceToPinchHit
    // relies on this, since it uses the distance from Late as an offset.
    if (!candidate.isPresent() || (!isForPitcher && inningClass() < Late))
        return RosterEntry::empty();
    return consider("Pinch Hit", candidate, batter,
                    isForPitcher ? chanceToHitForPitcher(batter) : chanceToPinchHit(mode, slot, candidate));
}

int TeamRoster::chanceToHitForPitcher(const RosterEntry& batter) const
{
    // If the pitcher is done, or a reliever is already getting up, there is no reason to let him
    // bat, and decidesTo passes 100 for certain.
    if (isToast() || isWarmingSomeone())
        return 100;

    int chance = PlayBalance::value(Tune::phForPitcherBase) +
                 PlayBalance::value(Tune::phForPitcherEarlyInnAdjust, inningClass()) +
                 PlayBalance::value(Tune::phForPitcherBigLeadAdjust, winningRun()) +
                 PlayBalance::value(Tune::phForPitcherPerOutAdjust) * theScoreboard.outs() +
                 PlayBalance::value(keyForWarmth(pitcher().status.warmth)) +
                 depthAdjust(reserves_.bullpenCount, Tune::phForPitcherPerBPPitcherAdjust) +
                 depthAdjust(reserves_.benchCount, Tune::phForPitcherPerBenchPlayerAdjust) +
                 injuryAdjust(batter, Tune::phForPitcherPerInjuryPointAdjust);
    // Compares addresses, which identifies the man because both references lead to the roster's
    // entries. The bonuses are for a starter who is still in; with neither a run nor a hit
    // allowed, both are added.
    if (&batter == &entry(starter_)) {
        if (theScoreboard.runs(opponentOf(side_)) == 0)
            chance += PlayBalance::value(Tune::phForPitcherShutoutAdjust);
        if (theScoreboard.hits(opponentOf(side_)) == 0)
            chance += PlayBalance::value(Tune::phForPitcherNoHitterAdjust);
    }
    return chance;
}

int TeamRoster::chanceToPinchHit(PinchHitMode mode, int slot, const RosterEntry& candidate) const
{
    // The keys for hitting for runs mirror those for hitting for a hit.
    const int family =
        mode == PinchHitMode::ForRuns ? static_cast<int>(Tune::phForRunBase) - static_cast<int>(Tune::phForHitBase) : 0;
    const auto tuned = [&](Tune key, int step = 0) { return PlayBalance::value(key, family + step); };
    const RosterEntry& batter = battingOrderEntry(slot);
    const int batterRating = batter.skills.at(Skill::Offense);
    // The man after the last slot is the one in the first.
    const int onDeckRating = battingOrderEntry((slot + 1) % LineupSize).skills.at(Skill::Offense);

    // The inning step is 0 for late, 1 for the ninth and 2 for extra innings; an earlier class
    // would make it negative.
    const int forSituation = tuned(Tune::phForHitBase) + tuned(Tune::phForHitLateInnAdjust, inningClass() - Late) +
                             tuned(side_ == Visitors ? Tune::phForHitAwayAdjust : Tune::phForHitHomeAdjust) +
                             tuned(Tune::phForHitBigLeadAdjust, winningRun()) +
                             tuned(Tune::phForHitPerOutAdjust) * theScoreboard.outs() +
                             depthAdjust(reserves_.benchCount, Tune::phForHitPerBenchPlayerAdjust, family);
    const int forPlayers =
        injuryAdjust(batter, Tune::phForHitPerInjuryPointAdjust, family) +
        fiveStepScale(batterRating, Tune::phForHitVeryHighBatRatThresh, family) +
        fiveStepScale(onDeckRating, Tune::phForHitVeryHighODRatThresh, family) +
        fiveStepScale(hittingRating(candidate, mode) - batterRating, Tune::phForHitVeryHighPHBatDiffRatThresh, family) +
        (hasPlatoonEdge(batter) ? tuned(Tune::phForHitBatPlatAdvAdjust) : 0) +
        (hasPlatoonEdge(candidate) ? tuned(Tune::phForHitPHPlatAdvAdjust) : 0);
    // The sum is not clamped: decidesTo lets 100 or more pass every time, and 0 or less not at
    // all.
    return forSituation + forPlayers;
}

const RosterEntry& TeamRoster::checkPinchRun(RunnerSlot slot) const
{
    // An id of 0 means that nobody is on that base.
    if (theSituation.ids.runners[slot] == 0)
        return RosterEntry::empty();
    const RosterEntry& runner = entryById(theSituation.ids.runners[slot]);
    if (!runner.isPresent()) {
        AssertionFailed("Runner not on roster");
        return RosterEntry::empty();
    }

    // One measure serves for choosing the candidate and for rating both men, so the two ratings
    // compare like with like.
    const auto speedOf = [](const RosterEntry& entry) { return entry.skills.at(Skill::Speed); };
    const RosterEntry& candidate = bestOnBench(speedOf);
    if (!candidate.isPresent())
        return RosterEntry::empty();

    // The keys for the bases follow each other, so the distance from FromFirstSlot picks the one
    // for this runner.
    const int chance = PlayBalance::value(Tune::prChanceOnFirstBase, slot - FromFirstSlot) +
                       PlayBalance::value(keyForRunOf(slot)) +
                       PlayBalance::value(Tune::prChancePerOutAdjust) * theScoreboard.outs() +
                       PlayBalance::value(Tune::prChanceEarlyInnAdjust, inningClass()) +
                       depthAdjust(reserves_.benchCount, Tune::prChancePerBenchPlayerAdjust) +
                       fiveStepScale(speedOf(runner), Tune::prChanceVeryFastSPThresh) +
                       fiveStepScale(speedOf(candidate), Tune::prChanceVeryFastPRThresh) +
                       injuryAdjust(runner, Tune::prChancePerInjuryPointAdjust);
    return consider("Pinch Run", candidate, runner, chance);
}

} // namespace ballpark

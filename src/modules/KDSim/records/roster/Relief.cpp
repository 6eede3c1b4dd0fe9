/// When the computer manager changes pitchers, and whom he calls for.

#include "engine/Math/Integer.h"
#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/roster/Judgement.h"
#include "modules/KDSim/state/GameUpdates.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace ballpark {

// The values index Preferences, so both must keep the same order.
enum class TeamRoster::ReliefSituation { EarlyAndClose, Middle, LateWithSmallLead, Save, Lopsided };

namespace {

using enum StaffRole;

/// Whom to try first, by ReliefSituation.
const std::initializer_list<StaffRole> Preferences[] = {
    {LongReliever, Unassigned, MiddleReliever, SetupReliever},
    {MiddleReliever, Unassigned, SetupReliever, LongReliever},
    {SetupReliever, MiddleReliever, Unassigned, Closer, LongReliever},
    {Closer, SetupReliever, MiddleReliever, Unassigned, LongReliever},
    {Unassigned, LongReliever, MiddleReliever},
};

constexpr int ClosersInning = 8;
constexpr int BiggestSaveLead = 3;
constexpr int LastInningOfLongRelief = 4;
/// Early on a side can still make up this many runs; beyond the other margin the game is decided either way.
constexpr int BiggestEarlyDeficit = 4;
constexpr int BiggestContestedLead = 9;
/// A bullpen is short, or deep, with fewer or more pitches than these for each inning to come.
constexpr int FewPitchesPerInning = 50;
constexpr int ManyPitchesPerInning = 100;

int starterThreshold(Side side, int bullpenPitches)
{
    const int inning = theScoreboard.inning();
    // The table has one entry for each regulation inning, counted from zero. Extra innings stay on
    // the last entry and add the tuned step for each inning past regulation, so two innings beyond
    // it add two steps.
    int threshold = PlayBalance::value(Tune::starterToastThreshInn1, ClampInt(inning, 1, RegulationInnings) - 1) +
                    PlayBalance::value(Tune::starterToastThreshPerInn) * MaxInt(inning - RegulationInnings, 0);
    if (side == Visitors)
        threshold += PlayBalance::value(Tune::starterToastThreshAwayAdjust);

    // At least one inning is assumed to remain, so the pen is still weighed in the last inning and
    // after it. With four to come, under 200 pitches counts as short and over 400 as deep; between
    // them the threshold stays as it is.
    const int inningsToCome = ClampInt(RegulationInnings - inning, 1, RegulationInnings - 1);
    if (bullpenPitches < inningsToCome * FewPitchesPerInning)
        threshold += PlayBalance::value(Tune::starterToastThreshFewBullpenPitchesAdjust);
    else if (bullpenPitches > inningsToCome * ManyPitchesPerInning)
        threshold += PlayBalance::value(Tune::starterToastThreshManyBullpenPitchesAdjust);
    return threshold;
}

/// The part of a starter's score that can be read off the scoreboard.
int scoreboardPoints(Side side)
{
    constexpr int InningsWithoutBonus = 4;
    const int inning = theScoreboard.inning();
    // Outs this side's pitchers have recorded. Finished innings count in full. In the current one
    // a side in the field adds the outs so far, and a home side at bat has already pitched its
    // half. Visitors at bat have not yet taken the field in it and add nothing.
    int outs = (inning - 1) * OutsPerHalf;
    if (side == theScoreboard.fieldingTeam())
        outs += theScoreboard.outs();
    else if (side == HomeTeam)
        outs += OutsPerHalf;
    // The total is added to the pitcher's own pitchingScore in starterIsToast. The inning bonus
    // begins in the fifth, so the sixth counts it twice.
    return outs * pointsFor(PitchScore::Out) + theScoreboard.runs(side) * pointsFor(PitchScore::OwnRun) +
           MaxInt(inning - InningsWithoutBonus, 0) * pointsFor(PitchScore::InningAfterFourth) +
           theScoreboard.runs(opponentOf(side)) * pointsFor(PitchScore::Run);
}

std::array<int, RatedPitchCount> pitchRatingsOf(const RosterEntry& entry)
{
    std::array<int, RatedPitchCount> ratings{};
    for (int i = 0; i < RatedPitchCount; ++i)
        ratings[i] = entry.skills.at(Skill::Fastball, i);
    return ratings;
}

/// His best pitch counts in full, and the next three, if they are any good, a quarter less each.
int repertoireScore(const RosterEntry& entry)
{
    constexpr int PitchesCounted = 4;
    constexpr int UsableRating = 30;
    std::array<int, RatedPitchCount> ratings = pitchRatingsOf(entry);
    std::ranges::sort(ratings, std::greater());
    int score = ratings[0];
    // Ratings of 80, 60, 40 and 20 give 80 + 45 + 20 = 145. The fourth is under 30 and ends the
    // loop, which is enough because they are sorted from the best down. The best pitch counts even
    // when it is under 30 itself.
    for (int rank = 1; rank < PitchesCounted && ratings[rank] >= UsableRating; ++rank)
        score += (PitchesCounted - rank) * ratings[rank] / PitchesCounted;
    return score;
}

bool isInPen(const PlayerStatus& status)
{
    return status.role == GameRole::Bullpen || status.role == GameRole::WarmingUp;
}

bool isRelieverInPen(const PlayerStatus& status)
{
    // Leaves out starters who are sitting in the pen, so that freshestReliever can turn to them
    // later.
    return isInPen(status) && status.staffRole != Starter;
}

bool isOnBenchOrWarming(const PlayerStatus& status)
{
    return status.role == GameRole::Bench || status.role == GameRole::WarmingUp;
}

/// The reasons for and against a change, of which the last has its way.
struct ReliefVerdict {
    bool isDue = false;
    std::string trace;

    // A reason that does not apply changes nothing, while one that does overwrites the earlier
    // answer. The order of the calls in checkRelief is therefore their order of weight. The trace
    // keeps every reason that applied, even those overruled.
    void consider(bool applies, bool favoursChange, std::string_view reason)
    {
        if (applies) {
            isDue = favoursChange;
            trace += fmt::format("   {} - {}\r\n", favoursChange ? "Y" : "N", reason);
        }
    }
    void yesIf(bool applies, std::string_view reason) { consider(applies, true, reason); }
    void noIf(bool applies, std::string_view reason) { consider(applies, false, reason); }
};

} // namespace

bool TeamRoster::starterIsToast() const
{
    // A low score is a bad one: he is done when his own points and those from the scoreboard
    // together fall below the threshold.
    return pitcher().status.pitchingScore + scoreboardPoints(side_) <
           starterThreshold(side_, reserves_.bullpenPitchesLeft);
}

bool TeamRoster::pitcherIsToast() const
{
    const int lead = theScoreboard.lead(side_);
    const bool hasNoMargin =
        lead >= PlayBalance::value(Tune::pitcherToastMinLead) && lead <= PlayBalance::value(Tune::pitcherToastMaxLead);
    // A tuned share of his full allowance is held back, and he is done once fewer pitches than
    // that remain. Losing control is also enough by itself, but being in trouble counts only while
    // the lead lies in the tuned range.
    const int reserve = PercentOf(pitcher().fullAllowance(), PlayBalance::value(Tune::pitcherToastPctPitchesLeft));
    return pitcherLosingControl() || pitcher().pitchesLeft() < reserve ||
           (hasNoMargin && pitcher().status.flags.test(PlayerStatus::InTrouble));
}

bool TeamRoster::needsCloser() const
{
    // Any lead will do here; whether it is small enough for a save is left to reliefSituation.
    return theScoreboard.inning() >= ClosersInning && theScoreboard.lead(side_) > 0;
}

int TeamRoster::stuffOf(const RosterEntry& entry) const
{
    const std::array<int, RatedPitchCount> pitches = pitchRatingsOf(entry);
    // Adds up every pitch with endurance and control, unlike repertoireScore, which favours the
    // best few. It serves to compare the man on the mound with his possible successor.
    const int ratings = std::accumulate(pitches.begin(), pitches.end(),
                                        entry.skills.at(Skill::Endurance) + entry.skills.at(Skill::Control));
    return PercentOf(ratings, effectiveness(entry.id()));
}

const RosterEntry& TeamRoster::checkRelief(bool wasPinchHitFor) const
{
    const PlayerStatus& status = pitcher().status;
    // Nobody is lifted from a no-hit shutout for being tired.
    const bool hasBeenHit = theScoreboard.hits(opponentOf(side_)) > 0 || theScoreboard.runs(opponentOf(side_)) > 0;

    ReliefVerdict verdict;
    verdict.yesIf(isToast(), isStarterPitching() ? "Starter is toast." : "Pitcher is toast.");
    verdict.yesIf(hasBeenHit && status.warmth >= Warmth::Tired, "Pitcher is tired or worse.");
    verdict.yesIf(hasBeenHit && needsCloser(), "Gonna need a closer.");
    verdict.yesIf(status.injurySeverity != 0, "Pitcher is injured.");
    // Overrules the reasons above, so a man who has not thrown a pitch stays in even if tired or
    // hurt. Being pinch hit for is tested later and still takes him out.
    verdict.noIf(status.pitchCount == 0, "No pitches thrown yet.");
    verdict.yesIf(wasPinchHitFor, "Pitcher was pinch hit for.");
    // Someone is already getting ready, so no further call is made unless the pitcher has lost his
    // place to a pinch hitter.
    verdict.noIf(!wasPinchHitFor && isWarmingSomeone(), "Pitcher warming up already.");

    // Nobody is looked for unless a change is due. The empty entry stands for no reliever, so the
    // pointer is never null.
    const RosterEntry* reliever = verdict.isDue ? &chooseReliever() : &RosterEntry::empty();
    // Somebody must pitch after a pinch hitter, so if the staff roles yield no one the search
    // widens to the rest of the pen and the bench.
    if (wasPinchHitFor && !reliever->isPresent())
        reliever = &freshestReliever();
    // Comes last because it needs the candidate. It keeps a pitcher who is still better than his
    // replacement, unless he was pinch hit for.
    verdict.noIf(!wasPinchHitFor && reliever->isPresent() && stuffOf(pitcher()) > stuffOf(*reliever),
                 "The reliever sucks.");

    // Both are needed: a change can be due with nobody left to make it.
    const bool isSuggested = verdict.isDue && reliever->isPresent();
    if (!verdict.trace.empty()) {
        gameHost().post(UpdateCategory::DebugSubs,
                        fmt::format("DEBUG - {} relief check.\r\n{}DEBUG - Relief {}suggested.\r\n",
                                    gameHost().teamName(side_), verdict.trace, isSuggested ? "" : "not "));
    }
    return isSuggested ? *reliever : RosterEntry::empty();
}

TeamRoster::ReliefSituation TeamRoster::reliefSituation() const
{
    using enum ReliefSituation;
    const int inning = theScoreboard.inning();
    const int lead = theScoreboard.lead(side_);
    const bool isSaveLead = lead >= 1 && lead <= BiggestSaveLead;
    // With two on and a lead of four, the batter would be the third run and the man on deck the
    // fourth: 4 - 2 = 2, so it holds. With a lead of five it does not.
    const bool tyingRunIsOnDeck = lead - theSituation.runnersOn() <= 2;

    if (inning >= RegulationInnings) {
        // In the field, a small lead counts only before the first out, unless the tying run is
        // near. At bat, only the visitors can still have a save ahead of them in this inning.
        const bool isSave = side_ == theScoreboard.fieldingTeam()
                                ? (isSaveLead && theScoreboard.outs() == 0) || tyingRunIsOnDeck
                                : side_ == Visitors && isSaveLead;
        // Without a save, the last regulation inning and extra innings try the long reliever
        // first, as if the game were starting over.
        return isSave ? Save : EarlyAndClose;
    }
    // The home side pitches first in an inning, so its manager must think half an inning ahead.
    if (side_ == HomeTeam && inning == ClosersInning && isSaveLead)
        return Save;
    // The home side counts an inning as late one sooner, because its next turn in the field
    // belongs to the inning after.
    const int firstLateInning = side_ == HomeTeam ? LastMiddleInning : LastMiddleInning + 1;
    if (inning >= firstLateInning && lead >= 0 && lead <= BiggestSaveLead && tyingRunIsOnDeck)
        return LateWithSmallLead;
    // Reached by a side that is ahead by any number or behind by up to four in the first four
    // innings.
    if (inning <= LastInningOfLongRelief && lead >= -BiggestEarlyDeficit)
        return EarlyAndClose;
    // Ten runs or more either way make it lopsided.
    return AbsInt(lead) > BiggestContestedLead ? Lopsided : Middle;
}

const RosterEntry& TeamRoster::chooseReliever() const
{
    const ReliefSituation situation = reliefSituation();
    for (const StaffRole role : Preferences[static_cast<int>(situation)]) {
        // The first role with anyone available decides, even if a man in a later role would score
        // higher.
        if (const RosterEntry& best = bestOfStaffRole(role, situation); best.isPresent())
            return best;
    }
    return RosterEntry::empty();
}

/// From which side most of our batters hit, or of the three who will be up once a reliever is warm. Switch is neither.
Hand TeamRoster::upcomingHandedness(bool wholeLineup) const
{
    constexpr int BattersWhileWarming = 3;
    constexpr int BattersToFace = 3;
    // Skips the three who will have batted by the time he is warm, then looks at the next three.
    // The slots may run past the end of the order, and the remainder below brings them round to
    // the top.
    const int first = wholeLineup ? 0 : cursor_ + BattersWhileWarming;
    const int count = wholeLineup ? LineupSize : BattersToFace;
    int leftOverRight = 0;
    for (int slot = first; slot < first + count; ++slot) {
        const Hand bats = battingOrderEntry(slot % LineupSize).player.bats;
        // Adds one for a left-handed batter, takes one off for a right-handed one and leaves a
        // switch hitter out. Two lefties and a righty give 1, which means Left.
        leftOverRight += (bats == Hand::Left) - (bats == Hand::Right);
    }
    return leftOverRight > 0 ? Hand::Left : leftOverRight < 0 ? Hand::Right : Hand::Switch;
}

const RosterEntry& TeamRoster::bestOfStaffRole(StaffRole role, ReliefSituation situation) const
{
    // A man brought in early may face the whole order, so the full lineup is weighed then;
    // otherwise just the next few batters.
    const Hand upcoming = theRosters[opponentOf(side_)].upcomingHandedness(situation == ReliefSituation::EarlyAndClose);
    const RosterEntry* best = &RosterEntry::empty();
    int bestScore = 0;
    for (const RosterEntry& entry : entries_) {
        // Relies on the order of GameRole: whatever comes after WarmingUp is not available.
        if (!entry.isPresent() || entry.status.staffRole != role || entry.status.role > GameRole::WarmingUp)
            continue;
        const int score = relieverScore(entry, upcoming);
        // The first candidate is taken whatever his score, so a score of zero still beats having
        // nobody. On a tie the earlier entry stays.
        if (!best->isPresent() || score > bestScore) {
            best = &entry;
            bestScore = score;
        }
    }
    return *best;
}

int TeamRoster::relieverScore(const RosterEntry& entry, Hand upcoming) const
{
    constexpr int NeutralSplit = 50;
    const int score = PercentOf(repertoireScore(entry), effectiveness(entry.id()));
    const int split = entry.skills.at(Skill::PitcherVsLeft);
    if (upcoming == Hand::Switch)
        return score;
    // A split of 50 changes nothing. With a score of 100 and a split of 60 he is worth 120 against
    // mostly right-handed batters and 80 against mostly left-handed ones.
    return score * (upcoming == Hand::Right ? split : 100 - split) / NeutralSplit;
}

/// The one who is furthest along in warming up or, if none has begun, the best rested.
const RosterEntry& TeamRoster::readiestOf(bool (*isCandidate)(const PlayerStatus&)) const
{
    const RosterEntry* best = &RosterEntry::empty();
    int bestProgress = 0;
    // Starts below zero so that even a man with no rest at all can be chosen.
    int bestRest = -1;
    for (const RosterEntry& entry : entries_) {
        // Entries with no warm-up to do are passed over, which also keeps the division below from
        // having a zero divisor.
        if (!entry.isPresent() || entry.status.warmupNeeded <= 0 || !isCandidate(entry.status))
            continue;
        const int progress = entry.status.warmupDone * 100 / entry.status.warmupNeeded;
        const int rest = entry.player.pitchAllowance * 100 / entry.fullAllowance();
        // Rest matters only while nobody has begun. A man at 20 percent beats one at zero who is
        // fully rested, and after that only greater progress can replace him.
        if (progress > bestProgress || (bestProgress <= 0 && rest > bestRest)) {
            best = &entry;
            bestProgress = progress;
            bestRest = rest;
        }
    }
    return *best;
}

const RosterEntry& TeamRoster::freshestReliever() const
{
    // In a rout a position player pitches sooner than tomorrow's starter.
    const bool isRout = -theScoreboard.lead(side_) >= PlayBalance::value(Tune::posPlayerPitchingRuns);
    // Relievers come first either way. In a rout the bench is tried before the starters in the
    // pen, otherwise after them.
    for (const auto isCandidate :
         {isRelieverInPen, isRout ? isOnBenchOrWarming : isInPen, isRout ? isInPen : isOnBenchOrWarming}) {
        if (const RosterEntry& readiest = readiestOf(isCandidate); readiest.isPresent())
            return readiest;
    }
    // Left for the case that none of the three groups has a candidate; it may still return the
    // empty entry.
    return chooseReliever();
}

const RosterEntry& TeamRoster::readyReliever() const
{
    const RosterEntry& onMound = pitcher();
    if (isToast() || onMound.status.warmth >= Warmth::Tired || needsCloser() || onMound.status.injurySeverity != 0) {
        // Searched from the last slot down, so the highest one wins if several are newly warm. A
        // man who is warm but no longer carries the flag is not found here.
        for (int slot = BullpenSlots - 1; slot >= 0; --slot) {
            if (bullpen(slot).status.flags.test(PlayerStatus::NewlyWarm))
                return bullpen(slot);
        }
    }
    // A pinch player who cannot pitch now holds the pitcher's place, so someone is called in even
    // if he is not warm. In other cases the empty entry means no change.
    const bool nobodyToPitch = onMound.status.isPinchPlayer() && !onMound.player.qualified[PosP];
    return nobodyToPitch ? freshestReliever() : RosterEntry::empty();
}

} // namespace ballpark

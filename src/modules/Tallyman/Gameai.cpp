/*
 * Follows the lead and the pitchers of both sides as a game is replayed, and at its end enters
 * wins, losses, saves, holds and the starters' and finishers' credits. Runs are queued until their
 * play is over, then taken one by one, moving the pitcher of record whenever the score is tied or
 * a tie is broken. A reliever's entry is provisional: the staff as it was is kept aside until he
 * throws a pitch, and put back if he never does. The pitching lines in the shared game context
 * must be complete before the decisions are made, because these are judged from them.
 */
#include "modules/Tallyman/Gameai.h"

#include "modules/Tallyman/UpdateFailure.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace tallyman {

using league::PitchingSplit;
using league::PitchingTotals;

namespace {

// Outs of both sides together, six to an inning: 36 here, and 48 for eight innings.
constexpr int OutsInSixInnings = 6 * OutsInInning;
constexpr int OutsInEightInnings = 8 * OutsInInning;

/// Of a pitcher's own outs.
constexpr int StartersShare = 5 * OutsInHalfInning;
constexpr int StartersShareOfShortGame = 4 * OutsInHalfInning;
constexpr int QualityStartOuts = 6 * OutsInHalfInning;
constexpr int QualityStartRuns = 3;

/// Three innings.
constexpr int LongRelief = 3 * OutsInHalfInning;

// Ranks relievers when the win has to be given to one of them. Twelve outs, 4 strikeouts, 2
// singles, 1 run that was earned and 1 walk give 12 + 2 + 4 - 2 * 4 - 1 = 9; the first 2 is for
// the one full inning beyond three.
int effectiveness(const PitchingTotals& his)
{
    const int inningsBeyond = std::max(his.outs - LongRelief, 0) / OutsInHalfInning;
    return his.outs + 2 * inningsBeyond + his.strikeouts - 2 * (his.singles + his.runs + his.earnedRuns) - his.walks -
           his.intentionalWalks;
}

/// The visitors take the field half an inning later.
int outsForSide(int side, int outs)
{
    // After 39 outs the home side is half an inning into its seventh, but the visitors are just
    // starting theirs: 39 - 3 = 36.
    return outs - (side == league::HomeSide ? 0 : OutsInHalfInning);
}

/// The tying run is on base, at bat or on deck; or he has a whole inning to pitch with a small lead. The ninth may be
/// his side's last half in the field, and so may each extra inning: he must come in before it is begun.
bool isSaveSituation(int side, int lead, int outs, int runnersOn)
{
    constexpr int SmallLead = 3;
    const int outsForHisSide = outsForSide(side, outs);
    const bool isInField = fieldingSideAfter(outs) == side;
    // While his own side bats, the men on base are not his to worry about.
    const int runners = isInField ? runnersOn : 0;
    const bool isPastHisNinth = outsForHisSide >= OutsInEightInnings + OutsInHalfInning;
    const bool isHisHalfToCome = !isInField || outsForHisSide % OutsInInning == 0;
    // With a lead of 3 and nobody on, a home reliever qualifies after 48 outs but not after 49.
    // After 51 his ninth is over and he qualifies again, up to 54, where the tenth begins; after
    // 55 he does not.
    const bool hasWholeInning = outsForHisSide <= OutsInEightInnings || (isPastHisNinth && isHisHalfToCome);
    return lead > 0 && (lead <= runners + 2 || (lead == SmallLead && hasWholeInning));
}

} // namespace

bool IsSaveOpportunity(int side, int lead, int outs, int runnersOn)
{
    // By the start of his side's seventh in the field, any lead: he may pitch the three innings that make a save of it.
    const bool isEarly = lead > 0 && outsForSide(side, outs) <= OutsInSixInnings;
    return isEarly || isSaveSituation(side, lead, outs, runnersOn);
}

// The box score must already list a starter for each side. He is of record from the outset, for a
// win as for a loss.
PitcherDecisions::PitcherDecisions(GameContext& game) : game_(game)
{
    for (const int side : BothSides) {
        const PlayerId starter = game.box.teams[side].pitchers.front();
        staffs_[side] = {.starter = starter, .current = starter, .ofRecord = starter, .stint = {starter}};
    }
}

void PitcherDecisions::outRecorded(int side)
{
    ++staffs_[side].stint.outs;
    ++outs_;
}

void PitcherDecisions::settleRuns()
{
    // No runner passes another, so the runs crossed the plate from the lead runner's back to the batter's.
    for (const RunAllowed& run : playsRuns_ | std::views::reverse)
        takeRun(run);
    // The emptied queue makes a second call harmless, so callers may settle whenever they are
    // unsure.
    playsRuns_.clear();
}

void PitcherDecisions::takeRun(const RunAllowed& run)
{
    const auto [side, pitcher] = run;
    Staff& staff = staffs_[side];
    // Level before this run, so it puts his side behind: the loss hangs on the man charged with
    // the run, who may have left the mound already.
    if (leadOf(side) == 0)
        staff.ofRecord = pitcher;
    ++staff.runsAllowed;
    // Level after this run, so earlier claims are void on both sides and whoever is pitching now
    // is of record.
    if (leadOf(side) == 0)
        for (Staff& each : staffs_)
            each.ofRecord = each.current;

    // The lead is lost by the man on the mound, whoever put the runner on: one who left with it has kept it.
    if (leadOf(side) > 0 || staff.current == staff.starter)
        return;
    const auto reliever = std::ranges::find(staff.relievers, staff.current, &Reliever::id);
    if (reliever != staff.relievers.end() && reliever->lead == Reliever::Lead::Kept)
        reliever->lead = Reliever::Lead::Lost;
}

void PitcherDecisions::pitchThrown(int side, PlayerId pitcher)
{
    staffs_[side].current = pitcher;
    // His first pitch makes the entry final, and the saved state is dropped.
    unpitched_[side].reset();
}

void PitcherDecisions::withdrawUnpitched(int side)
{
    const std::optional<BeforeEntry> before = std::exchange(unpitched_[side], std::nullopt);
    if (!before)
        return;
    // Runs belong to the game and not to the man, so the count must outlive the restored staff, or
    // the lead would be wrong from here on.
    const int runsAllowed = staffs_[side].runsAllowed;
    staffs_[side] = before->staff;
    staffs_[side].runsAllowed = runsAllowed;
    game_.box.teams[side].pitchers.resize(before->pitchersUsed);
    game_.box.teams[side].noOutStints.resize(before->noOutStints);
    if (before->hadSaveOpportunity)
        --game_.linesOf(side, before->pitcher)->pitching.edit().saveOpportunities;
}

void PitcherDecisions::relieve(int side, PlayerId pitcher, int runnersOn)
{
    // The order matters: the last play's runs must count in the lead that he inherits, and a
    // predecessor who never pitched must be gone before the staff is copied as the state to return
    // to.
    settleRuns();
    withdrawUnpitched(side);
    Staff& staff = staffs_[side];
    std::vector<PlayerId>& used = game_.box.teams[side].pitchers;
    BeforeEntry& before =
        unpitched_[side].emplace(BeforeEntry{staff, used.size(), game_.box.teams[side].noOutStints.size(), pitcher});

    // A man who comes back keeps his one entry, and his opportunity is judged afresh. What became
    // of an earlier lead stands unless he gets a new opportunity.
    const auto known = std::ranges::find(staff.relievers, pitcher, &Reliever::id);
    Reliever& reliever = known != staff.relievers.end() ? *known : staff.relievers.emplace_back(Reliever{pitcher});
    reliever.hasSaveOpportunity = pitcher != staff.starter && IsSaveOpportunity(side, leadOf(side), outs_, runnersOn);
    reliever.isInSaveSituation = isSaveSituation(side, leadOf(side), outs_, runnersOn);
    if (reliever.hasSaveOpportunity) {
        reliever.lead = Reliever::Lead::Kept;
        ++game_.linesOf(side, pitcher)->pitching.edit().saveOpportunities;
        before.hadSaveOpportunity = true;
    }

    if (std::ranges::count(used, pitcher) == 0)
        used.push_back(pitcher);
    // The outgoing man's stint must be filed before it is overwritten.
    closeStint(side);
    staff.stint = {pitcher, static_cast<std::uint16_t>(outs_)};
    staff.current = pitcher;
    // In a tie the win or the loss is open again, and it is now his to take.
    if (leadOf(side) == 0)
        staff.ofRecord = pitcher;
}

void PitcherDecisions::closeStint(int side)
{
    const PitcherStint& stint = staffs_[side].stint;
    std::vector<PitcherStint>& noOutStints = game_.box.teams[side].noOutStints;
    // Only a stint in which he faced somebody and got nobody out is listed. Once the list is full,
    // further ones are dropped.
    if (stint.battersFaced > 0 && stint.outs == 0 && noOutStints.size() < TeamGameBlock::MaxNoOutStints)
        noOutStints.push_back(stint);
}

DecisionRecord PitcherDecisions::decide()
{
    // Runs of the last play may still be queued, and a man announced at the very end may not have
    // pitched. Both must be cleared up before the lead and the list of relievers are relied on.
    settleRuns();
    for (const int side : BothSides)
        withdrawUnpitched(side);
    RequireConsistent(leadOf(league::HomeSide) != 0);
    DecisionRecord decisions;
    for (const int side : BothSides) {
        DecisionRecord::Side& decided = decisions.sides[side];
        if (leadOf(side) > 0) {
            decided.pitcher = winningPitcher(side);
            award(side, decided.pitcher, &PitchingTotals::wins, &PitchingSplit::wins);
        } else {
            decided.pitcher = staffs_[side].ofRecord;
            award(side, decided.pitcher, &PitchingTotals::losses, &PitchingSplit::losses);
        }
        awardStarter(side);
        // After the winner is known, since he cannot have the save as well.
        decided.saver = awardRelievers(side, decided.pitcher);
        closeStint(side);
    }
    return decisions;
}

PitchingTotals PitcherDecisions::totalsOf(int side, PlayerId pitcher) const
{
    const GameLines* his = game_.linesOf(side, pitcher);
    return his ? his->pitching.counts() : PitchingTotals{};
}

void PitcherDecisions::award(int side, PlayerId pitcher, league::Counter PitchingTotals::*inTotals,
                             league::Counter PitchingSplit::*inSplit)
{
    GameLines* his = game_.linesOf(side, pitcher);
    if (!his)
        return;
    // Set and not added to, so a repeated award still counts once. Only the man's own line is
    // changed, not his team's total.
    his->pitching.edit().*inTotals = 1;
    if (inSplit)
        his->pitchingSplits.all.edit().*inSplit = 1;
}

PlayerId PitcherDecisions::winningPitcher(int side) const
{
    const Staff& staff = staffs_[side];
    const PitchingTotals ofRecord = totalsOf(side, staff.ofRecord);
    const int share = outs_ < OutsInSixInnings ? StartersShareOfShortGame : StartersShare;
    // A starter needs 15 outs of his own, or 12 if the game had fewer than 36. With 14 outs in a
    // game of 54 he loses the win to a reliever.
    const bool leftTooSoon = staff.ofRecord == staff.starter && ofRecord.outs < share;
    const PlayerId winner = leftTooSoon ? mostEffectiveReliever(side) : staff.ofRecord;
    if (ofRecord.games > 0)
        return winner;

    // Nobody wins without a pitch: it falls to the last man before him who threw one.
    PlayerId lastToPitch = staff.starter;
    for (const Reliever& reliever : staff.relievers) {
        if (totalsOf(side, reliever.id).games > 0)
            lastToPitch = reliever.id;
        if (reliever.id == winner)
            return lastToPitch;
    }
    return winner;
}

PlayerId PitcherDecisions::mostEffectiveReliever(int side) const
{
    const Staff& staff = staffs_[side];
    // A lone reliever gets it however he pitched.
    if (staff.relievers.size() == 1)
        return staff.relievers.front().id;

    PlayerId best = staff.starter;
    std::optional<std::pair<int, int>> toBeat;
    for (const Reliever& reliever : staff.relievers) {
        const Counted<PitchingTotals>& his = game_.linesOf(side, reliever.id)->pitching;
        if (reliever.id == staff.starter || !his)
            continue;
        // Merit is compared first and then outs: (9, 7) beats (9, 6). In a full tie the earlier
        // reliever keeps his place.
        if (const std::pair<int, int> merit(effectiveness(*his), his->outs); !toBeat || merit > *toBeat) {
            best = reliever.id;
            toBeat = merit;
        }
    }
    return best;
}

void PitcherDecisions::awardStarter(int side)
{
    const Staff& staff = staffs_[side];
    const PitchingTotals his = totalsOf(side, staff.starter);
    award(side, staff.starter, &PitchingTotals::gamesStarted, &PitchingSplit::gamesStarted);
    if (his.outs >= QualityStartOuts && his.earnedRuns <= QualityStartRuns)
        award(side, staff.starter, &PitchingTotals::qualityStarts);
    // Withdrawn relievers are off this list by now, so one who was only announced does not cost
    // the starter his complete game.
    if (!staff.relievers.empty())
        return;
    award(side, staff.starter, &PitchingTotals::completeGames);
    if (staff.runsAllowed == 0)
        award(side, staff.starter, &PitchingTotals::shutouts);
}

PlayerId PitcherDecisions::awardRelievers(int side, PlayerId decided)
{
    const Staff& staff = staffs_[side];
    if (!staff.relievers.empty() && staff.current != staff.starter)
        award(side, staff.current, &PitchingTotals::gamesFinished);

    PlayerId saver = league::NoPlayer;
    for (const Reliever& reliever : staff.relievers) {
        if (!reliever.hasSaveOpportunity || reliever.id == decided)
            continue;
        if (reliever.id != staff.current) {
            // A hold is for a save situation that he handed on. An earlier lead of more is one only if he pitched the
            // three innings that would have made a save of it.
            const int outs = totalsOf(side, reliever.id).outs;
            // A man who came in six runs ahead in the sixth and got 5 outs has no hold; with 9
            // outs he has one. The final score is not asked, so men of the losing side can have
            // holds too.
            const bool heldASave = reliever.isInSaveSituation || outs >= LongRelief;
            if (reliever.lead == Reliever::Lead::Kept && outs > 0 && heldASave)
                award(side, reliever.id, &PitchingTotals::holds);
        } else if (leadOf(side) > 0) {
            saver = reliever.id;
            award(side, saver, &PitchingTotals::saves, &PitchingSplit::saves);
        }
    }
    return saver;
}

} // namespace tallyman

/// When the computer manager changes his fielders: for a better glove, in a double switch, or after an injury.

#include "engine/Math/Integer.h"
#include "modules/KDSim/records/roster/Judgement.h"
#include "modules/KDSim/records/roster/RosterLogs.h"

#include <fmt/format.h>

#include <algorithm>

namespace ballpark {
namespace {

/// Defensive ratings, of which those up the middle count twice.
struct DefenseSum {
    int sum = 0;
    int weight = 0;

    // A shortstop rated 80 and a left fielder rated 50 give a sum of 210 and a weight of 3, thus
    // an average of 70. Someone absent or without a position changes neither number.
    void add(const RosterEntry& entry, Position position)
    {
        if (position == NoPosition || !entry.isPresent())
            return;
        const bool isUpTheMiddle = position == PosC || position == Pos2B || position == PosSS || position == PosCF;
        const int times = isUpTheMiddle ? 2 : 1;
        sum += times * entry.skills.defenseAt(position);
        weight += times;
    }
    // An empty sum averages 0 instead of dividing by zero.
    int average() const { return weight == 0 ? 0 : sum / weight; }
};

// The flag stays up until findInjuryReplacement has dealt with the man.
bool isNewlyInjured(const RosterEntry& entry)
{
    return entry.status.flags.test(PlayerStatus::InjuryUnhandled);
}

// Writes the chain one line per mover: the first goes in for the man taken out, each later one for
// the mover before him. Only the first line carries the heading, and the first absent mover ends
// the list.
void logPoorFielder(const DefensiveMove& move, int chance)
{
    std::string lines;
    const RosterEntry* replaced = move.out;
    for (const RosterEntry* mover : move.movers) {
        if (!mover->isPresent())
            break;
        lines += fmt::format("{:16}{} in for {}\r\n", lines.empty() ? " Poor Fielder - " : "", mover->lastName(),
                             replaced->lastName());
        replaced = mover;
    }
    logSubCheck(lines, chance);
}

} // namespace

/// Those who could take that position and are not spoken for. A pinch hitter who stands in for the pitcher is: he is
/// about to give way to a reliever.
std::vector<int> TeamRoster::moversTo(Position position, const Chain& taken, int out, GameRole lastRole,
                                      bool anyone) const
{
    std::vector<int> movers;
    // With NoPosition the loop does not run at all, so a mover from the bench, who leaves no gap
    // behind, needs no successor.
    for (int index = 0; index < Size && position != NoPosition; ++index) {
        const RosterEntry& man = entries_[index];
        // The designated hitter and the pitcher keep their places, and nobody may appear twice in
        // a chain.
        const bool isSpokenFor = index == out || index == positions_[PosDH] || index == positions_[PosP] ||
                                 std::ranges::find(taken, index) != taken.end();
        // The role limit is a comparison by enum order. With anyone set, the man need not be
        // qualified for the position.
        if (man.isPresent() && !man.player.isPitcher() && !isSpokenFor && man.status.role <= lastRole &&
            (anyone || man.player.qualified[position]))
            movers.push_back(index);
    }
    return movers;
}

// Tries chains of up to three men: the first takes the position, the second the place the first
// has left, the third the place of the second. The chain with the highest alignmentDefense wins,
// and there is no result only when nobody can be the first.
std::optional<TeamRoster::Chain> TeamRoster::bestChain(Position position, bool benchOnly) const
{
    const int out = positions_[position];
    const GameRole firstRole = benchOnly ? GameRole::Bench : GameRole::PlayingInjured;
    // An empty list becomes a single None, so that the inner loops still run once and the shorter
    // chain is scored too.
    const auto orNobody = [](std::vector<int> movers) {
        if (movers.empty())
            movers.push_back(None);
        return movers;
    };

    std::optional<Chain> best;
    int bestDefense = 0;
    // For a newly injured man a replacement without the qualification is accepted as well.
    for (const int first : moversTo(position, nobody<3>(), out, firstRole, isNewlyInjured(entry(out)))) {
        const Chain one = {first, None, None};
        for (const int second : orNobody(moversTo(fieldPositionOf(first), one, out, GameRole::PlayingInjured, false))) {
            const Chain two = {first, second, None};
            for (const int third : orNobody(moversTo(fieldPositionOf(second), two, out, GameRole::WarmingUp, false))) {
                const Chain chain = {first, second, third};
                const int defense = alignmentDefense(position, chain);
                // The first chain is taken whatever its rating; after that only a better one
                // replaces it, so a tie keeps the earlier.
                if (!best || defense > bestDefense) {
                    best = chain;
                    bestDefense = defense;
                }
            }
        }
    }
    return best;
}

/// Each mover changes places with the man who is to go out, who stays in if the last of them came from the field.
int TeamRoster::alignmentDefense(Position position, const Chain& chain) const
{
    // The moves are played through on a copy, and the real positions stay as they are.
    auto alignment = positions_;
    const int out = positions_[position];
    // Say the shortstop goes out and the chain is the second baseman, then a bench man. The second
    // baseman moves to short and the outgoing man is put at second for the moment; then the bench
    // man takes second, and the outgoing man is gone from the alignment. With an empty chain the
    // present alignment is rated.
    for (const int mover : chain) {
        if (mover == None)
            break;
        alignment[position] = mover;
        position = fieldPositionOf(mover);
        // A man from the bench leaves no place for the outgoing man to go to.
        if (position == NoPosition)
            break;
        alignment[position] = out;
    }

    DefenseSum defense;
    for (int place = PosP; place <= PosRF; ++place)
        defense.add(entry(alignment[place]), static_cast<Position>(place));
    return defense.sum;
}

// Rates the men who now hold the places at stake: the outgoing man and the first two movers. The
// third is left out because his own place is not refilled. A mover from the bench has no position
// and adds nothing.
int TeamRoster::averageDefenseOf(int out, const Chain& chain) const
{
    DefenseSum defense;
    for (const int index : {out, chain[0], chain[1]})
        defense.add(entry(index), fieldPositionOf(index));
    return defense.average();
}

// Rates the same places after the move, each mover at the position that the one before him has
// given up.
int TeamRoster::averageDefenseAfter(Position position, const Chain& chain) const
{
    DefenseSum defense;
    for (const int mover : chain) {
        defense.add(entry(mover), position);
        position = fieldPositionOf(mover);
    }
    return defense.average();
}

/// A manager is slow to use up his last man for a position.
int TeamRoster::lastManAdjust(Position position, Tune noPrimary, Tune noQualified) const
{
    // Both adjustments apply together if one man or none is left on either count.
    return (reserves_.byPrimaryPosition[position] <= 1 ? PlayBalance::value(noPrimary) : 0) +
           (reserves_.qualifiedAt[position] <= 1 ? PlayBalance::value(noQualified) : 0);
}

int TeamRoster::chanceOfDefensiveSub(Position position, const Chain& chain) const
{
    const RosterEntry& out = atPosition(position);
    // Someone out of position is replaced for certain, as every throw below 100 passes.
    if (!out.player.qualified[position])
        return 100;
    // Up to the sixth inning this is 0 and in the seventh 1; all innings after regulation share
    // the last step.
    const int lateness = ClampInt(theScoreboard.inning(), LastMiddleInning, RegulationInnings) - LastMiddleInning;
    return PlayBalance::value(Tune::defSubBase) + PlayBalance::value(Tune::defSubBeforeInn7Adjust, lateness) +
           fiveStepScale(averageDefenseOf(positions_[position], chain), Tune::defSubVeryHighCurrDefThresh) +
           fiveStepScale(averageDefenseAfter(position, chain), Tune::defSubVeryHighNewDefThresh) +
           lastManAdjust(position, Tune::defSubNoPrimaryPosAdjust, Tune::defSubNoQualifiedPosAdjust) +
           injuryAdjust(out, Tune::defSubPerInjuryPointAdjust);
}

// Proposes a move without carrying it out. Since the dice are thrown here, two calls in the same
// situation can answer differently.
std::optional<DefensiveMove> TeamRoster::checkDefensiveSub(Position position, bool benchOnly) const
{
    const RosterEntry& out = atPosition(position);
    // A healthy fielder is looked at only when his side leads in a close and late game.
    const bool protectsLead = isCloseAndLate() && theScoreboard.lead(side_) > 0;
    if (!out.isPresent() || position == PosDH || !(protectsLead || isNewlyInjured(out)))
        return std::nullopt;

    const std::optional<Chain> chain = bestChain(position, benchOnly);
    const bool couldStay = out.player.qualified[position] && !isNewlyInjured(out);
    // A man who could stay goes only if the defense gets no worse; equal is good enough. Someone
    // injured or unqualified may give way to a weaker glove.
    if (!chain || (couldStay && alignmentDefense(position, *chain) < alignmentDefense(position, nobody<3>())))
        return std::nullopt;

    const auto [first, second, third] = *chain;
    // The move points into the roster's own entries and must not outlive them.
    const DefensiveMove move{&out, {&entry(first), &entry(second), &entry(third)}};
    const int chance = chanceOfDefensiveSub(position, *chain);
    // Logged before the dice are thrown, so rejected moves are in the log too.
    logPoorFielder(move, chance);
    return decidesTo(chance) ? std::optional(move) : std::nullopt;
}

// Asks whether he could bat this half even if every batter before him made an out.
bool TeamRoster::pitcherDueSoon() const
{
    const int slot = battingSlotOf(positions_[PosP]);
    // In a lineup of nine, with the cursor at 7 and the pitcher at 1, this is (1 - 7 + 9) % 9 = 3:
    // soon enough with nobody out, but not with one out. Adding the size keeps the remainder from
    // going negative.
    const int battersBeforeHim = (slot - cursor_ + LineupSize) % LineupSize;
    return slot != None && battersBeforeHim <= OutsPerHalf - theScoreboard.outs();
}

// The ratings are hitting or fielding ones, as checkDoubleSwitch chooses, and both kinds are held
// against the same thresholds.
int TeamRoster::chanceOfDoubleSwitch(Position position, int currentRating, int newRating, bool isPinchPlayer) const
{
    return PlayBalance::value(Tune::doubleSwitchBase) +
           (pitcherDueSoon() ? PlayBalance::value(Tune::doubleSwitchPitcherDueAdjust) : 0) +
           (isPinchPlayer ? PlayBalance::value(Tune::doubleSwitchPHAdjust) : 0) +
           lastManAdjust(position, Tune::doubleSwitchNoPrimaryPosAdjust, Tune::doubleSwitchNoQualifiedPosAdjust) +
           fiveStepScale(currentRating, Tune::doubleSwitchVeryHighCurrDefThresh) +
           fiveStepScale(newRating, Tune::doubleSwitchVeryHighNewDefThresh);
}

std::optional<Replacement> TeamRoster::checkDoubleSwitch(bool byOffense, const RosterEntry& reliever) const
{
    // With a designated hitter the pitcher has no turn at bat to put off.
    if (positions_[PosDH] != None)
        return std::nullopt;

    // The reliever is to bat as late as possible: in the place of one of the three who have just had their turn.
    Replacement best{&RosterEntry::empty(), &RosterEntry::empty()};
    int bestChance = 0;
    int lastChance = 0;
    for (const int placesBack : {1, 2, 3}) {
        // With the cursor at 1 in a lineup of nine, this visits the slots 0, 8 and 7.
        const int index = battingOrder_[(cursor_ - placesBack + LineupSize) % LineupSize];
        const Position position = fieldPositionOf(index);
        // The reliever takes over the pitcher's place anyway, and a man without a field position
        // leaves none for the newcomer.
        if (position == NoPosition || position == PosP)
            continue;
        const auto rating = [&](const RosterEntry& man) {
            return byOffense ? man.skills.at(Skill::Offense) : man.skills.defenseAt(position);
        };
        const RosterEntry& in =
            bestOnBench([&](const RosterEntry& man) { return man.player.qualified[position] ? rating(man) : 0; });
        // The reliever cannot also be the fielder who comes in.
        if (!in.isPresent() || in.id() == reliever.id())
            continue;

        const RosterEntry& out = entries_[index];
        lastChance = chanceOfDoubleSwitch(position, rating(out), rating(in), out.status.isPinchPlayer());
        // On a tie the man who batted last stays chosen, whose slot comes up again the latest.
        if (lastChance > bestChance) {
            best = {&in, &out};
            bestChance = lastChance;
        }
    }

    // If no pair had a chance above 0, the dice are not thrown.
    const bool switches = bestChance > 0 && decidesTo(bestChance);
    if (lastChance > 0) {
        logSubCheck(fmt::format(" Double Switch\r\n  Relief Pitch  - {} going in\r\n  Defensive Sub - {} in for {}\r\n",
                                reliever.lastName(), best.in->lastName(), best.out->lastName()),
                    bestChance);
    }
    return switches ? std::optional(best) : std::nullopt;
}

// Picks the man by the kind of position and returns the empty entry if there is none. Without a
// pinch hitter to take over as designated hitter, the pitcher bats for himself.
const RosterEntry& TeamRoster::replacementAt(Position position) const
{
    if (position == PosP)
        return chooseReliever();
    if (position == PosDH) {
        const RosterEntry& hitter = bestPinchHitter(PinchHitMode::ForPitcher);
        return hitter.isPresent() ? hitter : pitcher();
    }

    // In a game that is decided, the glove matters less than having played lately.
    constexpr int DecidedLead = 6;
    // The lead counts either way, whether the side is far ahead or far behind. If nobody on the
    // bench qualifies, the usual check below decides.
    if (AbsInt(theScoreboard.lead(side_)) >= DecidedLead) {
        const RosterEntry& sharpest = bestOnBench(
            [&](const RosterEntry& man) { return man.player.qualified[position] ? man.player.workload : 0; });
        if (sharpest.isPresent())
            return sharpest;
    }
    // Only the bench is searched, so the first mover alone is the replacement. The dice in
    // checkDefensiveSub may still turn him down.
    const std::optional<DefensiveMove> move = checkDefensiveSub(position, true);
    return move ? *move->movers[0] : RosterEntry::empty();
}

std::optional<Replacement> TeamRoster::findInjuryReplacement(Position position)
{
    const RosterEntry& injured = atPosition(position);
    if (!isNewlyInjured(injured))
        return std::nullopt;
    // The search has to come before the flag is cleared, because checkDefensiveSub and
    // injuryAdjust look at that flag.
    const RosterEntry& replacement = replacementAt(position);
    // Cleared even if nobody was found, so that each injury is considered once.
    entries_[positions_[position]].status.flags.clear(PlayerStatus::InjuryUnhandled);
    return replacement.isPresent() ? std::optional(Replacement{&replacement, &injured}) : std::nullopt;
}

bool TeamRoster::hasInjuredStarter() const
{
    return std::ranges::any_of(positions_, [&](int index) { return isNewlyInjured(entry(index)); });
}

bool TeamRoster::needsForcedSub() const
{
    // This goes by severity and not by the flag, so it stays true after findInjuryReplacement, for
    // as long as the man holds a position.
    return std::ranges::any_of(positions_, [&](int index) { return entry(index).status.injurySeverity >= 100; });
}

} // namespace ballpark

/*
 * Fits a team's saved lineup to the game's designated hitter rule, against the hand of the
 * opposing starter. buildGameLineup picks the starter, loads the saved order and fielders,
 * replaces both when a name no longer belongs, and then settles who bats in the pitcher's place.
 * Whenever an order has to be drawn up again, orderFielders values the men and orderBatters hands
 * out the places by a fixed table of rules. Between these steps OpenSlot marks the place that is
 * still to be given to the hitter or the pitcher.
 */
#include "modules/quickplay/game/GameLineup.h"

#include "league/TRV_Sys/League/lineups/AutoLineup.h"
#include "league/TRV_Sys/League/lineups/BuildLineup.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace clubhouse {

using namespace league;

namespace {

using Candidate = BattingCandidate;
using Statistic = int Candidate::*;
/// Of those on a shortlist, the first with the highest merit gets the place.
using Merit = std::tuple<int, int, int>;

// clang-format off
Merit tableSetter(const Candidate& man) { return {-man.power, man.contact, 0}; }
Merit slugger(const Candidate& man)     { return {man.power, man.contact, 0}; }
Merit bestHitter(const Candidate& man)  { return {man.batting + man.contactPower, man.contact, 0}; }
Merit batHandler(const Candidate& man)  { return {man.contact, -man.power, 0}; }
Merit runProducer(const Candidate& man) { return {man.contactPower, man.power, man.contact}; }
// Equal merits let max_element keep the first man, so the ranking by the statistic alone decides.
Merit anybody(const Candidate&)         { return {}; }
// clang-format on

/// In the order in which the places are filled.
constexpr struct SlotRule {
    // Counted from one, so orderBatters subtracts one to get the index.
    std::size_t place;
    Statistic statistic;
    // The value that puts a man on the shortlist, provided that at least two reach it.
    int threshold;
    Merit (*merit)(const Candidate&);
} SlotRules[] = {
    {1, &Candidate::contactSpeed, 50, tableSetter}, {4, &Candidate::contactPower, 40, slugger},
    {3, &Candidate::batting, 2000, bestHitter},     {2, &Candidate::contactSpeed, 101, batHandler},
    {5, &Candidate::contactPower, 0, runProducer},  {6, &Candidate::contactPower, 0, runProducer},
    {9, &Candidate::contactSpeed, 0, slugger},      {7, &Candidate::contactPower, 0, runProducer},
    {8, &Candidate::contactPower, 0, anybody},
};

// Sorts from the highest value down. Ties in contactSpeed go to the man with less power, ties in
// the other statistics to the one with more contact, and full ties keep the order in which they
// came.
void rank(std::vector<Candidate>& candidates, Statistic statistic)
{
    std::ranges::stable_sort(candidates, std::greater(), [&](const Candidate& man) {
        return std::pair(man.*statistic, statistic == &Candidate::contactSpeed ? -man.power : man.contact);
    });
}

/// How many of the ranked candidates are good enough. When that leaves no choice, those who are near the best are.
std::ptrdiff_t shortlistLength(const std::vector<Candidate>& ranked, const SlotRule& rule)
{
    // The list is sorted by this same statistic, so the number of men who reach a threshold is
    // also the length of the prefix that holds them.
    const auto reaching = [&](int threshold) {
        return std::ranges::count_if(ranked, [&](const Candidate& man) { return man.*rule.statistic >= threshold; });
    };
    if (const auto length = reaching(rule.threshold); length >= 2)
        return length;
    const int best = ranked.front().*rule.statistic;
    const int margin = rule.statistic == &Candidate::batting ? 250 : 5;
    // With a threshold of 40 and a best contactPower of 38, everyone from 33 up is listed. A best
    // of 5 or less is not lowered, so just his equals join him. The best man himself counts either
    // way, which keeps the shortlist from being empty.
    return reaching(best > margin ? best - margin : best);
}

PlayerId takeBatter(std::vector<Candidate>& candidates, const SlotRule& rule)
{
    if (candidates.empty())
        return NoPlayer;
    rank(candidates, rule.statistic);
    const auto chosen = std::ranges::max_element(
        candidates.begin(), candidates.begin() + shortlistLength(candidates, rule), std::less(), rule.merit);
    // Read before the erase, which invalidates the iterator. The erase in turn keeps the man from
    // being given a second place.
    const PlayerId id = chosen->id;
    candidates.erase(chosen);
    return id;
}

// Ids that the team cannot resolve are left out, so the pool may hold fewer men than there are
// places. Those filled last then get NoPlayer.
BattingOrder orderFielders(const Team& team, const Alignment& fielders, Hand hand, bool designatedHitter)
{
    std::vector<Candidate> candidates;
    for (const PlayerId id : fielders)
        if (const PlayerRecord* man = team.playerById(id))
            candidates.push_back({id, man->battingValue(hand), man->contactSpeedValue(hand),
                                  man->contactPowerValue(hand), man->currentRatings().contact,
                                  man->currentRatings().power});
    return orderBatters(candidates, designatedHitter);
}

bool holds(std::span<const PlayerId> ids, PlayerId id)
{
    return std::ranges::find(ids, id) != ids.end();
}

bool isOnStaff(const PitchingStaff& staff, PlayerId id)
{
    return holds(staff.rotation, id) || holds(staff.longRelievers, id) || holds(staff.middleRelievers, id) ||
           holds(staff.setupRelievers, id) || holds(staff.closers, id);
}

// Looks among the active, uninjured men who are neither pitchers on the staff nor already in the
// order. The order passed in must therefore be the one that the new hitter is to join.
PlayerId bestOnBench(const Team& team, const BattingOrder& order, Hand hand)
{
    const RosterRecord& roster = team.roster().record();
    std::vector<PlayerId> bench;
    for (const RosterSlot& slot : std::span(roster.slots).first(RosterRecord::ReserveEnd)) {
        const PlayerRecord* man = team.playerById(slot.id);
        if (man && slot.isActive() && !man->isInjured() && !isOnStaff(roster.staff, slot.id) && !holds(order, slot.id))
            bench.push_back(slot.id);
    }
    return BestHitter(team, hand, bench);
}

/// A man who has left the team since the lineups were saved leaves a gap, or a name that the game does not know.
bool fillsItsPlaces(const TeamBlock& block)
{
    // An open place in the order is accepted, since it is the pitcher's. The fielders get no such
    // allowance.
    const auto isOnRoster = [&](PlayerId id) { return isPlayer(id) && holds(block.roster, id); };
    // Checked apart from the other fielders, because a lineup may do without him. If one is named,
    // he has to be on the roster.
    const PlayerId hitter = block.fielders[FieldPosition::DesignatedHitter];
    return std::ranges::all_of(block.battingOrder, [&](PlayerId id) { return id == OpenSlot || isOnRoster(id); }) &&
           std::ranges::all_of(std::span(block.fielders).first(FieldPositionCount - 1), isOnRoster) &&
           (!isPlayer(hitter) || isOnRoster(hitter));
}

/// The fielders as a computer manager would place them, and the order in which they bat, with the pitcher's place
/// left open for the designated hitter or the pitcher himself.
void fillAfresh(TeamBlock& block, const Team& team, Hand hand)
{
    // The starter is held back so that he is not placed at another position. This needs
    // block.starter to be set already.
    std::vector<PlayerId> candidates;
    std::ranges::copy_if(block.roster, std::back_inserter(candidates),
                         [&](PlayerId id) { return isPlayer(id) && id != block.starter; });
    block.fielders = BuildAlignment(team, hand, candidates, false);
    block.battingOrder = orderFielders(team, block.fielders, hand, false);
}

void addDesignatedHitter(TeamBlock& block, const Team& team, Hand hand)
{
    // An order without an open place has no room for another hitter and stays as it was saved.
    if (!holds(block.battingOrder, OpenSlot))
        return;
    // The hitter is sought while the old order still stands, so nobody who bats already can be
    // picked. The order is then drawn up anew, and he may bat anywhere in it, not just in the
    // place that was open.
    block.fielders[FieldPosition::DesignatedHitter] = bestOnBench(team, block.battingOrder, hand);
    block.battingOrder = orderFielders(team, block.fielders, hand, true);
}

void letPitcherBat(TeamBlock& block, const Team& team, Hand hand)
{
    // The exchange empties the position and tells whether somebody held it. If so, the order is
    // drawn up again without him, which opens the ninth place.
    if (std::exchange(block.fielders[FieldPosition::DesignatedHitter], NoPlayer) != NoPlayer)
        block.battingOrder = orderFielders(team, block.fielders, hand, false);
    BattingOrder& order = block.battingOrder;
    // Searched from the back, so the starter takes the last open place. In an order with none he
    // replaces the ninth batter.
    const auto lastOpen = std::find(order.rbegin(), order.rend(), OpenSlot);
    (lastOpen != order.rend() ? *lastOpen : order.back()) = block.starter;
}

} // namespace

// Takes the candidates by value, because each pick removes a man from the list.
BattingOrder orderBatters(std::vector<Candidate> candidates, bool designatedHitter)
{
    BattingOrder order{};
    // The ninth place is filled before the seventh and eighth, so its rule chooses from three men
    // when nine are given.
    for (const SlotRule& rule : SlotRules) {
        // Without the designated hitter the ninth place uses up no candidate, and eight fielders
        // fill places one to eight.
        const bool isPitchers = rule.place == order.size() && !designatedHitter;
        order[rule.place - 1] = isPitchers ? OpenSlot : takeBatter(candidates, rule);
    }
    return order;
}

void buildGameLineup(TeamBlock& block, const Team& team, Hand hand, bool designatedHitter)
{
    // Comes first, because fillAfresh and letPitcherBat both read the starter from the block.
    block.starter = RotationStarterOnTeam(team);
    block.battingOrder = team.lineups().orderVs(hand);
    block.fielders = team.lineups().fieldersVs(hand);
    if (!fillsItsPlaces(block))
        fillAfresh(block, team, hand);

    PitchingStaff::Rotation& rotation = block.staff.rotation;
    // A swap, not a shift: a starter found third trades places with the first man, and the second
    // stays put. One who is not in the rotation leaves it unchanged.
    if (const auto turn = std::ranges::find(rotation, block.starter); turn != rotation.end())
        std::iter_swap(rotation.begin(), turn);

    if (designatedHitter)
        addDesignatedHitter(block, team, hand);
    else
        letPitcherBat(block, team, hand);
}

// Asks for the starter in the same way as buildGameLineup, so one side's lineup can be built
// before the other side's block is filled.
Hand starterHand(const Team& team)
{
    const PlayerRecord* starter = team.playerById(RotationStarterOnTeam(team));
    return starter ? starter->throws() : Hand::Right;
}

} // namespace clubhouse

/*
 * Fills the nine slots of a batting order by letting the slot rules choose in turn from a
 * shrinking pool of batters. Each rule ranks the pool by its statistic, cuts it to a shortlist,
 * and narrows that by power and then contact until one man stands at the front, who gets the slot
 * and leaves the pool. The helpers reorder the caller's batters in place and return prefixes of
 * the same storage, so they need a pool that is not empty.
 */
#include "league/TRV_Sys/League/lineups/BuildLineup.h"

#include <functional>

namespace league {
namespace {

struct Batter {
    PlayerId id;
    FieldPosition position;
    int battingValue;
    int contactSpeed;
    int contactPower;
    int contact;
    int power;
};

using Statistic = int Batter::*;

struct SlotRule {
    std::size_t slot; ///< From 1.
    Statistic statistic;
    /// With one, all who reach it are considered, or failing that those close to the best. Without, only the best.
    std::optional<int> threshold;
};

constexpr std::size_t PitchersSlot = 9;
constexpr int CloseToTheBest = 5;

/// The slots that matter most choose first.
constexpr SlotRule BattingSlotRules[] = {
    {1, &Batter::contactSpeed, 50}, {4, &Batter::contactPower, 40}, {3, &Batter::battingValue, 40},
    {2, &Batter::contactSpeed, 0},  {5, &Batter::contactPower},     {6, &Batter::contactPower},
    {9, &Batter::contactSpeed},     {7, &Batter::contactPower},     {8, &Batter::contact},
};

/// From the pitcher to the designated hitter. The higher wins a tie.
struct {
    std::array<int, 10> hitting;
    std::array<int, 10> running;
} constexpr PositionTiePriority = {.hitting = {4, 6, 3, 7, 1, 5, 2, 8, 9, 0},
                                   .running = {2, 3, 7, 4, 8, 6, 9, 5, 1, 0}};

/// Sorts by a value, highest first, and returns those who share the first.
std::span<Batter> RankCandidates(std::span<Batter> batters, const SlotRule& rule, auto value)
{
    const auto& priority =
        rule.statistic == &Batter::contactSpeed ? PositionTiePriority.running : PositionTiePriority.hitting;
    // The priorities in a table all differ and each batter has his own position, so no two compare
    // equal and an unstable sort still gives one outcome.
    std::ranges::sort(batters, std::greater{}, [&](const Batter& batter) {
        return std::pair(std::invoke(value, batter), priority[indexOf(batter.position)]);
    });
    const auto sharing = std::ranges::count(batters, std::invoke(value, batters.front()), value);
    return batters.first(static_cast<std::size_t>(sharing));
}

std::span<Batter> shortlist(std::span<Batter> batters, const SlotRule& rule)
{
    // Needed even with a threshold, because it sorts the whole pool: those who reach a mark are
    // then exactly the first so many.
    const std::span<Batter> best = RankCandidates(batters, rule, rule.statistic);
    if (!rule.threshold)
        return best;
    const auto reaching = [&](int mark) {
        const auto count =
            std::ranges::count_if(batters, [&](const Batter& one) { return one.*rule.statistic >= mark; });
        return batters.first(static_cast<std::size_t>(count));
    };
    // A mark counts only when two or more reach it. For slot 1, with its 50, values of 60, 52 and
    // 48 leave the first two, but 60, 48 and 44 leave only the 60, as nobody else has 55. A
    // threshold of 0 goes straight to the closeness test.
    if (*rule.threshold != 0 && reaching(*rule.threshold).size() >= 2)
        return reaching(*rule.threshold);
    return reaching(best.front().*rule.statistic - CloseToTheBest);
}

/// Brings the slot's man to the front. Power is saved for the slots that ask for it.
void chooseBatter(std::span<Batter> batters, const SlotRule& rule)
{
    // Negating makes the lowest rank first: of powers 30 and 10, slot 1 keeps the 10 and slot 4
    // the 30.
    const int sign = rule.statistic == &Batter::contactPower ? 1 : -1;
    const auto byPower = [&](const Batter& batter) { return sign * batter.power; };
    // Each ranking reorders only the prefix that the one inside it left, so the final winner is
    // also at the front of the whole pool.
    RankCandidates(RankCandidates(shortlist(batters, rule), rule, byPower), rule, &Batter::contact);
}

std::vector<Batter> battersOf(const Team& team, Hand hand, const Alignment& fielders, bool designatedHitter)
{
    std::vector<Batter> batters;
    const FieldPosition last = designatedHitter ? FieldPosition::DesignatedHitter : FieldPosition::RightField;
    for (std::size_t index = indexOf(FieldPosition::Catcher); index <= indexOf(last); ++index) {
        if (const PlayerRecord* player = team.playerById(fielders[positionAt(index)]))
            batters.push_back({player->id(), positionAt(index), player->battingValue(hand),
                               player->contactSpeedValue(hand), player->contactPowerValue(hand),
                               player->currentRatings().contact, player->currentRatings().power});
    }
    return batters;
}

} // namespace

BattingOrder BuildBattingOrder(const Team& team, Hand hand, const Alignment& fielders, PlayerId starter,
                               bool designatedHitter)
{
    const bool pitcherBats = !designatedHitter || !isPlayer(fielders[FieldPosition::DesignatedHitter]);
    std::vector<Batter> batters = battersOf(team, hand, fielders, designatedHitter);

    BattingOrder order;
    order.fill(OpenSlot);
    for (const SlotRule& rule : BattingSlotRules) {
        // The starter uses up no batter. If the pool runs dry, the slots whose rules come last
        // stay open: with seven batters and the pitcher batting, that is slot 8.
        if (rule.slot == PitchersSlot && pitcherBats) {
            order[rule.slot - 1] = starter;
        } else if (!batters.empty()) {
            chooseBatter(batters, rule);
            order[rule.slot - 1] = batters.front().id;
            batters.erase(batters.begin());
        }
    }
    return order;
}

} // namespace league

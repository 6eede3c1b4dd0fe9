/*
 * Chooses the best man for each position against a given hand, then a designated hitter from those
 * left over. BestByPosition lets one man win several positions; settle then takes the positions in
 * PositionFillOrder and leaves each man only one, bringing in replacements from the bench. Nobody
 * on the bench holds a claim while this goes on, so a man already placed cannot be brought in
 * again. The claims point at the Team's own player records, which must stay in place meanwhile.
 */
#include "league/TRV_Sys/League/lineups/BuildLineup.h"

#include "engine/Utility/random/AdditiveRandom.h"

namespace league {
namespace {

using enum FieldPosition;
using Positions = std::span<const FieldPosition>;
using Candidates = std::vector<const PlayerRecord*>;

/// Strength up the middle comes first.
constexpr std::array PositionFillOrder = {SecondBase, Shortstop, CenterField, Catcher,
                                          FirstBase,  ThirdBase, LeftField,   RightField};

struct Claim {
    const PlayerRecord* player = nullptr;
    // An unclaimed position counts as -1, so in positionToKeep a man worth 50 with nobody behind
    // him has a margin of 51.
    int value = -1;
};

using Claims = PerPosition<Claim>;

bool coinFlip()
{
    return engine::AdditiveRandom::range(0, 1) == 1;
}

bool holdsAny(const Claims& claims, const PlayerRecord* player)
{
    return std::ranges::count(claims, player, &Claim::player) > 0;
}

/// Of two men worth the same, the glove plays up the middle and the bat plays the corners.
bool winsTie(const PlayerRecord& challenger, const PlayerRecord& holder, FieldPosition position)
{
    const int edge = challenger.currentRatings().fielding[position] - holder.currentRatings().fielding[position];
    if (edge == 0)
        return coinFlip();
    const bool upTheMiddle = position == SecondBase || position == Shortstop || position == CenterField;
    // At shortstop the better glove wins the tie. At first base the poorer one does, since the
    // same value then owes more to his bat. Catcher is decided as the corners are.
    return (edge > 0) == upTheMiddle;
}

void compete(Claim& claim, const PlayerRecord& player, Hand hand, FieldPosition position)
{
    const int value = player.valueAtPosition(hand, position);
    if (!claim.player || value > claim.value || (value == claim.value && winsTie(player, *claim.player, position)))
        claim = {&player, value};
}

/// One man may be the best at several positions. Those of `mustFill` that nobody is eligible for go to men who have
/// none, and to pitchers last.
Claims BestByPosition(const Candidates& candidates, Hand hand, Positions mustFill)
{
    Claims claims{};
    for (const PlayerRecord* player : candidates) {
        const PerPosition<bool> eligible = player->eligiblePositions();
        for (const FieldPosition position : AllPositions)
            if (position != Pitcher && eligible[position])
                compete(claims[position], *player, hand, position);
    }
    // Who holds a position is asked again for each gap, so a man who has just filled one is not
    // used for the next.
    for (const bool pitchers : {false, true}) {
        for (const FieldPosition position : mustFill) {
            if (claims[position].player)
                continue;
            for (const PlayerRecord* player : candidates)
                if (player->isPitcher() == pitchers && !holdsAny(claims, player))
                    compete(claims[position], *player, hand, position);
        }
    }
    return claims;
}

/// Where he would be missed most.
FieldPosition positionToKeep(const std::vector<FieldPosition>& held, const Claims& best, const Claims& secondBest)
{
    // The drop to the next man counts first, and his own value only breaks a tie. Worth 80 at
    // shortstop with 75 behind him, and 70 at second base with 50 behind him, he keeps second
    // base: 20 beats 5.
    const auto worth = [&](FieldPosition position) {
        return std::pair(best[position].value - secondBest[position].value, best[position].value);
    };
    FieldPosition kept = held.front();
    for (const FieldPosition position : Positions(held).subspan(1))
        if (worth(position) > worth(kept) || (worth(position) == worth(kept) && coinFlip()))
            kept = position;
    return kept;
}

/// Makes sure that the man at the first of the open positions has no other.
void settle(Positions open, Claims& claims, Candidates& bench, Hand hand)
{
    while (const PlayerRecord* player = claims[open.front()].player) {
        std::vector<FieldPosition> held;
        std::ranges::copy_if(open, std::back_inserter(held),
                             [&](FieldPosition position) { return claims[position].player == player; });
        if (held.size() == 1)
            return;

        // One bench man may be second best at several of the positions given up. If he takes over
        // the first open one, the loop goes round again for him; otherwise he is settled when one
        // of his positions comes first.
        const Claims secondBest = BestByPosition(bench, hand, open);
        std::erase(held, positionToKeep(held, claims, secondBest));
        for (const FieldPosition position : held) {
            claims[position] = secondBest[position];
            std::erase(bench, secondBest[position].player);
        }
    }
}

Candidates playersOf(const Team& team, std::span<const PlayerId> ids)
{
    Candidates players;
    // Ids that the team does not know are dropped here, so the lists that follow hold no null
    // pointers.
    for (const PlayerId id : ids)
        if (const PlayerRecord* player = team.playerById(id))
            players.push_back(player);
    return players;
}

PlayerId bestHitterOf(const Candidates& players, Hand hand)
{
    const auto best =
        std::ranges::max_element(players, {}, [&](const PlayerRecord* player) { return player->battingValue(hand); });
    return best == players.end() ? NoPlayer : (*best)->id();
}

} // namespace

Alignment BuildAlignment(const Team& team, Hand hand, std::span<const PlayerId> candidates, bool designatedHitter)
{
    Candidates bench = playersOf(team, candidates);
    Claims claims = BestByPosition(bench, hand, PositionFillOrder);
    std::erase_if(bench, [&](const PlayerRecord* player) { return holdsAny(claims, player); });

    Alignment fielders{};
    for (Positions open = PositionFillOrder; !open.empty(); open = open.subspan(1)) {
        settle(open, claims, bench, hand);
        if (const PlayerRecord* player = claims[open.front()].player)
            fielders[open.front()] = player->id();
    }
    // Chosen last, when settle has taken its replacements, so that he is not a man who already has
    // a place in the field.
    if (designatedHitter)
        fielders[DesignatedHitter] = bestHitterOf(bench, hand);
    return fielders;
}

PlayerId BestHitter(const Team& team, Hand hand, std::span<const PlayerId> candidates)
{
    return bestHitterOf(playersOf(team, candidates), hand);
}

} // namespace league

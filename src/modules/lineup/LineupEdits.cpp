/*
 * Edits one team's card in place, either by swapping two men who are on it or by putting a
 * newcomer wherever the man he replaces stood. The batting order, the fielders and the starter are
 * separate lists, so each edit works out which of them have to change together.
 */
#include "modules/lineup/LineupEdits.h"

#include <algorithm>
#include <span>

namespace lineup {

using namespace league;

namespace {

// Null for an empty place too, so two empty places are never taken for the same man.
PlayerId* placeOf(std::span<PlayerId> places, PlayerId player)
{
    const auto place = std::ranges::find(places, player);
    return place != places.end() && isPlayer(player) ? &*place : nullptr;
}

void replace(std::span<PlayerId> places, PlayerId leaving, PlayerId coming)
{
    if (PlayerId* place = placeOf(places, leaving))
        *place = coming;
}

} // namespace

void putInBattingSlot(TeamBlock& team, PlayerId player, std::size_t slot, bool mayReplaceStarter)
{
    PlayerId& batter = team.battingOrder.at(slot);
    // Two men in the order trade slots and keep their positions. A batter without a position is
    // taken to be the pitcher.
    if (PlayerId* his = placeOf(team.battingOrder, player))
        std::swap(*his, batter);
    else if (PlayerId* position = placeOf(team.fielders, batter))
        *position = batter = player;
    else if (mayReplaceStarter)
        team.starter = batter = player;
}

void putAtPosition(TeamBlock& team, PlayerId player, FieldPosition position)
{
    PlayerId& fielder = team.fielders[position];
    PlayerId* his = placeOf(team.fielders, player);
    // The designated hitter can move to a fielding position by a swap, but a fielder cannot ask
    // for the hitter's place.
    if (player == team.starter || (position == FieldPosition::DesignatedHitter && (his || !isPlayer(fielder))))
        return;
    if (his) {
        std::swap(*his, fielder);
    } else {
        // This looks for the old fielder, so it has to come before he is overwritten.
        replace(team.battingOrder, fielder, player);
        fielder = player;
    }
}

void makeStarter(TeamBlock& team, PlayerId player)
{
    const bool pitcherBats =
        !team.options.designatedHitter || !isPlayer(team.fielders[FieldPosition::DesignatedHitter]);
    // A fielder and the starter trade places. If the pitcher bats, both are in the order already;
    // otherwise the old starter takes over the new one's slot.
    if (PlayerId* position = placeOf(team.fielders, player)) {
        *position = team.starter;
        if (!pitcherBats)
            replace(team.battingOrder, player, team.starter);
    } else if (pitcherBats) {
        replace(team.battingOrder, team.starter, player);
    }
    team.starter = player;
}

bool isInLineup(const TeamBlock& team, PlayerId player)
{
    return player == team.starter || std::ranges::count(team.battingOrder, player) > 0 ||
           std::ranges::count(team.fielders, player) > 0;
}

} // namespace lineup

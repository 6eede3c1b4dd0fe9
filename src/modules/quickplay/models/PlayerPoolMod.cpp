/*
 * Reads the default association once, during construction, and flattens its rosters into a single
 * list that can be filtered. The teams' players are loaded first, because the second pass walks
 * the rosters and joins each player to his statistics. The list does not change afterwards, so the
 * pointers that filter() hands out hold for as long as the pool lives.
 */
#include "modules/quickplay/models/PlayerPoolMod.h"

#include "league/TRV_Sys/League/Statistics.h"

namespace clubhouse {

using namespace league;

namespace {

// The limit itself still counts as relief: an endurance of 60 makes a long reliever, 61 a starter.
constexpr int MostEnduranceOfReliever = 60;

PitcherRole roleOf(const PlayerRecord& player)
{
    if (!player.isPitcher())
        return PitcherRole::None;
    return player.currentRatings().endurance > MostEnduranceOfReliever ? PitcherRole::Starter
                                                                       : PitcherRole::LongReliever;
}

/// A line that he does not have stays all zeros.
PoolEntry entryOf(const PlayerRecord& player, int team, StatSuperFileHandle& statistics)
{
    // Both lines are read for every player, whatever his position, and an average that cannot be
    // worked out becomes 0.
    BattingTotals batting;
    PitchingTotals pitching;
    statistics.readRecord(batting, StatPeriod::Historical, player.id(), StatType::Batting);
    statistics.readRecord(pitching, StatPeriod::Historical, player.id(), StatType::Pitching);
    return {.id = player.id(),
            .name = FormatPlayerName(player, NameOrder::LastFirst),
            .team = team,
            .bats = player.bats(),
            .throws = player.throws(),
            .position = player.primaryPosition(),
            .role = roleOf(player),
            .ratings = player.currentRatings(),
            .homeRuns = batting.homeRuns,
            .runsBattedIn = batting.runsBattedIn,
            .battingAverage = BattingAverage(batting).value_or(0),
            .wins = pitching.wins,
            .losses = pitching.losses,
            .strikeouts = pitching.strikeouts,
            .earnedRunAverage = EarnedRunAverage(pitching).value_or(0)};
}

// With the team wildcard 63, a filter of 63 passes every team, while a filter of 4 passes only
// team 4.
bool passes(int filter, int wildcard, auto value)
{
    return filter == wildcard || filter == static_cast<int>(value);
}

bool matches(const PoolEntry& player, PoolView view, const FilterKey& key)
{
    if (!passes(key.team, FilterKey::AllTeams, player.team))
        return false;
    if (view == PoolView::Batters)
        return passes(key.hand, FilterKey::AllHands, player.bats) &&
               passes(key.position, FilterKey::AllPositions, player.position);
    // The position has to be checked apart from the role, because the role wildcard would also let
    // in players whose role is None. The hand is the throwing hand here, but the batting hand in
    // the other view.
    return player.position == FieldPosition::Pitcher && passes(key.hand, FilterKey::AllHands, player.throws) &&
           passes(key.role, FilterKey::AllRoles, player.role);
}

} // namespace

PlayerPoolMod::PlayerPoolMod(ModLibr&)
{
    // Any result but 0 is a failure, and the pool is then left without entries.
    if (association_.open(AssociationFolder, DefaultAssociation, Association::Mode::Whole) != 0)
        return;

    association_.openPlayerFile();
    // The player file has to stay open until the last team is loaded.
    for (Team* team : association_.teamList())
        association_.loadTeamPlayers(*team);
    association_.closePlayerFile();

    // listPlayers() reads through this handle, so the statistics are closed only after the last
    // team.
    StatSuperFileHandle& statistics = association_.openStats();
    statistics.openTotals();
    for (int team = 0; team < teamCount(); ++team)
        listPlayers(team, statistics);
    association_.closeStats();
}

void PlayerPoolMod::listPlayers(int team, StatSuperFileHandle& statistics)
{
    // teamAt() is not checked for null, so the index must be below teamCount().
    const RosterData& roster = teamAt(team)->roster();
    // Slots from LowLevelEnd onwards are left out, and so is a slot whose id finds no player in
    // the roster.
    for (const RosterSlot& slot : std::span(roster.record().slots).first(RosterRecord::LowLevelEnd))
        if (const PlayerRecord* player = roster.playerById(slot.id))
            entries_.push_back(entryOf(*player, team, statistics));
}

std::string PlayerPoolMod::teamName(int index) const
{
    if (index == FilterKey::AllTeams)
        return "All Teams";
    // An index without a team gives an empty name.
    const Team* team = teamAt(index);
    return team ? FormatTeamName(*team) : std::string();
}

std::vector<const PoolEntry*> PlayerPoolMod::filter(PoolView view, const FilterKey& key) const
{
    std::vector<const PoolEntry*> found;
    for (const PoolEntry& player : entries_)
        if (matches(player, view, key))
            found.push_back(&player);
    return found;
}

} // namespace clubhouse

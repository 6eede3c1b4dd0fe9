#include "modules/Tallyman/Condition.h"

#include <algorithm>

namespace tallyman {

using league::PlayerRecordData;

namespace {

constexpr std::uint8_t RestAfterStart = 3;

/// Percent of his full freshness, on a pitcher's first day of rest, his second and so on.
constexpr int PitchersRecovery[] = {10, 25, 35, 30};
constexpr int FieldersRecovery = 20;

bool isPitcher(const PlayerRecordData& player)
{
    return player.primaryPosition == FieldPosition::Pitcher;
}

/// A start behind the plate or on the mound is as hard as two anywhere else.
int strainOf(const RosterLine& game)
{
    if (game.started.has(FieldPosition::Catcher) || game.started.has(FieldPosition::Pitcher))
        return 2;
    return game.started.isEmpty() ? 0 : 1;
}

int workloadAfter(const PlayerRecordData& player, std::span<const RosterLine> games)
{
    const int before = player.workload;
    if (games.empty())
        return std::max(std::min(before, 0) - 1, isPitcher(player) ? -INT8_MAX : INT8_MIN);

    int strain = 0;
    for (const RosterLine& game : games)
        strain += strainOf(game);
    if (isPitcher(player))
        strain = 1;
    // Coming off the bench ends a run of starts, but not a rest.
    return strain == 0 ? std::min(before, 0) : std::min<int>(std::max(before, 0) + strain, INT8_MAX);
}

int freshnessAfter(const PlayerRecordData& player, int pitches)
{
    const int full = player.fullFreshness();
    int freshness = std::max(player.freshness - pitches, 0);
    if (!isPitcher(player)) {
        freshness += full * FieldersRecovery / 100 - pitches;
    } else if (player.workload < 0) {
        const int daysOfRest = std::min<int>(-player.workload, std::size(PitchersRecovery));
        freshness += full * PitchersRecovery[daysOfRest - 1] / 100;
    }
    return std::clamp(freshness, 0, std::min<int>(full, UINT8_MAX));
}

void countGame(std::uint16_t& games)
{
    if (games != PlayerRecordData::NeverCounted)
        ++games;
}

} // namespace

PlayerRecordData AfterDay(PlayerRecordData player, std::span<const RosterLine> games, bool fatigue)
{
    if (player.restDays > 0)
        --player.restDays;

    int pitches = 0;
    for (const RosterLine& game : games) {
        pitches += game.pitches;
        if (game.started.has(FieldPosition::Pitcher))
            player.restDays = RestAfterStart;
        countGame(player.gamesPlayed);
        for (const FieldPosition position : league::AllPositions)
            if (game.played.has(position))
                countGame(player.gamesAt[position]);
    }

    if (fatigue)
        player.workload = static_cast<std::int8_t>(workloadAfter(player, games));
    player.freshness = static_cast<std::uint8_t>(freshnessAfter(player, pitches));
    return player;
}

} // namespace tallyman

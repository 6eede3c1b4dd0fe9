#pragma once

/// The computer manager before a game: who starts, which saved lineup plays, and who gets a day off.

#include "league/Records/GameRecord.h"
#include "league/TRV_Sys/League/Association.h"

namespace league {

/// The two teams of a game, visitors first, with their players loaded. One of these serves a whole day's games.
struct Matchup {
    std::array<Association*, 2> associations{};
    std::array<const Team*, 2> teams{};
    /// Read when it is first needed.
    std::optional<TeamSchedules> schedules;
};

/// The man of the rotation `gamesAhead` starts after the current one or, when he has left the team, the first after him
/// who is still on it. With nobody of the rotation left, the empty place itself.
PlayerId RotationStarterOnTeam(const Team& team, std::size_t gamesAhead = 0);

/// A starter whom the game names but who is no longer on the team, as a retirement leaves him, gives way to the next
/// man of the rotation who is.
void ReplaceDepartedStarter(GameRecord& game, int side, const Team& team);

/// In the regular season and the postseason, replaces a starter who is hurt or has not had his rest.
void AutoStarter(GameRecord& game, int side, const Matchup& matchup);

/// Takes the team's lineup against the opposing starter's hand, and fits it to the game's designated hitter rule.
void ApplySavedLineup(GameRecord& game, int side, const Matchup& matchup);
/// The same with the lineup that was saved against that hand, whoever starts.
void ApplySavedLineup(GameRecord& game, int side, const Matchup& matchup, Hand savedAgainst);

/// Builds the lineup afresh: in the regular season to rest a tired regular, and in an exhibition or the postseason
/// when the saved one was made for the other designated hitter rule.
void AutoLineup(GameRecord& game, int side, Matchup& matchup);

} // namespace league

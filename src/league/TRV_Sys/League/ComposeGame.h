#pragma once

/// From two teams of an association to a game that is ready to be written.

#include "league/Records/GameRecord.h"
#include "league/TRV_Sys/League/Association.h"

namespace league {

/// Fills in all that a side's block takes from its team: names, colours, the men who may dress, the saved lineups,
/// the staff and the starter whose turn it is. Today's lineup, the controller and the options are left alone.
void FillTeamBlock(GameRecord& game, int side, const Team& team, std::string_view association);

struct GamePlan {
    int visitors = 1; ///< Team numbers.
    int home = 2;
    GameType type = GameType::Simulated;
    SeasonPhase phase = SeasonPhase::Exhibition;
    /// Without a choice, the rule that the home team's lineups are made for.
    std::optional<bool> designatedHitter;
    /// How many starts past its next each team's rotation is.
    std::size_t rotationTurn = 0;
    /// Without one, the association's current date.
    std::optional<engine::DayNumber> date;
    std::uint8_t gameNumber = 0; ///< Within its day.
};

/// A game for two computer sides in the home team's park, with automatic lineups, every option on but Pitch To
/// Center, and a clear, still day of the usual warmth. Change what else you need through GameRecord::data.
///
/// Loads both teams' players. None when a team or one of its players is missing.
std::optional<GameRecord> ComposeGame(Association& association, const GamePlan& plan);

} // namespace league

#pragma once

/// What the result of one game does to the standings and to a postseason series.

#include "league/Records/AssociationRecords.h"

namespace league {

struct GameResult {
    /// A game that is marked as one of a series does not count in the standings.
    ScheduleRecord game;
    std::array<Hand, 2> starters = {Hand::Right, Hand::Right}; ///< The hands that they throw with, by side.
};

/// For the team on that side.
void CountInStandings(StandingsRecord& standings, const GameResult& result, int side, bool inDivision);

/// True when the game decides its series.
bool CountInSeries(PostseasonRecord& postseason, const ScheduleRecord& game);

} // namespace league

#pragma once

#include "league/TRV_Sys/League/LeagueTable.h"

namespace league {

/// Each team's games in the order in which they are played. Team 1 has the first list.
using TeamSchedules = std::vector<std::vector<ScheduleRecord>>;

/// A record with that key, and nothing else in it.
ScheduleRecord GameOn(engine::DayNumber day, std::uint8_t gameNumber);
bool IsPlayed(const ScheduleRecord& game);

/// An association's schedule. Its member keeps the superfile open for as long as it needs it.
class ScheduleFile {
public:
    bool open(std::string_view superFile) { return table_.openMember(superFile) >= 0; }
    STable& table() { return table_; }

    /// Games with a team outside 1..teamCount are left out.
    TeamSchedules distribute(std::size_t teamCount);

    /// The games of a day, by their numbers.
    std::vector<ScheduleRecord> gamesOn(engine::DayNumber day);
    /// True also of a day without games.
    bool isDayComplete(engine::DayNumber day);
    /// The game that has the month, the day and the number of that one.
    std::optional<ScheduleRecord> find(const ScheduleRecord& key);

    /// Marks the game of the result's key as played with that result, which becomes the whole record. RecordNotFound,
    /// with nothing changed, unless there is such a game still to be played.
    int recordResult(ScheduleRecord& result);
    /// Deletes what two teams have not played of their series.
    int dropSeriesGames(int team, int otherTeam);

private:
    STable table_;
};

} // namespace league

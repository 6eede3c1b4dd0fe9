/*
 * Reads and updates a schedule through one table, whose position and key buffer all the methods
 * share. Whole passes begin with firstInSet(0) and go on with nextInSet, while lookups first put
 * an encoded key into the table with setRecord. A result is therefore recorded by finding the
 * scheduled game, completing the new record from it and writing that one.
 */
#include "league/TRV_Sys/League/ScheduleFile.h"

namespace league {

ScheduleRecord GameOn(engine::DayNumber day, std::uint8_t gameNumber)
{
    const engine::Date date = day.split();
    return {.month = static_cast<std::uint8_t>(date.month),
            .day = static_cast<std::uint8_t>(date.day),
            .gameNumber = gameNumber};
}

bool IsPlayed(const ScheduleRecord& game)
{
    return game.status == ScheduleRecord::Status::Played;
}

TeamSchedules ScheduleFile::distribute(std::size_t teamCount)
{
    TeamSchedules schedules(teamCount);
    // A game goes to both teams' lists or to neither. The lower bound matters too: for team 0 the
    // subtraction below would wrap to a huge index.
    const auto isKnown = [&](const ScheduleRecord::Side& side) { return side.team >= 1 && side.team <= teamCount; };
    for (int result = table_.firstInSet(0); result == 0; result = table_.nextInSet()) {
        const ScheduleRecord game = table_.record();
        if (isKnown(game.visitors) && isKnown(game.home)) {
            schedules[game.visitors.team - 1U].push_back(game);
            schedules[game.home.team - 1U].push_back(game);
        }
    }
    return schedules;
}

std::vector<ScheduleRecord> ScheduleFile::gamesOn(engine::DayNumber day)
{
    // The 0 only fills the place of the game number, since the read goes by DayKeySize.
    table_.setRecord(encode(GameOn(day, 0)));
    std::vector<ScheduleRecord> games;
    for (const Bytes& record : table_.readAll(ScheduleRecord::DayKeySize))
        games.push_back(decode<ScheduleRecord>(record).value());
    return games;
}

bool ScheduleFile::isDayComplete(engine::DayNumber day)
{
    return std::ranges::all_of(gamesOn(day), IsPlayed);
}

std::optional<ScheduleRecord> ScheduleFile::find(const ScheduleRecord& key)
{
    table_.setRecord(encode(key));
    return table_.find() == 0 ? std::optional(table_.record()) : std::nullopt;
}

int ScheduleFile::recordResult(ScheduleRecord& result)
{
    const std::optional<ScheduleRecord> game = find(result);
    if (!game || IsPlayed(*game))
        return RecordNotFound;
    // The write replaces the whole record, so the teams and the series flag must be carried over
    // from the schedule or they would be lost.
    result.visitors.team = game->visitors.team;
    result.home.team = game->home.team;
    result.inSeries = game->inSeries;
    result.status = ScheduleRecord::Status::Played;
    return table_.write(result);
}

int ScheduleFile::dropSeriesGames(int team, int otherTeam)
{
    int result = table_.firstInSet(0);
    for (; result == 0; result = table_.nextInSet()) {
        const ScheduleRecord game = table_.record();
        const bool isTheirs = (game.visitors.team == team && game.home.team == otherTeam) ||
                              (game.visitors.team == otherTeam && game.home.team == team);
        if (const int erased = game.inSeries && !IsPlayed(game) && isTheirs ? table_.erase() : 0; erased != 0)
            return erased;
    }
    // Running out of records is how a full pass ends, so it counts as success.
    return result == RecordNotFound ? 0 : result;
}

} // namespace league

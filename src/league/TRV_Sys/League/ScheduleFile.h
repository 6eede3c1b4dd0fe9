#pragma once

#include "league/TRV_Sys/League/LeagueTable.h"

namespace league {

/// Each team's games in the order in which they are played. Team 1 has the first list.
using TeamSchedules = std::vector<std::vector<ScheduleRecord>>;

/// An association's schedule. Its member keeps the superfile open for as long as it needs it.
class ScheduleFile {
public:
    bool open(std::string_view superFile) { return table_.openMember(superFile) >= 0; }
    STable& table() { return table_; }

    /// Games with a team outside 1..teamCount are left out.
    TeamSchedules distribute(std::size_t teamCount);

private:
    STable table_;
};

} // namespace league

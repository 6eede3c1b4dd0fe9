#include "league/TRV_Sys/League/ScheduleFile.h"

namespace league {

TeamSchedules ScheduleFile::distribute(std::size_t teamCount)
{
    TeamSchedules schedules(teamCount);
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

} // namespace league

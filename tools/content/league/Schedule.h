#pragma once

#include "content/league/teams/Teams.h"
#include "league/Records/AssociationRecords.h"

namespace content {

struct Season {
    engine::DayNumber openingDay;
    std::vector<league::ScheduleRecord> games;
};

/// Team numbers, by league and then by division.
using DivisionTeams = std::vector<std::uint8_t>;
std::vector<std::vector<DivisionTeams>> teamsByDivision(const TeamTable& table);

/// From league/season.toml. Every team plays on every day but the days off.
Season planSeason(Build& build, const TeamTable& table);

} // namespace content

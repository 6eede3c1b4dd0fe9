#include "league/TRV_Sys/League/League.h"

namespace league {

int Division::load(std::uint8_t number, StructureTables& tables)
{
    if (const int result = tables.divisions.read(number, record); result != 0)
        return result;
    teams.clear();
    return LoadEach(record.teams, [&](std::uint8_t team) {
        return teams.emplace_back().load(team, tables.teams, &tables.standings, tables.rosters);
    });
}

int League::load(std::uint8_t number, StructureTables& tables)
{
    if (const int result = tables.leagues.read(number, record); result != 0)
        return result;
    divisions.clear();
    return LoadEach(record.divisions,
                    [&](std::uint8_t division) { return divisions.emplace_back().load(division, tables); });
}

} // namespace league

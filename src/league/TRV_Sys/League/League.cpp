/*
 * Loads and saves the tree of leagues, divisions and teams from the top down. Each level handles
 * its own record first, then its children, and passes the first nonzero result back up, so what
 * comes after a failure is not reached.
 */
#include "league/TRV_Sys/League/League.h"

#include <utility>

namespace league {

int Division::load(std::uint8_t number, StructureTables& tables)
{
    if (const int result = tables.divisions.read(number, record); result != 0)
        return result;
    // Cleared only after the record was read, so a failed read keeps the old teams. A team that
    // fails to load stays in the list as its last entry.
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

int Division::save(StructureTables& tables)
{
    int result = std::exchange(changed, false) ? tables.divisions.write(record) : 0;
    for (auto team = teams.begin(); result == 0 && team != teams.end(); ++team)
        result = team->save(tables.teams, tables.rosters);
    return result;
}

int League::save(StructureTables& tables)
{
    int result = std::exchange(changed, false) ? tables.leagues.write(record) : 0;
    for (auto division = divisions.begin(); result == 0 && division != divisions.end(); ++division)
        result = division->save(tables);
    return result;
}

} // namespace league

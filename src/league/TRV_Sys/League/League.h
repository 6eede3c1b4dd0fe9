#pragma once

/// A league owns its divisions, and a division its teams.

#include "league/TRV_Sys/League/Team.h"

namespace league {

struct Division {
    DivisionRecord record;
    std::vector<Team> teams;
    bool changed = false;

    /// Stops at the first record that cannot be read, and gives its result.
    int load(std::uint8_t number, StructureTables& tables);
    /// Writes what has changed, and stops likewise.
    int save(StructureTables& tables);
};

struct League {
    LeagueRecord record;
    std::vector<Division> divisions;
    bool changed = false;

    int load(std::uint8_t number, StructureTables& tables);
    int save(StructureTables& tables);
};

/// Calls `load` for each of a record's numbers that is not 0, until one fails.
int LoadEach(std::span<const std::uint8_t> numbers, auto load)
{
    for (const std::uint8_t number : numbers)
        if (const int result = number == 0 ? 0 : load(number); result != 0)
            return result;
    return 0;
}

} // namespace league

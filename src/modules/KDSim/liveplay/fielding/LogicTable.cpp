/*
 * Reads the defence's jobs from a file into one list of rows per table, and finds the row for a
 * given play. Rows carry no key: their position alone says which case they serve, as logicCaseOf()
 * lays down. A failed read empties every table, so later lookups fall back on a fixed row.
 */
#include "modules/KDSim/liveplay/fielding/LogicTable.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/File.h"
#include "modules/KDSim/records/roster/RosterEntry.h"

#include <fmt/core.h>

namespace ballpark {

bool LogicTable::load()
{
    const auto file = File::load("logic.dat");
    return (file && read(*file)) || AssertionFailed("logic.dat is missing or damaged.");
}

bool LogicTable::read(std::span<const std::uint8_t> file)
{
    platform::ByteReader offsets(file);
    platform::ByteReader rows(file);
    for (int table = 0; table < LogicTableCount; ++table) {
        // The file opens with one 16-bit offset per table, so one reader walks the offsets while
        // the other jumps to the rows.
        rows.seek(offsets.u16());
        tables_[table].resize(LogicRowCounts[table]);
        for (LogicRow& row : tables_[table]) {
            for (LogicCode& job : row) {
                job = static_cast<LogicCode>(rows.u8());
                // A larger code would have no case in Fielder::doLogic() and would index past its
                // name table. Reading goes on, and the test after the loops rejects the whole
                // file.
                if (job >= LogicCodeCount)
                    rows.fail();
            }
        }
    }
    if (!rows.ok())
        tables_ = {};
    return rows.ok();
}

const LogicRow& LogicTable::readRow(const LogicCase& play) const
{
    // Static because a reference to it is returned. Each base still has exactly one man to cover
    // it.
    static constexpr LogicRow Makeshift{COVER_1B,   COVER_2B,  COVER_3B,  BACKUP_2B, BACKUP_HOME,
                                        COVER_HOME, BACKUP_CF, BACKUP_RF, BACKUP_CF};
    // A line drive to first base with runners on first and second (1 + 2 = 3) is infield row 3 *
    // 15 + 1 * 5 + 0 = 50. The size test below also catches tables left empty.
    const int row = logicRowOf(play);
    if (row >= 0 && row < std::ssize(tables_[play.table]))
        return tables_[play.table][row];
    AssertionFailed();
    return Makeshift;
}

std::string LogicTable::describe(const LogicCase& play)
{
    constexpr std::string_view Tables[LogicTableCount] = {"Infield", "Outfield", "Bunt", "Special", "Batting Practice"};
    constexpr std::string_view Kinds[] = {"Bunt", "Grounder", "Linedrive", "Popfly", "Single", "Extra Base", "Fly"};
    constexpr std::string_view Specials[SpecialPlayCount] = {"STRIKE_OUT", "WALK_ON_BALLS",   "INTENTIONAL_WALK",
                                                             "PICKOFF_1B", "PICKOFF_2B",      "PICKOFF_3B",
                                                             "WILD_PITCH", "RUNNER_STEALING", "BATTER_HIT"};
    // Indexed by the runner bits: first and third are 1 + 4 = 5.
    constexpr std::string_view Runners[RunnerStateCount] = {
        "No runners",    "Runner on 1st",        "Runner on 2nd",        "Runners on 1st & 2nd",
        "Runner on 3rd", "Runners on 1st & 3rd", "Runners on 2nd & 3rd", "Bases loaded"};

    const std::string head = fmt::format("DEBUG - Logic Table: {}\r\n", Tables[play.table]);
    // Practice and special cases return early because they name no fielder to look up.
    if (play.table == PracticeTable)
        return head + "  No logic for BP.\r\n";
    if (play.table == SpecialTable)
        return head + fmt::format("  {} - {}.\r\n", Specials[play.special], Runners[play.runners]);
    return head + fmt::format("  {} to {}.  {}.\r\n", Kinds[static_cast<int>(play.kind)],
                              positionName(positionOf(play.fielder)), Runners[play.runners]);
}

} // namespace ballpark

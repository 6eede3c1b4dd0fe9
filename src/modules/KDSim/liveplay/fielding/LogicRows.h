#pragma once

/// The standing orders of the defence, and how "logic.dat" numbers its rows. The game and the content builder share it.

#include "modules/KDSim/Baseball.h"

#include <array>

namespace ballpark {

/// A fielder's job for the play, whenever he is not going for the ball.
enum LogicCode : int {
    COVER_1B,
    COVER_2B,
    COVER_3B,
    COVER_HOME,
    BACKUP_1B,
    BACKUP_2B,
    BACKUP_3B,
    BACKUP_HOME,
    BACKUP_RF,
    BACKUP_CF,
    BACKUP_LF,
    BACKUP_BOTH, ///< Waits between third and home until he sees where the throw will go.
    CUTOFF,
    RELAY,
};
constexpr int LogicCodeCount = RELAY + 1;

constexpr LogicCode coverCode(Base base)
{
    return static_cast<LogicCode>(COVER_1B + int{base});
}

constexpr LogicCode backupCode(Base base)
{
    return static_cast<LogicCode>(BACKUP_1B + int{base});
}

/// One job for each fielder.
using LogicRow = std::array<LogicCode, FielderCount>;

/// Which bases have a runner, one bit each.
using RunnerState = int;
constexpr int RunnerStateCount = 8;

constexpr RunnerState runnerOn(Base base)
{
    return 1 << base;
}

enum class BallKind { Bunt, Grounder, LineDrive, PopFly, Single, ExtraBase, Fly };

/// The plays that start without a batted ball.
enum SpecialPlay : int {
    STRIKE_OUT,
    WALK_ON_BALLS,
    INTENTIONAL_WALK,
    PICKOFF_1B,
    PICKOFF_2B,
    PICKOFF_3B,
    WILD_PITCH,
    RUNNER_STEALING,
    BATTER_HIT,
};
constexpr int SpecialPlayCount = BATTER_HIT + 1;

enum LogicTableId : int { InfieldTable, OutfieldTable, BuntTable, SpecialTable, PracticeTable };
constexpr int LogicTableCount = PracticeTable + 1;
constexpr int LogicRowCounts[LogicTableCount] = {120, 72, 32, 72, 1};

/// What a row is for. Only a batted ball has a kind and a fielder, and only the special table a special play.
struct LogicCase {
    LogicTableId table = PracticeTable;
    RunnerState runners = 0;
    BallKind kind = BallKind::Bunt;
    FielderSlot fielder = NoFielder;
    SpecialPlay special = STRIKE_OUT;

    bool operator==(const LogicCase&) const = default;
};

constexpr LogicCase battedBallCase(BallKind kind, FielderSlot fielder, RunnerState runners)
{
    const LogicTableId table = kind == BallKind::Bunt    ? BuntTable
                               : kind < BallKind::Single ? InfieldTable
                                                         : OutfieldTable;
    return {.table = table, .runners = runners, .kind = kind, .fielder = fielder};
}

constexpr LogicCase specialCase(SpecialPlay play, RunnerState runners)
{
    return {.table = SpecialTable, .runners = runners, .special = play};
}

constexpr LogicCase logicCaseOf(LogicTableId table, int row)
{
    constexpr FielderSlot BuntFielders[] = {Slot1B, Slot3B, SlotP, SlotC};
    // The infield and outfield tables go by runners, then by their three kinds of ball, then by fielder.
    const auto byKind = [row](BallKind firstKind, FielderSlot firstFielder, int fielders) {
        constexpr int Kinds = 3;
        return battedBallCase(static_cast<BallKind>(static_cast<int>(firstKind) + row / fielders % Kinds),
                              static_cast<FielderSlot>(firstFielder + row % fielders), row / fielders / Kinds);
    };
    switch (table) {
    case InfieldTable: return byKind(BallKind::Grounder, Slot1B, 5);
    case OutfieldTable: return byKind(BallKind::Single, SlotRF, 3);
    case BuntTable: return battedBallCase(BallKind::Bunt, BuntFielders[row % 4], row / 4);
    case SpecialTable: return specialCase(static_cast<SpecialPlay>(row / RunnerStateCount), row % RunnerStateCount);
    case PracticeTable: break;
    }
    return {};
}

/// The row of a case within its table, or -1 if the table has none for it.
constexpr int logicRowOf(const LogicCase& wanted)
{
    for (int row = 0; row < LogicRowCounts[wanted.table]; ++row) {
        if (logicCaseOf(wanted.table, row) == wanted)
            return row;
    }
    return -1;
}

} // namespace ballpark

#pragma once

/// The 23 members of a statistics superfile.

#include "league/Records/Codec.h"
#include "league/Records/StatLines.h"
#include "league/Rowbase/Ctree/MemberTable.h"

#include <memory>

namespace league {

/// The games or at-bats that a split counts. The opposite split is the totals less this one.
enum class Split { VsLeft, AtHome, ScoringPosition, CloseAndLate, April, May, June, July, August, September };
constexpr int SplitCount = 10;

/// Which member. Each kind of totals but the last is followed by its splits.
enum class StatType : int { Batting = 0, Pitching = 1 + SplitCount, Fielding = 2 * (1 + SplitCount) };
constexpr int StatTypeCount = static_cast<int>(StatType::Fielding) + 1;

constexpr StatType splitOf(StatType totals, Split split)
{
    return static_cast<StatType>(static_cast<int>(totals) + 1 + static_cast<int>(split));
}

/// The length of that member's records.
constexpr std::size_t recordSizeOf(StatType type)
{
    if (type < StatType::Pitching)
        return type == StatType::Batting ? BattingTotals::Size : BattingSplit::Size;
    if (type < StatType::Fielding)
        return type == StatType::Pitching ? PitchingTotals::Size : PitchingSplit::Size;
    return FieldingTotals::Size;
}

class StatTable : public MemberTable {
public:
    using MemberTable::MemberTable;

    /// The table of that member, closed; none for a type out of range.
    static std::unique_ptr<StatTable> make(StatType type);

    /// Change the counters in the buffer by those of a record of the table's kind. The key stays.
    virtual void add(ByteView record) = 0;
    virtual void subtract(ByteView record) = 0;
};

} // namespace league

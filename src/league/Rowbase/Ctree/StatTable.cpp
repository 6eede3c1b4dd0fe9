/*
 * Ties each statistics member to its name in the superfile and to the line type its records decode
 * to. StatTable::make picks both from the StatType, and the table it returns changes counters only
 * in the buffer, so the caller has to find the line first and write it afterwards.
 */
#include "league/Rowbase/Ctree/StatTable.h"

namespace league {
namespace {

// Indexed by StatType, so the order must follow the enum: "bt" is 0, "pt" is 11 and "ft" is 22.
constexpr std::array<std::string_view, StatTypeCount> MemberNames = {
    "bt", "bsl", "bsh", "bsr", "bst", "bsa", "bsm", "bsj", "bsu", "bsg", "bss", //
    "pt", "psl", "psh", "psr", "pst", "psa", "psm", "psj", "psu", "psg", "pss", //
    "ft"};

template <class Line>
class TableOf final : public StatTable {
public:
    explicit TableOf(std::string_view name) : StatTable({name, Line::Size, StatKey::Size}) {}

    void add(ByteView record) override { change(addCounters<Line>, record); }
    void subtract(ByteView record) override { change(subtractCounters<Line>, record); }

private:
    void change(void (*operation)(Line&, const Line&), ByteView record)
    {
        Line line = decode<Line>(buffer()).value();
        // A record that does not decode counts as a default Line.
        operation(line, decode<Line>(record).value_or(Line{}));
        copyIn(encode(line));
    }
};

using BattingTotalsTable = TableOf<BattingTotals>;
using BattingSplitTable = TableOf<BattingSplit>;
using PitchingTotalsTable = TableOf<PitchingTotals>;
using PitchingSplitTable = TableOf<PitchingSplit>;
using FieldingTotalsTable = TableOf<FieldingTotals>;

} // namespace

std::unique_ptr<StatTable> StatTable::make(StatType type)
{
    if (type < StatType::Batting || type > StatType::Fielding)
        return nullptr;
    const std::string_view name = MemberNames[static_cast<std::size_t>(type)];
    // The tests run upwards through the enum, so each range needs only its upper bound: type 5 is
    // not Batting but is below Pitching, hence a batting split. The choice must agree with
    // recordSizeOf.
    if (type == StatType::Batting)
        return std::make_unique<BattingTotalsTable>(name);
    if (type < StatType::Pitching)
        return std::make_unique<BattingSplitTable>(name);
    if (type == StatType::Pitching)
        return std::make_unique<PitchingTotalsTable>(name);
    if (type < StatType::Fielding)
        return std::make_unique<PitchingSplitTable>(name);
    return std::make_unique<FieldingTotalsTable>(name);
}

} // namespace league

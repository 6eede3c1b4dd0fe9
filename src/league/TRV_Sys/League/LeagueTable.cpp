/*
 * Keeps records scrambled in a table's buffer and hands them out readable, and opens the structure
 * tables with the same scrambler.
 */
#include "league/TRV_Sys/League/LeagueTable.h"

namespace league {

void LeagueTable::setScrambler(const engine::RecordScrambler& scrambler)
{
    if (scrambles_)
        scrambler_ = scrambler;
}

Bytes LeagueTable::copyRecord() const
{
    Bytes record(buffer().begin(), buffer().end());
    if (scrambler_)
        scrambler_->unscramble(std::span(record).subspan(1));
    return record;
}

void LeagueTable::setRecord(Bytes record)
{
    // Brought to full length first, so that copyRecord unscrambles exactly the span that was
    // scrambled here.
    record.resize(buffer().size());
    if (scrambler_)
        scrambler_->scramble(std::span(record).subspan(1));
    copyIn(record);
}

bool StructureTables::open(std::string_view superFile, const engine::RecordScrambler& scrambler)
{
    // Stops at the first member that does not open.
    return std::ranges::all_of(all(), [&](LeagueTable* table) {
        table->setScrambler(scrambler);
        return table->openMember(superFile) >= 0;
    });
}

} // namespace league

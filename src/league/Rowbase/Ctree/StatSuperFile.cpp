/*
 * Maps a line's type to a member table and its period and id to a key, then moves the record
 * through that table's buffer. StatSuperFile reads and writes whole records; StatSuperFileHandle
 * changes counters by finding a line, altering it in the buffer and writing it back. The superfile
 * has to be opened first, since that stores the path openMember uses, and a member must be open
 * before its records can be reached.
 */
#include "league/Rowbase/Ctree/StatSuperFile.h"

#include <utility>

namespace league {
namespace {

constexpr StatType Totals[] = {StatType::Batting, StatType::Pitching, StatType::Fielding};

// The key holds 16 bits of id, so ids stay distinct only from 0 to 65535.
Bytes keyOf(StatPeriod period, int id)
{
    return encode(StatKey{period, static_cast<std::uint16_t>(id)});
}

/// Leaves the line in the table's buffer, or one of zeros with that key.
int findLine(StatTable& table, StatKey key)
{
    // Clears the counters of whatever line the buffer held before; the key alone would cover only
    // the first bytes.
    table.copyIn(Bytes(table.buffer().size()));
    table.copyIn(encode(key));
    return table.find();
}

} // namespace

StatSuperFile::StatSuperFile()
{
    // Made in numeric order, so that a type's value is its index in tables_: Pitching is 11 and
    // sits at tables_[11].
    for (int type = 0; type < StatTypeCount; ++type)
        tables_.push_back(StatTable::make(static_cast<StatType>(type)));
}

StatSuperFile::~StatSuperFile()
{
    close();
}

int StatSuperFile::open(std::string_view path)
{
    close();
    path_ = path;
    fileNumber_ = CTree::OpenSuperFile(path);
    return fileNumber_;
}

void StatSuperFile::close()
{
    // Members too, or the next association would be shown this one's lines.
    for (const std::unique_ptr<StatTable>& table : tables_)
        table->close();
    if (fileNumber_ >= 0)
        CTree::closeFile(std::exchange(fileNumber_, Failure));
    path_.clear();
}

StatTable* StatSuperFile::selectTable(StatType type)
{
    // A negative type turns into a very large index here, so the one comparison below rejects both
    // ends of the range.
    const auto index = static_cast<std::size_t>(type);
    return index < tables_.size() ? tables_[index].get() : nullptr;
}

int StatSuperFile::openMember(StatType type)
{
    StatTable* table = selectTable(type);
    return table ? table->openMember(path_) : Failure;
}

int StatSuperFile::closeMember(StatType type)
{
    StatTable* table = selectTable(type);
    return table ? table->close() : Failure;
}

int StatSuperFile::readRecord(std::span<std::uint8_t> record, StatPeriod period, int id, StatType type)
{
    StatTable* table = selectTable(type);
    if (!table || record.size() < table->buffer().size())
        return Failure;
    table->copyIn(keyOf(period, id));
    const int result = table->find();
    if (result == 0)
        table->copyOut(record);
    return result;
}

int StatSuperFile::writeRecord(ByteView record, StatPeriod period, int id, StatType type)
{
    StatTable* table = selectTable(type);
    if (!table || record.size() < table->buffer().size())
        return Failure;
    // The key goes in second, so that it overwrites the one at the start of the record.
    table->copyIn(record);
    table->copyIn(keyOf(period, id));
    return table->write();
}

bool StatSuperFileHandle::openTotals()
{
    return std::ranges::all_of(Totals, [&](StatType type) { return file_.openMember(type) >= 0; });
}

bool StatSuperFileHandle::closeTotals()
{
    bool areClosed = true;
    // No short cut on failure: the remaining members are closed even after one reports an error. A
    // member that was not open also makes the result false.
    for (const StatType type : Totals)
        areClosed &= file_.closeMember(type) == 0;
    return areClosed;
}

int StatSuperFileHandle::addRecord(ByteView record, StatKey key, StatType type)
{
    StatTable* table = file_.selectTable(type);
    if (!table)
        return Failure;
    // RecordNotFound passes, because the buffer then holds a zero line with the key, which write
    // adds as a new record.
    if (const int search = findLine(*table, key); search != 0 && search != RecordNotFound)
        return search;
    table->add(record);
    return table->write();
}

int StatSuperFileHandle::subtractRecord(ByteView record, StatKey key, StatType type)
{
    StatTable* table = file_.selectTable(type);
    if (!table)
        return Failure;
    if (const int search = findLine(*table, key); search != 0)
        return search == RecordNotFound ? 0 : search;
    table->subtract(record);
    return table->write();
}

bool StatSuperFileHandle::openSplits(StatType totals)
{
    // Splits lie directly after their totals: April is split 4, so for Batting it is member 0 + 1
    // + 4 = 5.
    for (int split = 0; split < SplitCount; ++split)
        if (file_.openMember(splitOf(totals, static_cast<Split>(split))) < 0)
            return false;
    return true;
}

bool StatSuperFileHandle::closeSplits(StatType totals)
{
    bool areClosed = true;
    for (int split = 0; split < SplitCount; ++split)
        areClosed &= file_.closeMember(splitOf(totals, static_cast<Split>(split))) == 0;
    return areClosed;
}

} // namespace league

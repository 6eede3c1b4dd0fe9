#include "league/Rowbase/Ctree/StatSuperFile.h"

#include <utility>

namespace league {
namespace {

constexpr StatType Totals[] = {StatType::Batting, StatType::Pitching, StatType::Fielding};

Bytes keyOf(StatPeriod period, int id)
{
    return encode(StatKey{period, static_cast<std::uint16_t>(id)});
}

} // namespace

StatSuperFile::StatSuperFile()
{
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
    return std::ranges::all_of(Totals, [&](StatType type) { return file_.closeMember(type) == 0; });
}

bool StatSuperFileHandle::openSplits(StatType totals)
{
    for (int split = 0; split < SplitCount; ++split)
        if (file_.openMember(splitOf(totals, static_cast<Split>(split))) < 0)
            return false;
    return true;
}

bool StatSuperFileHandle::closeSplits(StatType totals)
{
    for (int split = 0; split < SplitCount; ++split)
        if (file_.closeMember(splitOf(totals, static_cast<Split>(split))) != 0)
            return false;
    return true;
}

} // namespace league

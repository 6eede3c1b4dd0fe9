#pragma once

/// An association's statistics. Nothing here reports a failure: results are those of CTree.

#include "league/Rowbase/Ctree/StatTable.h"

namespace league {

class StatSuperFile {
public:
    StatSuperFile();
    ~StatSuperFile();

    /// Closes what was open.
    int open(std::string_view path);
    void close();

    /// A member that failed to open is tried again the next time.
    int openMember(StatType type);
    int closeMember(StatType type);
    /// None for a type out of range.
    StatTable* selectTable(StatType type);

    /// The member must be open. The record is left alone unless the result is 0.
    int readRecord(std::span<std::uint8_t> record, StatPeriod period, int id, StatType type);
    /// Under that key, whatever the record's own is.
    int writeRecord(ByteView record, StatPeriod period, int id, StatType type);

private:
    CTree database_;
    int fileNumber_ = Failure;
    std::string path_;
    std::vector<std::unique_ptr<StatTable>> tables_;
};

/// A statistics superfile as the modules use it: by kinds of line and groups of members.
class StatSuperFileHandle {
public:
    int open(std::string_view path) { return file_.open(path); }
    StatSuperFile& superFile() { return file_; }

    /// Each is true when all of its members opened or closed, and stops at the first that did not.
    bool openTotals();
    bool closeTotals();
    bool openBattingSplits() { return openSplits(StatType::Batting); }
    bool closeBattingSplits() { return closeSplits(StatType::Batting); }
    bool openPitchingSplits() { return openSplits(StatType::Pitching); }
    bool closePitchingSplits() { return closeSplits(StatType::Pitching); }
    bool openAll() { return openTotals() && openBattingSplits() && openPitchingSplits(); }
    bool closeAll() { return closeTotals() && closeBattingSplits() && closePitchingSplits(); }

    /// The line, one of those in StatLines.h, is left alone unless the result is 0.
    template <class Line>
    int readRecord(Line& line, StatPeriod period, int id, StatType type)
    {
        Bytes record(Line::Size);
        const int result = file_.readRecord(record, period, id, type);
        if (result == 0)
            line = decode<Line>(record).value();
        return result;
    }

    template <class Line>
    int writeRecord(const Line& line, StatPeriod period, int id, StatType type)
    {
        return file_.writeRecord(encode(line), period, id, type);
    }

    /// These change the line under the key by the counters of a record of the member's kind. A line that is missing
    /// starts from nothing when it is added to, and stays missing when it is subtracted from.
    int addRecord(ByteView record, StatKey key, StatType type);
    int subtractRecord(ByteView record, StatKey key, StatType type);

private:
    bool openSplits(StatType totals);
    bool closeSplits(StatType totals);

    StatSuperFile file_;
};

} // namespace league

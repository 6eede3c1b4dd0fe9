#pragma once

/// The members of an association's superfile.

#include "engine/Utility/coding/RecordScrambler.h"
#include "league/Records/AssociationRecords.h"
#include "league/Records/Codec.h"
#include "league/Records/RosterRecord.h"
#include "league/Records/TeamRecord.h"
#include "league/Rowbase/Ctree/MemberTable.h"

namespace league {

namespace members {

inline constexpr MemberLayout Association{"a", AssociationRecord::Size, 1};
inline constexpr MemberLayout Leagues{"l", LeagueRecord::Size, 1};
inline constexpr MemberLayout Divisions{"d", DivisionRecord::Size, 1};
inline constexpr MemberLayout Teams{"t", TeamRecord::Size, 1};
inline constexpr MemberLayout Standings{"xs", StandingsRecord::Size, 1};
inline constexpr MemberLayout Rosters{"r", RosterRecord::Size, 1};
inline constexpr MemberLayout Schedule{"s", ScheduleRecord::Size, ScheduleRecord::KeySize};
inline constexpr MemberLayout Transactions{"tr", TransactionRecord::Size, TransactionRecord::Size};
inline constexpr MemberLayout Postseason{"po", PostseasonRecord::Size, 1};

// Only the league shell knows what these hold. A LeagueTable reads them as bytes.
inline constexpr MemberLayout Draft{"df", 100, 1};
inline constexpr MemberLayout Remote{"rm", 1024, 1};
inline constexpr MemberLayout Awards[] = {{"psaMvp", 64, 1}, {"psaCy", 64, 1}, {"psaRook", 64, 1}, {"psaTC", 64, 1}};

} // namespace members

/// A record is scrambled but for its first byte. Where the key is longer than that, it is not scrambled at all, or
/// the records would not sort.
class LeagueTable : public MemberTable {
public:
    explicit LeagueTable(const MemberLayout& layout) : MemberTable(layout), scrambles_(layout.keyLength == 1) {}

    void setScrambler(const engine::RecordScrambler& scrambler);

    /// The buffer, unscrambled.
    Bytes copyRecord() const;
    /// Scrambles the record into the buffer.
    void setRecord(Bytes record);

private:
    bool scrambles_;
    std::optional<engine::RecordScrambler> scrambler_;
};

template <class Record, const MemberLayout& Layout>
class TableOfRecords : public LeagueTable {
public:
    TableOfRecords() : LeagueTable(Layout) {}

    /// The record in the buffer.
    Record record() const { return decode<Record>(copyRecord()).value(); }

    /// For a member whose key is a number. The record is left alone unless the result is 0.
    int read(std::uint8_t number, Record& into)
    {
        copyIn({&number, 1});
        const int result = find();
        if (result == 0)
            into = record();
        return result;
    }

    /// Rewrites the record with that key, or adds it.
    int write(Record record)
    {
        if constexpr (requires { record.normalise(); })
            record.normalise();
        setRecord(encode(record));
        return MemberTable::write();
    }
};

using ATable = TableOfRecords<AssociationRecord, members::Association>;
using LTable = TableOfRecords<LeagueRecord, members::Leagues>;
using DTable = TableOfRecords<DivisionRecord, members::Divisions>;
using TTable = TableOfRecords<TeamRecord, members::Teams>;
using XsTable = TableOfRecords<StandingsRecord, members::Standings>;
using RTable = TableOfRecords<RosterRecord, members::Rosters>;
using STable = TableOfRecords<ScheduleRecord, members::Schedule>;
using TrTable = TableOfRecords<TransactionRecord, members::Transactions>;
using PoTable = TableOfRecords<PostseasonRecord, members::Postseason>;

/// The five members that the leagues, their divisions and their teams are kept in.
struct StructureTables {
    LTable leagues;
    DTable divisions;
    TTable teams;
    XsTable standings;
    RTable rosters;

    std::array<LeagueTable*, 5> all() { return {&leagues, &divisions, &teams, &standings, &rosters}; }
    bool open(std::string_view superFile, const engine::RecordScrambler& scrambler);
};

} // namespace league

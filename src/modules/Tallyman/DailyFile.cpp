/*
 * Turns a finished game into the bytes of its daily file, and such bytes back into a box score and
 * a flat list of statistics records. The box score comes first, scrambled, and then one section
 * for each statistics table in the order of StatType. Sections sorts the players' and teams' lines
 * into those tables before anything of them is written. Decoding walks the same order, so the two
 * directions must change together.
 */
#include "modules/Tallyman/DailyFile.h"

#include "engine/Utility/coding/RecordScrambler.h"
#include "platform/Files.h"

namespace tallyman {

using namespace league;

namespace {

/// A reader goes by the count alone: the sections come in one order, and each table knows the size of its records.
struct SectionHeader {
    static constexpr std::size_t Size = 8;

    std::uint16_t mark = 0x6502;
    std::int16_t number = 0;
    std::uint16_t count = 0;
    std::uint16_t recordSize = 0;

    void transfer(engine::Transfer& io) { io(mark, number, count, recordSize); }
};

constexpr int BoxScoreSection = -1;
// Set in a record's id when it belongs to the home side: 37 is stored as 0x8025. Ids must
// therefore stay below 0x8000.
constexpr std::uint16_t HomeTeamsMark = 0x8000;

using Section = std::vector<Bytes>;

void writeSection(platform::ByteWriter& file, int number, std::size_t recordSize, const Section& records)
{
    file.bytes(encode(SectionHeader{.number = static_cast<std::int16_t>(number),
                                    .count = static_cast<std::uint16_t>(records.size()),
                                    .recordSize = static_cast<std::uint16_t>(recordSize)}));
    for (const Bytes& record : records)
        file.bytes(record);
}

Bytes scrambled(const GameStatsRecord& box)
{
    std::uint8_t key1 = 0;
    std::uint8_t key2 = 0;
    engine::RecordScrambler::drawKeys(key1, key2);
    Bytes record = encode(box);
    engine::RecordScrambler(key1, key2).scramble(record);
    // The keys go in after the scrambling, so they stand in plain bytes where readBoxScore can
    // pick them up first. They make the record two bytes longer than GameStatsRecord::Size.
    record.insert(record.begin(), {key1, key2});
    return record;
}

std::optional<GameStatsRecord> readBoxScore(platform::ByteReader& in)
{
    // There is always exactly one box score, so its header has nothing to tell. A file cut short
    // here is caught by the in.ok() at the end of DecodeDailyFile.
    in.skip(SectionHeader::Size);
    const std::uint8_t key1 = in.u8();
    const std::uint8_t key2 = in.u8();
    Bytes record(GameStatsRecord::Size);
    in.read(record);
    engine::RecordScrambler(key1, key2).unscramble(record);
    return decode<GameStatsRecord>(record);
}

/// The season's first and last days, in March and October, go with the months beside them.
std::optional<Split> splitOfMonth(int month)
{
    constexpr int March = 3;
    constexpr int October = 10;
    if (month < March || month > October)
        return std::nullopt;
    // March is clamped to 4 and gives offset 0, which is April; October is clamped to 9 and gives
    // offset 5. This relies on the months' splits following one another from Split::April.
    const int afterApril = std::clamp(month, March + 1, October - 1) - (March + 1);
    return static_cast<Split>(static_cast<int>(Split::April) + afterApril);
}

/// Sorts a game's lines into the sections of their tables.
class Sections {
public:
    explicit Sections(const GameContext& game) : month_(splitOfMonth(game.month))
    {
        for (const int side : BothSides) {
            const TeamGameBlock& team = game.box.teams[side];
            isHome_ = side == HomeSide;
            for (std::size_t i = 0; i < team.roster.size(); ++i)
                add(static_cast<std::uint16_t>(team.roster[i].id), game.lines[side].players[i]);
            add(team.totalsId, game.lines[side].total);
        }
    }

    const Section& operator[](int table) const { return sections_[table]; }

private:
    void add(std::uint16_t id, const GameLines& lines)
    {
        // An unused roster place has id 0 and gets no records.
        if (id == 0)
            return;
        // Set once here, and then stamped on each record that the calls below add.
        key_.id = isHome_ ? id | HomeTeamsMark : id;
        add(StatType::Batting, lines.batting);
        add(StatType::Batting, lines.battingSplits);
        add(StatType::Pitching, lines.pitching);
        add(StatType::Pitching, lines.pitchingSplits);
        add(StatType::Fielding, lines.fielding);
    }

    template <class Line>
    void add(StatType totals, const Splits<Line>& splits)
    {
        add(splitOf(totals, Split::VsLeft), splits.vsLeft);
        add(splitOf(totals, Split::ScoringPosition), splits.scoringPosition);
        add(splitOf(totals, Split::CloseAndLate), splits.closeAndLate);
        // The same whole-game line can go into two tables: a home player's in June goes under
        // AtHome and under his month, a visitor's under the month alone.
        if (isHome_)
            add(splitOf(totals, Split::AtHome), splits.all);
        if (month_)
            add(splitOf(totals, *month_), splits.all);
    }

    template <class Line>
    void add(StatType table, Counted<Line> line)
    {
        // Who has nothing counted in a table gets no record there, so the sections differ in
        // length.
        if (!line)
            return;
        line->key = key_;
        sections_[static_cast<std::size_t>(table)].push_back(encode(*line));
    }

    std::optional<Split> month_;
    bool isHome_ = false;
    StatKey key_;
    std::array<Section, StatTypeCount> sections_;
};

} // namespace

Bytes EncodeDailyFile(const GameContext& game)
{
    platform::ByteWriter file;
    const Bytes box = scrambled(game.box);
    writeSection(file, BoxScoreSection, box.size(), {box});
    const Sections sections(game);
    // An empty table still gets its header, with count 0, since the reader tells the tables apart
    // only by their order.
    for (int table = 0; table < StatTypeCount; ++table)
        writeSection(file, table, recordSizeOf(StatType{table}), sections[table]);
    return file.take();
}

std::optional<DailyFile> DecodeDailyFile(ByteView bytes)
{
    platform::ByteReader in(bytes);
    const std::optional<GameStatsRecord> box = readBoxScore(in);
    if (!box)
        return std::nullopt;

    DailyFile file{*box};
    for (int number = 0; number < StatTypeCount; ++number) {
        const StatType table{number};
        // A header that cannot be read counts as one with no records.
        const SectionHeader header = decode<SectionHeader>(in.bytes(SectionHeader::Size)).value_or(SectionHeader{});
        // Without the in.ok() test, a cut file with a high count would go on adding records that
        // were never there.
        for (int i = 0; i < header.count && in.ok(); ++i) {
            const ByteView record = in.bytes(recordSizeOf(table));
            // Each record begins with its key, so the id can be had without knowing the table's
            // type. The mark is split off into a field of its own, but the bytes kept beside it
            // still carry it.
            const std::uint16_t id = decode<StatKey>(record).value_or(StatKey{}).id;
            file.records.push_back({table, static_cast<std::uint16_t>(id & ~HomeTeamsMark), (id & HomeTeamsMark) != 0,
                                    Bytes(record.begin(), record.end())});
        }
    }
    // Bytes left over after the last table refuse the file just as missing ones do.
    return in.ok() && in.atEnd() ? std::optional(std::move(file)) : std::nullopt;
}

std::optional<DailyFile> ReadDailyFile(std::string_view path)
{
    // A file that cannot be read becomes an empty one, which is refused as too short.
    return DecodeDailyFile(platform::files::read(path).value_or(Bytes{}));
}

} // namespace tallyman

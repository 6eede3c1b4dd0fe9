/*
 * Turns game events into a stream of bytes and back. Each type of event has one `fields` function
 * that lists its values in stored order; given a Writing it puts them out, given a Reading it
 * fills them in and checks their ranges. A type word precedes the fields, and it is both the index
 * of the event in the EventRecord variant and its row in RecordTypes. Reading a stream stops at
 * the first record that fails and keeps those before it.
 */
#include "league/Events/Events.h"

#include "platform/Bytes.h"

namespace league {
namespace {

// Rows follow the order of the variant. Sizes are in bytes and include the type word: a
// substitution has 2 for the type, 4 for team and player and 8 for four more words, which makes
// 14. They are not derived from `fields`, so a change there needs a new size here.
constexpr struct {
    std::string_view name;
    std::size_t size;
} RecordTypes[] = {{"Enter Game", 4}, {"Exit Game", 82}, {"Plate Appearance", 30}, {"Substitution", 14}, {"Team", 6},
                   {"Pitching", 8},   {"Batting", 8},    {"Fielding", 10},         {"Injury", 12}};
// Catches a missing row, but not rows in the wrong order.
static_assert(std::size(RecordTypes) == std::variant_size_v<EventRecord>);

constexpr int HomeTeam = 1;
constexpr int LastBattingSlot = 8;
constexpr int RightField = 9;
constexpr int DesignatedHitter = 10;
constexpr int BasesLoaded = 3;

/// The two directions in which `fields` moves a record.
struct Writing {
    platform::ByteWriter out;

    template <class Field>
    void word(const Field& value)
    {
        out.u16(static_cast<std::int64_t>(value));
    }
    // The range is ignored in this direction: a wrong value is written as it is and turned down
    // only when it is read.
    template <class Field>
    void word(const Field& value, Field, Field)
    {
        word(value);
    }
    template <class Field>
    void byte(const Field& value, Field)
    {
        out.u8(static_cast<std::int64_t>(value));
    }
};

struct Reading {
    platform::ByteReader in;

    template <class Field>
    void word(Field& value)
    {
        // The cast brings negative values back: a stored 0xFFFF becomes -1 in a signed field of 16
        // bits, as a batting slot is.
        value = static_cast<Field>(in.u16());
    }
    template <class Field>
    void word(Field& value, Field lowest, Field highest)
    {
        word(value);
        // The wrong value stays in the field and the reader goes on. It is the failed state,
        // looked at once in readRecord, that drops the whole record.
        if (value < lowest || value > highest)
            in.fail();
    }
    template <class Field>
    void byte(Field& value, Field highest)
    {
        value = static_cast<Field>(in.u8());
        if (value > highest)
            in.fail();
    }
};

using Word = std::uint16_t;
// As the highest value it lets every byte through, for fields that have no range to check.
constexpr std::uint8_t AnyByte = 0xFF;

// The stored start of every event about one player. It has to be called before the event's own
// fields, or the order in the stream changes.
void head(auto& io, PlayerEvent& event)
{
    io.word(event.team, Word{0}, Word{HomeTeam});
    io.word(event.player);
}

void fields(auto& io, EnterGameEvent& event)
{
    // Lowest and highest are the same, so a record of any other version fails, and with it the
    // rest of the stream.
    io.word(event.version, EnterGameEvent::CurrentVersion, EnterGameEvent::CurrentVersion);
}

void fields(auto& io, ExitGameEvent& event)
{
    io.word(event.seconds);
    io.word(event.outs);
    for (LineScore& line : event.lines) {
        // Runs by inning take a byte each, the totals below a word each.
        for (std::uint8_t& runs : line.inningRuns)
            io.byte(runs, AnyByte);
        for (Word* total : {&line.runs, &line.hits, &line.errors, &line.leftOnBase})
            io.word(*total);
    }
}

void fields(auto& io, PlateAppearanceEvent& event)
{
    // The ids have no range, so such a record fails only by being cut short.
    for (Word& id : event.fielders)
        io.word(id);
    io.word(event.onDeck);
    io.word(event.batter);
    for (Word& id : event.runners)
        io.word(id);
}

void fields(auto& io, SubstitutionEvent& event)
{
    head(io, event);
    io.word(event.kind, SubstitutionKind::PinchHitter, SubstitutionKind::Defensive);
    io.word(event.battingSlot, std::int16_t{-1}, std::int16_t{LastBattingSlot});
    io.word(event.position, Word{0}, Word{DesignatedHitter});
    io.word(event.runnersOn, Word{0}, Word{BasesLoaded});
}

void fields(auto& io, TeamEvent& event)
{
    io.word(event.team, Word{0}, Word{HomeTeam});
    io.word(event.code, TeamCode::Run, TeamCode::DoublePlay);
}

void fields(auto& io, PitchingEvent& event)
{
    head(io, event);
    io.byte(event.code, PitchingCode::WildPitch);

    enum : std::uint8_t { CloseAndLate = 1, ScoringPosition = 2, PitcherLeft = 4, BatterLeft = 8 };
    PitchSituation& is = event.situation;
    // The same lines serve both directions. Writing packs the flags, so that closeAndLate with
    // pitcherLeft gives 1 + 4 = 5, and unpacks them unchanged. Reading packs the blank event's
    // flags, has `byte` replace the result by the stored one, and unpacks that.
    auto bits = static_cast<std::uint8_t>(is.closeAndLate * CloseAndLate + is.scoringPosition * ScoringPosition +
                                          is.pitcherLeft * PitcherLeft + is.batterLeft * BatterLeft);
    io.byte(bits, AnyByte);
    is = {(bits & CloseAndLate) != 0, (bits & ScoringPosition) != 0, (bits & PitcherLeft) != 0,
          (bits & BatterLeft) != 0};
}

void fields(auto& io, BattingEvent& event)
{
    head(io, event);
    io.word(event.code, BattingCode::AtBat, BattingCode::PickedOff);
}

void fields(auto& io, FieldingEvent& event)
{
    head(io, event);
    io.word(event.code, FieldingCode::Putout, FieldingCode::PassedBall);
    // Narrower than the position of a substitution, which may also be 0 or DesignatedHitter.
    io.word(event.position, Word{1}, Word{RightField});
}

void fields(auto& io, InjuryEvent& event)
{
    head(io, event);
    for (Word* value : {&event.type, &event.duration, &event.severity})
        io.word(*value);
}

// The alternative of a variant must be known when compiling, but a type word is known only when
// running. One blank record of each alternative, copied by index, bridges the two.
template <std::size_t... Types>
constexpr std::array<EventRecord, sizeof...(Types)> blankRecords(std::index_sequence<Types...>)
{
    return {EventRecord(std::in_place_index<Types>)...};
}

std::optional<EventRecord> readRecord(Reading& io)
{
    static constexpr auto Blanks = blankRecords(std::make_index_sequence<std::size(RecordTypes)>());
    const Word type = io.in.u16();
    // Nothing can be skipped here to reach the next record, since the length of an unknown type is
    // not known.
    if (type >= Blanks.size())
        return std::nullopt;
    EventRecord record = Blanks[type];
    std::visit([&](auto& event) { fields(io, event); }, record);
    return io.in.ok() ? std::optional(record) : std::nullopt;
}

bool startsWithRecord(platform::ByteView bytes)
{
    // Looks ahead with a reader of its own, so the caller's position stays. A rest of one byte is
    // turned down whatever type it seems to have, as the smallest record takes 4.
    const Word type = platform::ByteReader(bytes).u16();
    return type < std::size(RecordTypes) && bytes.size() >= RecordTypes[type].size;
}

template <class Code>
std::string_view pick(std::span<const std::string_view> names, Code code)
{
    // There is no check: the code must be a valid one, and the names must stand in the order of
    // its enumeration, starting at 0.
    return names[static_cast<std::size_t>(code)];
}

} // namespace

std::size_t storedSize(const EventRecord& record)
{
    return RecordTypes[record.index()].size;
}

std::vector<std::uint8_t> writeEvents(std::span<const EventRecord> records)
{
    Writing io;
    // Each record is copied, because `fields` takes events it may change and even assigns to a
    // pitching event while writing.
    for (EventRecord record : records) {
        io.word(record.index());
        std::visit([&](auto& event) { fields(io, event); }, record);
    }
    return io.out.take();
}

EventStream readEvents(std::span<const std::uint8_t> bytes)
{
    EventStream stream;
    Reading io{platform::ByteReader(bytes)};
    while (stream.isWhole && !io.in.atEnd()) {
        // Must be asked before readRecord moves the position past the record.
        const bool isAllThere = startsWithRecord(bytes.subspan(io.in.position()));
        const std::optional<EventRecord> record = readRecord(io);
        stream.isWhole = record.has_value();
        // Tells wrong values from a cut. A substitution with batting slot 9 and all 14 bytes there
        // is a bad value; one cut to 10 bytes only makes the stream not whole, and so does an
        // unknown type.
        stream.hasBadValue = isAllThere && !record;
        if (record)
            stream.records.push_back(*record);
    }
    return stream;
}

std::optional<ExitGameEvent> readExitGame(std::span<const std::uint8_t> bytes)
{
    const std::size_t size = storedSize(ExitGameEvent{});
    if (bytes.size() < size)
        return std::nullopt;
    // Takes the last 82 bytes without going through the records before them, so it says nothing
    // about whether those are whole.
    Reading io{platform::ByteReader(bytes.last(size))};
    const std::optional<EventRecord> record = readRecord(io);
    // Those bytes may also happen to read as a record of another type, which gives no result.
    const ExitGameEvent* event = record ? std::get_if<ExitGameEvent>(&*record) : nullptr;
    return event ? std::optional(*event) : std::nullopt;
}

std::string_view nameOf(const EventRecord& record)
{
    return RecordTypes[record.index()].name;
}

std::string_view nameOf(TeamCode code)
{
    static constexpr std::string_view Names[] = {"RUN", "ER", "TP", "DP"};
    return pick(Names, code);
}

std::string_view nameOf(SubstitutionKind kind)
{
    static constexpr std::string_view Names[] = {"PH", "PR", "RP", "DS"};
    return pick(Names, kind);
}

std::string_view nameOf(BattingCode code)
{
    // Up to CaughtStealing the batting codes share the numbers of the pitching codes, so the first
    // names, "AB" to "CS", serve both. Inserting a code among these in one enumeration alone would
    // give wrong names.
    if (code <= BattingCode::CaughtStealing)
        return nameOf(static_cast<PitchingCode>(code));
    return code == BattingCode::GroundedIntoDoublePlay ? "GDP" : "PO";
}

std::string_view nameOf(PitchingCode code)
{
    static constexpr std::string_view Names[] = {"AB", "B1", "B2", "B3", "HR",  "RBI", "BB", "K",   "HBP", "BBI", "SH",
                                                 "SF", "R",  "SB", "CS", "BFP", "ER",  "IR", "IRS", "PT",  "KT",  "WP"};
    return pick(Names, code);
}

std::string_view nameOf(FieldingCode code)
{
    // "PO" is a putout here but a pick-off among the batting codes, so a name alone does not tell
    // which code it came from.
    static constexpr std::string_view Names[] = {"PO", "A", "E", "DP", "PB"};
    return pick(Names, code);
}

} // namespace league

/*
 * Reads, writes, checks and patches the files that carry games to be played and the results that
 * come back. A game is an info record, which starts with its two key bytes, and optional
 * difficulty and date records, which are scrambled with the same key and so mean nothing without
 * the info record before them. Game files are read from disk record by record, whereas results are
 * split in memory into views of the caller's bytes.
 */
#include "league/Records/GameFile.h"

#include "engine/Utility/coding/RecordScrambler.h"
#include "engine/Utility/files/ChunkHead.h"
#include "league/Events/Events.h"
#include "league/Records/Codec.h"
#include "platform/Files.h"

#include <algorithm>
#include <utility>

namespace league {
namespace {

using engine::ChunkHead;
using engine::RecordScrambler;

constexpr std::string_view InfoTag = "GDI:";
constexpr std::string_view DifficultyTag = "DIF:";
constexpr std::string_view DateTag = "ADI:";
constexpr std::string_view ResultTag = "GDO:";
constexpr std::size_t KeySize = 2;
/// In the "GDI:" part.
constexpr std::size_t TypeOffset = 998;

/// The records that a game file may hold, by the length of their bodies.
constexpr struct {
    std::string_view tag;
    std::size_t length;
} GameRecordLengths[] = {
    {InfoTag, KeySize + GameInfo::Size},
    {DifficultyTag, GameDifficulty::Size},
    {DateTag, GameDate::Size},
};

// The length must match exactly. This also bounds what readRecords allocates for a body, and
// ensures that an info record has its key bytes.
bool canBeGameRecord(const ChunkHead& head)
{
    return !head.nested && std::ranges::any_of(GameRecordLengths, [&](const auto& record) {
        return head.tag == record.tag && std::cmp_equal(head.length, record.length);
    });
}

struct TaggedRecord {
    std::string tag;
    Bytes body;
    std::int64_t position = 0; ///< Of the body, in the file.

    bool startsGame() const { return tag == InfoTag; }
    // Only for a record that starts a game; the bodies of the others have no key in front.
    RecordScrambler scrambler() const { return {body[0], body[1]}; }
};

/// The records of a game file, in order, up to the first that is cut short. They are read one at a time, and each is
/// looked at before its body is, so that what is kept follows what the file holds and not how long it claims to be.
struct GameRecords {
    std::vector<TaggedRecord> records;
    /// A record that cannot be a game record, such as the zeros that a damaged disk leaves, makes the whole file
    /// untrustworthy, so none of its games is read.
    bool isDamaged = false;
    bool isCut = false;
};

GameRecords readRecords(std::string_view path)
{
    GameRecords file;
    platform::DiskFile in(path, platform::DiskFile::Mode::Read);
    // A file that cannot be opened looks like an empty one: no records, and neither flag set.
    if (!in)
        return file;
    // Reading nothing at all is the regular end of the file; a header of which only some bytes are
    // there is a cut.
    for (ChunkHead::Bytes head{}; const std::size_t headBytes = in.read(head);) {
        const ChunkHead decoded = ChunkHead::decode(head);
        file.isCut = headBytes < head.size();
        if (file.isCut)
            break;
        if (!canBeGameRecord(decoded))
            return {.isDamaged = true};
        // The header has just been read, so the position is that of the body. ChangeGameType
        // relies on it.
        TaggedRecord record{decoded.tag, Bytes(static_cast<std::size_t>(decoded.length)), in.position()};
        file.isCut = in.read(record.body) < record.body.size();
        if (file.isCut)
            break;
        file.records.push_back(std::move(record));
    }
    return file;
}

// Unscrambles the bytes in place, so they can go through here only once. If decoding fails, the
// part keeps the values it had.
template <class Part>
bool readPart(Part& part, std::span<std::uint8_t> bytes, const RecordScrambler& scrambler)
{
    scrambler.unscramble(bytes);
    const std::optional<Part> read = decode<Part>(bytes);
    if (read)
        part = *read;
    return read.has_value();
}

void writePart(platform::ByteWriter& file, std::string_view tag, ByteView key, Bytes part,
               const RecordScrambler& scrambler)
{
    scrambler.scramble(part);
    // The length in the header includes the key, as GameRecordLengths expects. The key itself is
    // written unscrambled, since the reader needs it first.
    file.bytes(ChunkHead{std::string(tag), static_cast<std::int32_t>(key.size() + part.size())}.encode());
    file.bytes(key);
    file.bytes(part);
}

/// 0..9, then A..Z.
char countingCharacter(int value)
{
    constexpr std::string_view Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Values from 36 up, and negative ones, share the question mark.
    return value >= 0 && value < std::ssize(Characters) ? Characters[static_cast<std::size_t>(value)] : '?';
}

} // namespace

std::string_view GameFileName(GameFile file)
{
    switch (file) {
    case GameFile::In: return "game.in";
    case GameFile::Out: return "game.out";
    case GameFile::Temporary: return "game.tmp";
    }
    return {};
}

bool CopyGameFile(GameFile to, GameFile from)
{
    // The two names change places here: the destination comes first in this function, but last in
    // the call.
    return platform::files::copy(GameFileName(from), GameFileName(to));
}

bool DeleteGameFile(GameFile file)
{
    return platform::files::remove(GameFileName(file));
}

std::vector<StoredGame> ReadGames(std::string_view path)
{
    std::vector<StoredGame> games;
    RecordScrambler scrambler;
    for (TaggedRecord& record : readRecords(path).records) {
        if (record.startsGame()) {
            // Kept for the difficulty and date records that follow, until the next game brings its
            // own key.
            scrambler = record.scrambler();
            // The game is added before its info is decoded, so one whose info is refused still
            // takes a place, with default values. The places thus agree with the numbers that
            // ChangeGameType counts.
            readPart<GameInfo>(games.emplace_back(), std::span(record.body).subspan(KeySize), scrambler);
        } else if (record.tag == DifficultyTag && !games.empty()) {
            games.back().hasDifficulty = readPart(games.back().difficulty, record.body, scrambler);
        } else if (record.tag == DateTag && !games.empty()) {
            games.back().hasDate = readPart(games.back().date, record.body, scrambler);
        }
    }
    return games;
}

Bytes EncodeGame(const GameRecordData& game, std::uint8_t key1, std::uint8_t key2)
{
    const RecordScrambler scrambler(key1, key2);
    platform::ByteWriter file;
    // The info record has to come first: ReadGames takes the key from it, and gives the later
    // parts to the last game begun.
    writePart(file, InfoTag, std::array{key1, key2}, encode<GameInfo>(game), scrambler);
    if (game.difficulty.isSet())
        writePart(file, DifficultyTag, {}, encode(game.difficulty), scrambler);
    if (isLeaguePlay(game.phase))
        writePart(file, DateTag, {}, encode(game.date), scrambler);
    return file.take();
}

bool IsWholeGameFile(std::string_view path)
{
    const GameRecords file = readRecords(path);
    return !file.isDamaged && !file.isCut;
}

bool ChangeGameType(std::string_view path, int number, GameType type)
{
    const GameRecords file = readRecords(path);
    // Only records that start a game count down: for number 2, the first leaves 1 and the second
    // reaches 0. A number of 0 or less finds nothing.
    const auto game = std::ranges::find_if(
        file.records, [&](const TaggedRecord& record) { return record.startsGame() && --number == 0; });
    if (game == file.records.end())
        return false;
    Bytes whole = platform::files::read(path).value_or(Bytes{});
    // The type of a game lies 2 + 998 = 1000 bytes into the body of its info record.
    const auto offset = static_cast<std::size_t>(game->position) + KeySize + TypeOffset;
    // This also catches a failed second read, which leaves the buffer empty.
    if (offset >= whole.size())
        return false;
    const std::span<std::uint8_t> field = std::span(whole).subspan(offset, 1);
    field[0] = static_cast<std::uint8_t>(type);
    // The new type is scrambled as a span of one byte, which depends on the scrambler giving it
    // the same result as within the whole part.
    game->scrambler().scramble(field);
    return platform::files::write(path, whole);
}

namespace {

struct ResultRecord {
    ChunkHead head;
    ByteView body;
};

/// The records of a results file, up to the first that is cut short, and whether there was one.
std::pair<std::vector<ResultRecord>, bool> splitRecords(ByteView file)
{
    std::vector<ResultRecord> records;
    platform::ByteReader in(file);
    while (in.remaining() >= ChunkHead::Size) {
        const ChunkHead head = ChunkHead::decode(in.bytes(ChunkHead::Size).first<ChunkHead::Size>());
        // A length that is negative or runs past the end counts as a cut, and is caught before it
        // is used to take the body.
        if (head.length < 0 || std::cmp_greater(head.length, in.remaining()))
            return {std::move(records), true};
        records.push_back({head, in.bytes(static_cast<std::size_t>(head.length))});
    }
    // Left-over bytes, too few for another header, are a cut as well.
    return {std::move(records), !in.atEnd()};
}

} // namespace

// Lenient, unlike IsWholeResultsFile: records with other tags are passed over, and those before a
// cut are still returned. The views are good only as long as the caller's bytes are.
std::vector<ByteView> SplitResults(ByteView file)
{
    std::vector<ByteView> results;
    for (const auto& [head, body] : splitRecords(file).first) {
        if (head.tag == ResultTag)
            results.push_back(body);
    }
    return results;
}

bool IsWholeResult(ByteView events)
{
    const EventStream stream = readEvents(events);
    // The size is tested before front and back, which an empty list does not have.
    return stream.isWhole && stream.records.size() >= 2 &&
           std::holds_alternative<EnterGameEvent>(stream.records.front()) &&
           std::holds_alternative<ExitGameEvent>(stream.records.back());
}

bool IsWholeResultsFile(std::string_view path)
{
    const std::optional<Bytes> file = platform::files::read(path);
    if (!file)
        return false;
    const auto [records, isCut] = splitRecords(*file);
    return !isCut && !records.empty() && std::ranges::all_of(records, [](const ResultRecord& record) {
        return !record.head.nested && record.head.tag == ResultTag && IsWholeResult(record.body);
    });
}

std::string LeagueGameName(std::string_view association, int month, int day, int gameNumber)
{
    const char monthCharacter = month == 0 ? '?' : static_cast<char>('D' + month);
    // The 15th of April, game 1, ends in ".HE1": 'D' + 4 is H, and 15 - 1 = 14 is E. Counting days
    // from 0 lets the 31st fit, as U.
    return std::string(association) + '.' + monthCharacter + countingCharacter(day - 1) + countingCharacter(gameNumber);
}

} // namespace league

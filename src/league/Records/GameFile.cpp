#include "league/Records/GameFile.h"

#include "engine/Utility/coding/RecordScrambler.h"
#include "engine/Utility/files/ChunkHead.h"
#include "engine/Utility/streams/VolumeAwareReader.h"
#include "league/Records/Codec.h"
#include "platform/Files.h"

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

struct TaggedRecord {
    std::string tag;
    std::span<std::uint8_t> body;

    bool startsGame() const { return tag == InfoTag; }
    RecordScrambler scrambler() const { return {body[0], body[1]}; }
};

/// A "GDI:" record among them is long enough for its key and its game.
std::vector<TaggedRecord> wholeRecords(std::span<std::uint8_t> file)
{
    std::vector<TaggedRecord> records;
    while (file.size() >= ChunkHead::Size) {
        const ChunkHead head = ChunkHead::decode(file.first<ChunkHead::Size>());
        const auto length = static_cast<std::size_t>(head.length);
        file = file.subspan(ChunkHead::Size);
        if (length > file.size() || (head.tag == InfoTag && length < KeySize + GameInfo::Size))
            break;
        records.push_back({head.tag, file.first(length)});
        file = file.subspan(length);
    }
    return records;
}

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
    file.bytes(ChunkHead{std::string(tag), static_cast<std::int32_t>(key.size() + part.size())}.encode());
    file.bytes(key);
    file.bytes(part);
}

/// 0..9, then A..Z.
char countingCharacter(int value)
{
    constexpr std::string_view Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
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
    return platform::files::copy(GameFileName(from), GameFileName(to));
}

bool DeleteGameFile(GameFile file)
{
    return platform::files::remove(GameFileName(file));
}

std::vector<StoredGame> ReadGames(std::string_view path)
{
    Bytes file = engine::VolumeAwareReader::load(path).value_or(Bytes{});
    std::vector<StoredGame> games;
    RecordScrambler scrambler;
    for (const TaggedRecord& record : wholeRecords(file)) {
        if (record.startsGame()) {
            scrambler = record.scrambler();
            readPart<GameInfo>(games.emplace_back(), record.body.subspan(KeySize), scrambler);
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
    writePart(file, InfoTag, std::array{key1, key2}, encode<GameInfo>(game), scrambler);
    if (game.difficulty.isSet())
        writePart(file, DifficultyTag, {}, encode(game.difficulty), scrambler);
    if (isLeaguePlay(game.phase))
        writePart(file, DateTag, {}, encode(game.date), scrambler);
    return file.take();
}

bool IsWholeGameFile(std::string_view path)
{
    Bytes file = engine::VolumeAwareReader::load(path).value_or(Bytes{});
    std::size_t length = 0;
    for (const TaggedRecord& record : wholeRecords(file))
        length += ChunkHead::Size + record.body.size();
    return length == file.size();
}

bool ChangeGameType(std::string_view path, int number, GameType type)
{
    Bytes file = platform::files::read(path).value_or(Bytes{});
    for (const TaggedRecord& record : wholeRecords(file)) {
        if (record.startsGame() && --number == 0) {
            const std::span<std::uint8_t> field = record.body.subspan(KeySize + TypeOffset, 1);
            field[0] = static_cast<std::uint8_t>(type);
            record.scrambler().scramble(field);
            return platform::files::write(path, file);
        }
    }
    return false;
}

std::vector<ByteView> SplitResults(ByteView file)
{
    std::vector<ByteView> results;
    for (platform::ByteReader in(file); in.remaining() >= ChunkHead::Size;) {
        const ChunkHead head = ChunkHead::decode(in.bytes(ChunkHead::Size).first<ChunkHead::Size>());
        const ByteView body = in.bytes(std::min(static_cast<std::size_t>(head.length), in.remaining()));
        if (head.tag == ResultTag)
            results.push_back(body);
    }
    return results;
}

std::string LeagueGameName(std::string_view association, int month, int day, int gameNumber)
{
    const char monthCharacter = month == 0 ? '?' : static_cast<char>('D' + month);
    return std::string(association) + '.' + monthCharacter + countingCharacter(day - 1) + countingCharacter(gameNumber);
}

} // namespace league

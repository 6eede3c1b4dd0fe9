/*
 * Gives access by id to scrambled player records of one fixed size. Opening reads the keys from
 * the header, or draws and writes them for a new file, and builds the scrambler that every later
 * read and write uses. The record count is set at the same time and bounds what can be read.
 */
#include "league/Records/PlayerFile.h"

#include "league/Records/Codec.h"

namespace league {
namespace {

using platform::DiskFile;

/// The header takes the place of the record before the first.
constexpr int HeaderNumber = FirstPlayerId - 1;
constexpr std::int64_t PlaceSize = PlayerRecordData::Size;

struct Header {
    static constexpr std::size_t Size = 4;
    static constexpr std::uint16_t CheckValue = 256;

    std::uint8_t key1 = 0;
    std::uint8_t key2 = 0;
    std::uint16_t check = CheckValue;

    // A header with another check value fails to decode, and with it the opening of the file.
    void transfer(engine::Transfer& io) { io(key1, key2, check).require(check == CheckValue); }
};

std::int64_t placeOf(int number)
{
    // The header's number gives offset 0 and the first player's gives PlaceSize, so the four
    // header bytes have a whole place to themselves.
    return (number - HeaderNumber) * PlaceSize;
}

} // namespace

bool PlayerFile::open(std::string_view path)
{
    file_ = DiskFile(path, DiskFile::Mode::Append);
    // A file shorter than one place has no player to lose, so it can take a new header with new
    // keys.
    if (file_ && (file_.size() < PlaceSize ? writeHeader() : readHeader()))
        return true;
    close();
    return false;
}

bool PlayerFile::openExisting(std::string_view path)
{
    file_ = DiskFile(path, DiskFile::Mode::Update);
    if (file_ && file_.size() >= PlaceSize && readHeader())
        return true;
    close();
    return false;
}

void PlayerFile::close()
{
    file_.close();
    recordCount_ = 0;
}

bool PlayerFile::readHeader()
{
    Bytes bytes(Header::Size);
    if (file_.seek(0) < 0 || file_.read(bytes) != bytes.size())
        return false;
    const std::optional<Header> header = decode<Header>(bytes);
    if (!header)
        return false;
    scrambler_.build(header->key1, header->key2);
    // The division drops a record that is cut short. Ten whole places are the header and nine
    // players, which gives FirstPlayerId + 9, one past the last id.
    recordCount_ = static_cast<int>(file_.size() / PlaceSize) + HeaderNumber;
    return true;
}

bool PlayerFile::writeHeader()
{
    Header header;
    engine::RecordScrambler::drawKeys(header.key1, header.key2);
    scrambler_.build(header.key1, header.key2);
    recordCount_ = HeaderNumber;
    return file_.seek(0) == 0 && file_.write(encode(header));
}

std::optional<PlayerRecordData> PlayerFile::read(int number)
{
    if (number < FirstPlayerId || number >= recordCount_)
        return std::nullopt;
    Bytes bytes(PlayerRecordData::Size);
    if (file_.seek(placeOf(number)) < 0 || file_.read(bytes) != bytes.size())
        return std::nullopt;
    scrambler_.unscramble(bytes);
    return decode<PlayerRecordData>(bytes);
}

bool PlayerFile::writeRecord(const PlayerRecordData& player)
{
    Bytes bytes = encode(player);
    scrambler_.scramble(bytes);
    // An id below the first would land on the header or before the file's start, so it is refused.
    if (player.id < FirstPlayerId || file_.seek(placeOf(player.id)) < 0 || !file_.write(bytes))
        return false;
    // Rewriting a player in the middle must not lower the count.
    recordCount_ = std::max(recordCount_, player.id + 1);
    return true;
}

} // namespace league

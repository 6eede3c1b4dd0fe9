#include "engine/Utility/files/Volume.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/VolFile.h"
#include "platform/Bytes.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int HeadSize = 6;
constexpr int EntrySize = 8;

/// Makes capitals of small letters, and changes digits and punctuation on the way.
constexpr std::uint8_t CaseMask = 0x5F;

} // namespace

Volume::~Volume()
{
    if (VolFile::currentVolume() == this)
        VolFile::setVolume(nullptr);
}

bool Volume::open(std::string_view path)
{
    if (DosFile::open(path, Need::Required) && readDirectory())
        return true;
    close();
    return false;
}

bool Volume::readDirectory()
{
    std::array<std::uint8_t, HeadSize> headBytes{};
    if (!read(headBytes))
        return false;
    platform::ByteReader head(headBytes);
    KeyPositions positions{};
    for (std::uint8_t& position : positions)
        position = head.u8();
    const int members = head.u16();
    if (members > MaxMembers || std::ranges::max(positions) > MaxNameLength)
        return false;
    if (!directory_.empty() && members != memberCount())
        return AssertionFailed();

    const auto entryBytes = readBytes((members + 1) * EntrySize);
    if (!entryBytes)
        return false;
    platform::ByteReader entries(*entryBytes);
    std::vector<Entry> directory(static_cast<std::size_t>(members) + 1);
    for (Entry& entry : directory) {
        entry.key = entries.u32();
        entry.offset = entries.i32();
    }

    const bool keysInOrder = std::ranges::is_sorted(directory.begin(), directory.end() - 1, {}, &Entry::key);
    const bool membersInOrder = std::ranges::is_sorted(directory, {}, &Entry::offset);
    if (!keysInOrder || !membersInOrder || directory.front().offset < tell() || directory.back().offset != length())
        return false;
    keyPositions_ = positions;
    directory_ = std::move(directory);
    return true;
}

int Volume::find(std::string_view name) const
{
    const std::uint32_t key = nameKey(name, keyPositions_);
    if (!isOpen() || directory_.empty() || key == 0)
        return -1;
    const auto end = directory_.end() - 1;
    const auto found = std::ranges::lower_bound(directory_.begin(), end, key, {}, &Entry::key);
    return found != end && found->key == key ? static_cast<int>(found - directory_.begin()) : -1;
}

std::int32_t Volume::offset(int index) const
{
    if (index < 0 || index > std::max(memberCount(), 0)) {
        AssertionFailed();
        return 0;
    }
    return isOpen() && !directory_.empty() ? directory_[static_cast<std::size_t>(index)].offset : 0;
}

std::uint32_t Volume::nameKey(std::string_view name, const KeyPositions& positions)
{
    if (name.size() > MaxNameLength)
        return 0;

    std::array<std::uint8_t, MaxNameLength + 1> folded{};
    int sum = 0;
    int parity = 0;
    for (std::size_t place = 0; place < name.size(); ++place) {
        folded[place] = static_cast<std::uint8_t>(name[place] & CaseMask);
        sum += folded[place];
        parity ^= folded[place];
    }

    std::uint32_t key = 0;
    for (const std::uint8_t position : positions)
        key = (key << 8) | folded.at(position);
    return key + static_cast<std::uint32_t>(static_cast<std::int16_t>(parity * sum));
}

} // namespace engine

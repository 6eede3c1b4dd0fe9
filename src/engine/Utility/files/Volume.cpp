/*
 * Opens an archive, checks its directory as a whole and finds members in it by key. The directory
 * has one entry more than there are members, whose offset is the archive's length, so VolFile can
 * get any member's size from two neighbouring offsets.
 */
#include "engine/Utility/files/Volume.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/VolFile.h"
#include "platform/Bytes.h"

#include <algorithm>

namespace engine {

using namespace keyed;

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
    // While an old directory is kept, an index found in it stays within range for the new archive.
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

    // Keys must ascend for the binary search in find; the end entry is left out, as it is no
    // member. Offsets must ascend with it included, or a size could be negative. At this point
    // tell() is just past the directory, so no member may start inside it.
    const bool keysInOrder = std::ranges::is_sorted(directory.begin(), directory.end() - 1, {}, &Entry::key);
    const bool membersInOrder = std::ranges::is_sorted(directory, {}, &Entry::offset);
    if (!keysInOrder || !membersInOrder || directory.front().offset < tell() || directory.back().offset != length())
        return false;
    // Nothing is replaced until every check has passed, so a failed open keeps the earlier
    // directory.
    keyPositions_ = positions;
    directory_ = std::move(directory);
    return true;
}

int Volume::find(std::string_view name) const
{
    const std::uint32_t key = nameKey(name);
    if (!isOpen() || directory_.empty() || key == 0)
        return -1;
    const auto end = directory_.end() - 1;
    const auto found = std::ranges::lower_bound(directory_.begin(), end, key, {}, &Entry::key);
    // The search stops at the first key that is not smaller, so equality is still to be tested:
    // among 10, 20 and 30, key 20 gives index 1, but 25 stops at 30 and gives -1.
    return found != end && found->key == key ? static_cast<int>(found - directory_.begin()) : -1;
}

std::int32_t Volume::offset(int index) const
{
    // With five members, 0 to 5 are valid. Without a directory the member count is -1, and raising
    // it to 0 lets index 0 through to give 0 unreported.
    if (index < 0 || index > std::max(memberCount(), 0)) {
        AssertionFailed();
        return 0;
    }
    return isOpen() && !directory_.empty() ? directory_[static_cast<std::size_t>(index)].offset : 0;
}

} // namespace engine

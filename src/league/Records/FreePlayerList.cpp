/*
 * Holds the list in memory between open and close, which writes it back whole and empties it.
 */
#include "league/Records/FreePlayerList.h"

#include "engine/Utility/files/ChunkHead.h"
#include "platform/Files.h"

#include <utility>

namespace league {

bool FreePlayerList::open(std::string_view path)
{
    path_.clear();
    ids_.clear();
    const std::optional<platform::Bytes> file = platform::files::read(path);
    // A file that exists but cannot be read is refused, or close would overwrite it.
    if (!file && (platform::files::exists(path) || !platform::files::hostPathForCreating(path)))
        return false;
    path_ = path;

    platform::ByteReader in(file ? platform::ByteView(*file) : platform::ByteView());
    in.skip(engine::ChunkHead::Size);
    // The bytes present limit the count: a count of 5 before six bytes gives three ids.
    for (int count = in.u16(); count > 0 && in.remaining() >= sizeof(PlayerId); --count)
        ids_.push_back(in.i16());
    return true;
}

bool FreePlayerList::close()
{
    const std::size_t length = sizeof(std::uint16_t) + ids_.size() * sizeof(PlayerId);
    platform::ByteWriter file;
    file.bytes(engine::ChunkHead{"PPD:", static_cast<std::int32_t>(length)}.encode());
    file.u16(std::ssize(ids_));
    for (const PlayerId id : std::exchange(ids_, {}))
        file.i16(id);
    // The path is given up even if writing fails, so a second close returns false.
    return !path_.empty() && platform::files::writeDurably(std::exchange(path_, {}), file.data());
}

} // namespace league

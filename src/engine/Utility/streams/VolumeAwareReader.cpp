/*
 * Serves reads from one of two sources. While entry_ is set, the operations work on its decoded
 * bytes in memory and on position_; otherwise they go to the base class's disk file. open tries
 * the disk first and asks the archives only when that fails.
 */
#include "engine/Utility/streams/VolumeAwareReader.h"

#include <algorithm>

namespace engine {

std::optional<std::vector<std::uint8_t>> VolumeAwareReader::load(std::string_view path)
{
    VolumeAwareReader reader;
    reader.open(path);
    // After a failed open the size is 0 and nothing is read. An empty file leaves the status
    // Ready, so it gives an empty vector and not none.
    auto bytes = reader.readBytes(static_cast<std::size_t>(reader.size()));
    return reader.ready() ? std::optional(std::move(bytes)) : std::nullopt;
}

bool VolumeAwareReader::open(std::string_view path)
{
    close();
    if (FileReader::open(path))
        return true;
    VolumeEntry entry;
    if (setStatus(VolumeSet::find(path, entry)))
        entry_ = std::move(entry);
    return ready();
}

bool VolumeAwareReader::close()
{
    entry_.reset();
    position_ = 0;
    return FileReader::close();
}

std::int32_t VolumeAwareReader::size()
{
    return entry_ ? static_cast<std::int32_t>(entry_->bytes.size()) : FileReader::size();
}

bool VolumeAwareReader::seek(std::int32_t position)
{
    if (!entry_)
        return FileReader::seek(position);
    if (!clearEnd())
        return false;
    if (position < 0)
        return setStatus(StreamStatus::Failed);
    position_ = position;
    // The seek succeeds, but End keeps read from taking a subspan at a position beyond the bytes
    // until another seek clears it.
    if (position >= size())
        setStatus(StreamStatus::End);
    return true;
}

StreamTraits VolumeAwareReader::query() const
{
    StreamTraits traits = FileReader::query();
    if (entry_) {
        traits.kind = entry_->kind;
        traits.decoded = entry_->kind != StreamKind::Stored;
    }
    return traits;
}

bool VolumeAwareReader::read(std::span<std::uint8_t> buffer)
{
    if (!entry_)
        return FileReader::read(buffer);
    if (!ready())
        return false;
    const auto rest = std::span(entry_->bytes).subspan(static_cast<std::size_t>(position_));
    const auto piece = rest.first(std::min(rest.size(), buffer.size()));
    std::ranges::copy(piece, buffer.begin());
    position_ += static_cast<std::int32_t>(piece.size());
    return piece.size() == buffer.size() || setStatus(StreamStatus::End);
}

} // namespace engine

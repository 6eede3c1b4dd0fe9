#pragma once

#include "engine/Utility/files/ChunkHead.h"
#include "platform/Files.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

using SeekOrigin = platform::SeekFrom;

/// What all of the game's files can do. A read or a write succeeds only if every byte was moved.
class AFile {
public:
    AFile() = default;
    AFile(const AFile&) = delete;
    AFile& operator=(const AFile&) = delete;
    virtual ~AFile() = default;

    virtual bool isOpen() const = 0;
    virtual void close() = 0;

    /// Returns the new position: 0 when nothing is open, -1 when the seek is refused.
    virtual std::int32_t seek(std::int32_t offset, SeekOrigin origin = SeekOrigin::Start) = 0;
    virtual bool read(std::span<std::uint8_t> buffer) = 0;
    virtual bool write(std::span<const std::uint8_t> bytes) = 0;

    std::int32_t tell() { return seek(0, SeekOrigin::Current); }
    std::int32_t length();

    /// The next bytes, for a platform::ByteReader. A count that the file cannot hold fails without being allocated.
    std::optional<std::vector<std::uint8_t>> readBytes(std::int64_t count);
    std::optional<std::vector<std::uint8_t>> readRest() { return readBytes(length() - tell()); }

    /// Copies from the source's position to this file's.
    bool copyFrom(AFile& source, std::int32_t count);

    bool print(std::string_view text);

    /// A text of more than 4,095 characters is cut.
    [[gnu::format(printf, 2, 3)]] bool printf(const char* format, ...);

    /// The body of the chunk at the position; none if it has another tag. A body that is cut is reported too.
    std::optional<std::vector<std::uint8_t>> readChunk(std::string_view tag);

    /// What is written between these two is the chunk's body. A chunk may hold chunks, but those may not.
    bool beginChunk(std::string_view tag);
    bool endChunk();

protected:
    void forgetOpenChunks() { openChunks_.clear(); }

private:
    OpenChunks openChunks_;
};

} // namespace engine

#pragma once

/// The shells' binary streams. A stream's status sticks and stops every later operation, so a caller can make a whole
/// run of reads and look once at the end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class StreamStatus {
    Ready = 0,
    Failed = 1,  ///< The file could not be opened, read or written.
    End = 2,     ///< A read got less than it asked for. The next seek clears this.
    Damaged = 3, ///< The data makes no sense.
    Refused = 4, ///< A write to a reader, or a read from a writer.
    Closed = 5,
    NoSource = 6,
};

/// The values are also those by which an archive says how an entry is coded.
enum class StreamKind : std::uint8_t {
    None = 0,
    ReadWrite = 1,
    Stored = 2,
    WriteOnly = 3,
    RunLength = 7,
    Lzhuf = 9,
    Buffered = 13,
};

struct StreamTraits {
    StreamKind kind = StreamKind::None;
    bool canWrite = false;
    bool canRead = false;
    bool canSeek = false;
    bool decoded = false;
};

class Stream {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    virtual ~Stream() = default;

    StreamStatus status() const { return status_; }
    bool ready() const { return status_ == StreamStatus::Ready; }

    virtual std::int32_t tell() const = 0;

    /// To a position counted from the start.
    virtual bool seek(std::int32_t position) = 0;
    virtual StreamTraits query() const = 0;
    virtual bool flush() { return true; }

    /// Refused, unless the kind of stream overrides it.
    virtual bool write(std::span<const std::uint8_t> bytes);

    /// True only when the buffer was filled. At the end, what there was has been delivered.
    virtual bool read(std::span<std::uint8_t> buffer) = 0;

    /// The next bytes, for a platform::ByteReader; empty when they cannot all be read.
    std::vector<std::uint8_t> readBytes(std::size_t count);

    /// Little-endian numbers; 0 when the read fails.
    std::uint8_t readU8() { return static_cast<std::uint8_t>(readNumber(1)); }
    std::uint16_t readU16() { return static_cast<std::uint16_t>(readNumber(2)); }
    std::int16_t readI16() { return static_cast<std::int16_t>(readNumber(2)); }
    std::uint32_t readU32() { return readNumber(4); }
    std::int32_t readI32() { return static_cast<std::int32_t>(readNumber(4)); }

protected:
    /// Returns whether the new status is Ready, so that an operation can end in `return setStatus(...)`.
    bool setStatus(StreamStatus status);

    /// What a seek does first: forgets that the end was reached. False when another status stands in the way.
    bool clearEnd();

private:
    std::uint32_t readNumber(std::size_t width);

    StreamStatus status_ = StreamStatus::Closed;
};

} // namespace engine

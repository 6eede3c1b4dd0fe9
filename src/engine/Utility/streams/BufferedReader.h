#pragma once

#include "engine/Utility/streams/Stream.h"

namespace engine {

/// Turns many small reads of another stream, which must outlive it, into a few large ones.
class BufferedReader : public Stream {
public:
    BufferedReader(Stream* source, std::size_t bufferSize);
    ~BufferedReader() override { detach(); }

    void attach(Stream* source);

    /// Leaves the source just after the last byte that was read from here.
    void detach();

    std::int32_t tell() const override { return source_ ? bufferStart_ + static_cast<std::int32_t>(next_) : 0; }
    bool seek(std::int32_t position) override;
    StreamTraits query() const override { return {.kind = StreamKind::Buffered, .canRead = true, .canSeek = true}; }
    bool flush() override { return source_ != nullptr; }
    bool read(std::span<std::uint8_t> buffer) override;

private:
    bool refill(std::int32_t position);

    Stream* source_ = nullptr;
    std::vector<std::uint8_t> buffer_;
    std::int32_t bufferStart_ = 0; ///< The place in the source of the buffer's first byte.
    std::size_t valid_ = 0;
    std::size_t next_ = 0;
};

} // namespace engine

#pragma once

#include "platform/Files.h"
#include "platform/audio/WaveFormat.h"

namespace platform {

/// Reads the samples of a RIFF WAVE file, piece by piece. Chunks other than its format and its data are passed over.
class WaveReader {
public:
    /// False, and closed, unless the file is a WAVE file that can be played.
    bool open(std::string_view fileName);
    void close() { *this = {}; }
    bool isOpen() const { return file_.isOpen(); }

    const WaveFormat& format() const { return format_; }

    /// In bytes: the whole frames that the file really holds, which in a cut file are fewer than it claims.
    std::size_t dataSize() const { return dataSize_; }
    std::size_t position() const { return position_; }

    /// How many bytes were read: fewer than asked for at the end of the data, or on an error.
    std::size_t read(std::span<std::uint8_t> into);
    bool rewind();

private:
    bool readHeader();
    std::optional<std::int64_t> seekChunk(std::string_view tag);

    DiskFile file_;
    WaveFormat format_;
    std::int64_t dataStart_ = 0;
    std::size_t dataSize_ = 0;
    std::size_t position_ = 0;
};

} // namespace platform

/*
 * Opens a RIFF WAVE file, checks its format and then streams the bytes of its "data" chunk. open()
 * leaves the reader closed unless the whole header is accepted. Reading keeps its own position
 * within the samples, which rewind() sets back together with the file's.
 */
#include "platform/audio/WaveReader.h"

namespace platform {
namespace {

constexpr std::size_t FormHeadSize = 12;
constexpr std::size_t ChunkHeadSize = 8;

Bytes readUpTo(DiskFile& file, std::size_t count)
{
    Bytes bytes(count);
    bytes.resize(file.read(bytes));
    return bytes;
}

} // namespace

bool WaveReader::open(std::string_view fileName)
{
    file_ = DiskFile(fileName, DiskFile::Mode::Read);
    if (!readHeader())
        close();
    return isOpen();
}

std::size_t WaveReader::read(std::span<std::uint8_t> into)
{
    // Stops at the end of the samples, so that chunks behind them are not taken for sound.
    const std::size_t count = file_.read(into.first(std::min(into.size(), dataSize_ - position_)));
    position_ += count;
    return count;
}

bool WaveReader::rewind()
{
    position_ = 0;
    return isOpen() && file_.seek(dataStart_) == dataStart_;
}

bool WaveReader::readHeader()
{
    const Bytes headBytes = readUpTo(file_, FormHeadSize);
    ByteReader head(headBytes);
    const bool isRiff = head.matches("RIFF");
    head.u32(); // The form's size: the file's own is the one to trust.
    if (!isRiff || !head.matches("WAVE") || seekChunk("fmt ").value_or(0) < WaveFormat::StoredSize)
        return false;

    const Bytes formatBytes = readUpTo(file_, WaveFormat::StoredSize);
    ByteReader fields(formatBytes);
    format_ = WaveFormat::read(fields);
    const auto claimed = seekChunk("data");
    // Must come before the division below: only a playable format is sure to have a frame size
    // other than 0.
    if (!fields.ok() || !claimed)
        return false;

    dataStart_ = file_.position();
    // The chunk may claim more than the file holds. A partial last frame is cut too: 1003 bytes of
    // 16-bit stereo become 1000.
    const std::int64_t held = std::min(*claimed, file_.size() - dataStart_);
    dataSize_ = static_cast<std::size_t>(held - held % format_.frameSize());
    return rewind();
}

/// Moves to the chunk's body, and gives its size.
std::optional<std::int64_t> WaveReader::seekChunk(std::string_view tag)
{
    // Each search starts at the first chunk, so their order does not matter.
    file_.seek(FormHeadSize);
    while (true) {
        const Bytes headBytes = readUpTo(file_, ChunkHeadSize);
        ByteReader head(headBytes);
        const bool found = head.matches(tag);
        const std::int64_t size = head.u32();
        // Ends the search when no further chunk head can be read.
        if (!head.ok())
            return std::nullopt;
        if (found)
            return size;
        // Chunks are padded to even sizes: one of 7 bytes takes up 8.
        file_.seek(size + size % 2, SeekFrom::Current);
    }
}

} // namespace platform

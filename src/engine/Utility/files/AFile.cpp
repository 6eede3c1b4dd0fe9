/*
 * Builds the larger file operations on the virtual seek, read and write, so that disk files and
 * volume members share them. Chunks are written in a fixed order: beginChunk writes a placeholder
 * head, the caller writes the body, and endChunk goes back to put the real head in its place.
 */
#include "engine/Utility/files/AFile.h"

#include "engine/Utility/Reporter.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

namespace engine {

std::int32_t AFile::length()
{
    // The end is found by seeking there and back, so the position is unchanged afterwards.
    const std::int32_t position = tell();
    const std::int32_t end = seek(0, SeekOrigin::End);
    seek(position);
    return end;
}

std::optional<std::vector<std::uint8_t>> AFile::readBytes(std::int64_t count)
{
    if (!isOpen() || count < 0 || count > length() - tell())
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    // A count of zero skips the read, because VolFile::read refuses an empty buffer. An empty file
    // thus gives an empty vector and not a failure.
    if (count > 0 && !read(bytes))
        return std::nullopt;
    return bytes;
}

bool AFile::copyFrom(AFile& source, std::int32_t count)
{
    std::array<std::uint8_t, 16384> buffer{};
    // A negative count copies nothing and succeeds. A count of 40,000 goes in pieces of 16,384,
    // 16,384 and 7,232 bytes; if one fails, those before it stay written.
    for (auto left = static_cast<std::size_t>(std::max(count, 0)); left > 0;) {
        const auto piece = std::span(buffer).first(std::min(left, buffer.size()));
        if (!source.read(piece) || !write(piece))
            return false;
        left -= piece.size();
    }
    return true;
}

bool AFile::print(std::string_view text)
{
    return write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

bool AFile::printf(const char* format, ...)
{
    std::array<char, 4096> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    return print(text.data());
}

std::optional<std::vector<std::uint8_t>> AFile::readChunk(std::string_view tag)
{
    // The head is consumed even when its tag turns out to be another, so a caller that wants to
    // try a second tag must seek back first.
    ChunkHead::Bytes headBytes{};
    if (!read(headBytes))
        return std::nullopt;
    const ChunkHead head = ChunkHead::decode(headBytes);
    if (head.tag != tag)
        return std::nullopt;

    auto body = readBytes(head.length);
    if (!body)
        AssertionFailed();
    return body;
}

bool AFile::beginChunk(std::string_view tag)
{
    const auto placeholder = openChunks_.placeholder(tag);
    if (!placeholder || !write(*placeholder))
        return false;
    // Only after the head is written does tell() give the start of the body, and a failed write
    // leaves no chunk open.
    openChunks_.push(tag, tell());
    return true;
}

bool AFile::endChunk()
{
    if (openChunks_.empty())
        return false;
    const std::int32_t end = tell();
    const std::int32_t head = openChunks_.headPosition();
    // With the body starting at 108 and ending at 150, a length of 42 is written at 100, and the
    // position returns to 150 for whatever follows.
    if (seek(head) != head || !write(openChunks_.headEndingAt(end).encode()) || seek(end) != end)
        return false;
    openChunks_.pop();
    return true;
}

} // namespace engine

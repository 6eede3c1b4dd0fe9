/*
 * Implements what the streams share on top of the virtual read: blocks of bytes, little-endian
 * numbers, and the changes of the status.
 */
#include "engine/Utility/streams/Stream.h"

#include <algorithm>
#include <array>

namespace engine {

bool Stream::write(std::span<const std::uint8_t>)
{
    // Testing ready() first keeps an earlier error from being replaced by Refused.
    return ready() && setStatus(StreamStatus::Refused);
}

std::vector<std::uint8_t> Stream::readBytes(std::size_t count)
{
    // In pieces, since the count may come from a damaged file.
    constexpr std::size_t PieceSize = 65536;
    std::vector<std::uint8_t> bytes;
    while (bytes.size() < count) {
        const std::size_t piece = std::min(count - bytes.size(), PieceSize);
        bytes.resize(bytes.size() + piece);
        // A source that ends early stops the loop here, after at most one piece more than it could
        // fill.
        if (!read(std::span(bytes).last(piece)))
            return {};
    }
    return bytes;
}

bool Stream::setStatus(StreamStatus status)
{
    status_ = status;
    return ready();
}

bool Stream::clearEnd()
{
    if (status_ == StreamStatus::End)
        status_ = StreamStatus::Ready;
    return ready();
}

std::uint32_t Stream::readNumber(std::size_t width)
{
    std::array<std::uint8_t, 4> bytes{};
    if (!read(std::span(bytes).first(width)))
        return 0;
    std::uint32_t number = 0;
    // The first byte is the lowest: 0x34, 0x12 gives 0x1234.
    for (std::size_t place = 0; place < width; ++place)
        number |= std::uint32_t{bytes[place]} << (8 * place);
    return number;
}

} // namespace engine

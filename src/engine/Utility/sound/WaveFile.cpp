/*
 * Fills a stream's buffer from the file's samples, either round and round or once, and pads with
 * the format's silence.
 */
#include "engine/Utility/sound/WaveFile.h"

namespace engine {

std::size_t WaveFile::readLoop(std::span<std::uint8_t> buffer)
{
    for (auto rest = buffer; !rest.empty();) {
        // Nothing read even after a rewind ends the loop, which could otherwise never fill the
        // buffer.
        const std::size_t count = position() < dataSize() || rewind() ? read(rest) : 0;
        if (count == 0) {
            std::ranges::fill(buffer, format().silence());
            return 0;
        }
        rest = rest.subspan(count);
    }
    return buffer.size();
}

std::size_t WaveFile::readOnce(std::span<std::uint8_t> buffer)
{
    const std::size_t count = read(buffer);
    std::ranges::fill(buffer.subspan(count), format().silence());
    // A short read is accepted only when it stopped at the end of the data.
    return count == buffer.size() || position() == dataSize() ? count : 0;
}

} // namespace engine

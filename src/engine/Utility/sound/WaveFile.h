#pragma once

#include "platform/audio/WaveReader.h"

namespace engine {

/// A WAVE file as a stream reads it: the buffer is always filled, with silence where there is nothing else.
class WaveFile : public platform::WaveReader {
public:
    /// Starts again at the end of the data. Returns the buffer's size, or 0 when there is no data or a read fails.
    std::size_t readLoop(std::span<std::uint8_t> buffer);

    /// Returns how many bytes came from the file: 0 once the data is used up, or when a read fails.
    std::size_t readOnce(std::span<std::uint8_t> buffer);
};

} // namespace engine

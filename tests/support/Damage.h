#pragma once

/// Damaged copies of a file, to feed to its reader.

#include "platform/Bytes.h"

namespace support {

/// The file cut at every length.
inline std::vector<platform::Bytes> cutCopies(const platform::Bytes& file)
{
    std::vector<platform::Bytes> copies;
    for (auto end = file.begin(); end != file.end(); ++end)
        copies.emplace_back(file.begin(), end);
    return copies;
}

/// The file with each byte in turn made a little wrong, and then very wrong.
inline std::vector<platform::Bytes> corruptedCopies(const platform::Bytes& file)
{
    std::vector<platform::Bytes> copies;
    for (const std::uint8_t flipped : {0x01, 0xFF}) {
        for (std::size_t place = 0; place < file.size(); ++place)
            copies.emplace_back(file)[place] ^= flipped;
    }
    return copies;
}

} // namespace support

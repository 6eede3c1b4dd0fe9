#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// The checksum of replay frames: a CRC of 16 bits worked in a register of 32, whose upper half is kept.
std::uint32_t Checksum(std::span<const std::uint8_t> bytes);
/// Goes on from the checksum of the bytes before these, as if they had all been summed at once.
std::uint32_t Checksum(std::span<const std::uint8_t> bytes, std::uint32_t sumBefore);

} // namespace engine

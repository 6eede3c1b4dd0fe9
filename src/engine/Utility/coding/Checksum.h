#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// The checksum of replay frames: a CRC of 16 bits worked in a register of 32, whose upper half is kept.
std::uint32_t Checksum(std::span<const std::uint8_t> bytes);

} // namespace engine

#pragma once

/// "Crushed" data, in which sprites and screen images are stored: groups of eight items, each a literal byte or a
/// reference back into what has been unpacked.

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

namespace crush {
constexpr std::size_t HeadSize = 3; ///< The number of full groups (16 bits), then the items in the last one.
constexpr std::size_t GroupItems = 8;
constexpr unsigned FirstItemFlag = 0x80; ///< Set for a reference; the following items take the lower bits.
constexpr int LengthBits = 4;            ///< A reference holds its length below its distance.
constexpr std::size_t MinLength = 3;
constexpr std::size_t MaxLength = 18;
constexpr std::size_t MaxDistance = 4096;
} // namespace crush

/// Returns the number of bytes written. It stops where the output is full or the input is cut or damaged, so a
/// caller compares the result with the size that it expects.
std::size_t Uncrush(std::span<std::uint8_t> output, std::span<const std::uint8_t> crushed);

} // namespace engine

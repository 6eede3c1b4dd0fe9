#pragma once

#include "engine/Utility/streams/Stream.h"

#include <optional>

namespace engine {

/// In run-length coding a control byte holds a count of up to 127: of copies of the next byte when this flag is set,
/// and otherwise of bytes that follow as they are.
constexpr std::uint8_t RunFlag = 0x80;

/// Reads an archive's entry of that kind, and that size once decoded, from the source's position.
/// None for an unknown kind, or when the source ends too soon.
std::optional<std::vector<std::uint8_t>> DecodeEntry(Stream& source, StreamKind kind, std::size_t size);

} // namespace engine

#pragma once

/// What the files of models and of ground maps have in common: one chunk, which begins with the offsets of its entries.

#include "platform/Bytes.h"

#include <optional>

namespace engine {

/// Each entry, from its start to the end of the chunk. None if the tag is another, or the chunk or its table is cut.
std::optional<std::vector<platform::ByteView>> LibraryEntries(platform::ByteView file, std::string_view tag);

} // namespace engine

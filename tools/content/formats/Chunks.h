#pragma once

/// Tagged chunks, of which palettes, fonts, model libraries and the shells' requesters are made.

#include "content/common/Build.h"

namespace content {

/// The tag has four characters, such as "PAL:".
Bytes chunk(std::string_view tag, ByteView body);

/// A chunk whose body is other chunks, and is marked as such.
Bytes nestedChunk(std::string_view tag, const std::vector<Bytes>& chunks);

/// The pieces one after another, as a file of several chunks holds them.
Bytes joined(const std::vector<Bytes>& pieces);

} // namespace content

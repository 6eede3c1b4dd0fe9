#pragma once

/// The files that hold numbered texts.

#include "content/common/Build.h"

namespace content {

/// The game's ".str" file.
Bytes stringPool(const std::vector<std::string>& texts);

/// The shells' table of texts in groups, none of which may be empty. A line break is stored as a backslash.
Bytes textTable(const std::vector<std::vector<std::string>>& groups);

} // namespace content

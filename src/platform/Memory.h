#pragma once

/// How much memory the host has, and how much of it is left.

#include <cstdint>

namespace platform {

/// In bytes.
struct MemoryStatus {
    std::int64_t percentInUse = 0;
    std::int64_t totalPhysical = 0;
    std::int64_t freePhysical = 0;
    std::int64_t totalPaging = 0;
    std::int64_t freePaging = 0;
    /// All that the host could give this process, and what of that the process has not taken.
    std::int64_t totalVirtual = 0;
    std::int64_t freeVirtual = 0;
};

MemoryStatus memoryStatus();

} // namespace platform

/*
 * Takes one snapshot of the host with sysinfo, adds the process's own size from /proc, and gives
 * it all in bytes.
 */
#include "platform/Memory.h"

#include <sys/sysinfo.h>
#include <unistd.h>

#include <fstream>

namespace platform {

MemoryStatus memoryStatus()
{
    struct sysinfo host {};
    if (::sysinfo(&host) != 0 || host.totalram == 0)
        return {};
    // The counts are in units of mem_unit bytes; widening them first keeps the product in 64 bits.
    const auto bytes = [&](unsigned long units) { return static_cast<std::int64_t>(units) * host.mem_unit; };

    std::int64_t ownPages = 0;
    std::ifstream("/proc/self/statm") >> ownPages;
    const std::int64_t total = bytes(host.totalram + host.totalswap);
    // With 2 GiB free of 8 this is 100 - 25 = 75.
    return {.percentInUse = 100 - 100 * bytes(host.freeram) / bytes(host.totalram),
            .totalPhysical = bytes(host.totalram),
            .freePhysical = bytes(host.freeram),
            .totalPaging = bytes(host.totalswap),
            .freePaging = bytes(host.freeswap),
            .totalVirtual = total,
            .freeVirtual = total - ownPages * ::sysconf(_SC_PAGESIZE)};
}

} // namespace platform

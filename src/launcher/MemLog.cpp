/*
 * Writes one block for each call: the text, if there is any, then a line for each row of Lines,
 * whose figure is read through a pointer to member. Changes are measured from the baseline that
 * was taken when the MemLog was made, not from the previous block.
 */
#include "launcher/MemLog.h"

#include <fmt/format.h>

namespace launcher {

using platform::MemoryStatus;

namespace {

constexpr struct {
    std::string_view label;
    std::int64_t MemoryStatus::*figure;
    bool changes;
} Lines[] = {
    {"pct in use:", &MemoryStatus::percentInUse, true}, {"phys size:", &MemoryStatus::totalPhysical, false},
    {"free phys:", &MemoryStatus::freePhysical, true},  {"paging size:", &MemoryStatus::totalPaging, false},
    {"free paging:", &MemoryStatus::freePaging, true},  {"virt size:", &MemoryStatus::totalVirtual, false},
    {"virt free:", &MemoryStatus::freeVirtual, true},
};

} // namespace

void MemLog::log(std::string_view text)
{
    const MemoryStatus now = platform::memoryStatus();
    std::string entry = text.empty() ? "" : fmt::format("{}\n", text);
    for (const auto& [label, figure, changes] : Lines) {
        entry += fmt::format("   {:<13}{:12}", label, now.*figure);
        // A figure of 5000 against a baseline of 6000 adds "(-1000)"; a rise has no sign.
        entry += changes ? fmt::format("{:12}({})\n", "", now.*figure - baseline_.*figure) : "\n";
    }
    file_.write(platform::bytesOf(entry + '\n'));
}

} // namespace launcher

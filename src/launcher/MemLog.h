#pragma once

/// "memlog.out": the state of memory before each module, to show which of them leaks.

#include "platform/Files.h"
#include "platform/Memory.h"

namespace launcher {

class MemLog {
public:
    /// Each figure that can change is followed by its change since the log was opened.
    void log(std::string_view text);

private:
    platform::DiskFile file_{"memlog.out", platform::DiskFile::Mode::Create};
    platform::MemoryStatus baseline_ = platform::memoryStatus();
};

} // namespace launcher

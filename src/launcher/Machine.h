#pragma once

/// What the machine can do, which chooses the store of settings and the length of the intro.

#include "platform/Ini.h"
#include "platform/System.h"

namespace launcher {

/// The values of `SystemInfo::platformId`.
enum PlatformId { Win32s, Windows95, WindowsNT };

struct MachineFlags {
    bool slowProcessor = false;
    bool lowMemory = false;
    bool slowVideo = false;
    bool fastCd = false;
    bool is486 = false;
    bool pentium = false;
    bool fastPentium = false;
    bool fastVideo = false;

    bool operator==(const MachineFlags&) const = default;
};

/// `measurements` is what the installation found out: "HALVOR.INI".
MachineFlags ReadMachineFlags(const platform::SystemInfo& system = platform::systemInfo(),
                              const platform::Ini& measurements = platform::Ini::of("HALVOR.INI"));

/// 1, 4 or 7 by the width of the screen, and one or two more on a faster machine.
int DetailLevel(const platform::SystemInfo& system, const MachineFlags& machine);

} // namespace launcher

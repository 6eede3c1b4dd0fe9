/*
 * Sorts the machine into speed flags and turns these into a level from 1 to 9. ReadMachineFlags
 * joins what the system reports with the measured speeds, and DetailLevel starts from the screen's
 * width and adds to it unless a flag marks the machine as slow.
 */
#include "launcher/Machine.h"

#include "platform/Text.h"

namespace launcher {
namespace {

constexpr std::string_view Section = "Config";
constexpr int FastMegahertz = 90;
constexpr int FastCdSpeed = 3;
constexpr int FastVideoSpeed = 2000;

/// From a name such as "Pentium-100".
int megahertz(std::string_view processor)
{
    // "Pentium-100" gives 100. A name without a dash gives 0, which falls short of FastMegahertz.
    const std::size_t dash = processor.find('-');
    return dash == std::string_view::npos ? 0 : platform::leadingInteger(processor.substr(dash + 1));
}

} // namespace

MachineFlags ReadMachineFlags(const platform::SystemInfo& system, const platform::Ini& measurements)
{
    MachineFlags machine;
    // The processor is not judged here, so all its flags stay false. The two flags set are enough
    // to hold DetailLevel at its base.
    if (system.platformId == Win32s) {
        machine.lowMemory = machine.slowVideo = true;
    } else {
        const int type = system.processorType;
        machine.slowProcessor = type == 386 || (system.platformId == Windows95 && system.slowMachine);
        machine.is486 = type == 486;
        // Whatever is neither 386 nor 486 counts as a Pentium. Only type 586 needs a measured
        // clock to be fast; the others are fast without one.
        machine.pentium = type != 386 && type != 486;
        machine.fastPentium =
            machine.pentium && (type != 586 || megahertz(measurements.text(Section, "CPU")) >= FastMegahertz);
    }
    machine.fastCd = measurements.integer(Section, "CDROM", 0) >= FastCdSpeed;
    machine.fastVideo = measurements.integer(Section, "VideoSpeed", 0) >= FastVideoSpeed;
    return machine;
}

int DetailLevel(const platform::SystemInfo& system, const MachineFlags& machine)
{
    // The bases lie three apart and at most two is added, so no two widths share a level. A
    // Pentium at 800 pixels gets 4 + 2 = 6 with a fast drive and fast video, and 5 if either is
    // slow.
    const int level = system.screen.width >= 1024 ? 7 : system.screen.width >= 800 ? 4 : 1;
    if (machine.slowProcessor || machine.lowMemory || machine.slowVideo || machine.is486)
        return level;
    return level + (machine.fastCd && machine.fastVideo ? 2 : 1);
}

} // namespace launcher

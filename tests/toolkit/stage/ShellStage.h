#pragma once

/// What the launcher gives a shell module, for a test that runs one without it.

#include "platform/headless/Script.h"
#include "platform/windows/ModuleRecord.h"

namespace support {

/// Opens a desktop, writes the glue record and sets the command line.
platform::RQ_INFO stageShell(std::vector<std::string> arguments = {});

/// A point of the shell's 640 by 480 as a point of the whole screen.
platform::Point onShell(platform::Point at);

/// The palette entries of the shell's back buffer, row by row.
std::vector<std::uint8_t> shellPixels();

} // namespace support

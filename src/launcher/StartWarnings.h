#pragma once

/// The warnings about a slow machine or an unsuitable display, each of which the player can dismiss for good.

#include "launcher/Machine.h"

namespace launcher {

enum class Warnings { All, OnlyColors };

/// False when the player chooses to quit.
bool ShowStartWarnings(const platform::SystemInfo& system, const MachineFlags& machine, Warnings which);

} // namespace launcher

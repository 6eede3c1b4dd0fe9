#pragma once

/// Starting the layer on a real display, and what it tells of the machine.

#include "platform/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Opens the host window and switches to the real clock, keyboard and pads. Until then the layer is headless.
/// When there is no display it gives the reason, in one line.
[[nodiscard]] std::optional<std::string> startDisplay();
void stopDisplay();
bool hasDisplay();

/// True when another copy of the program plays from the same home folder; that copy comes to the front. Otherwise
/// this one is the running copy from now on.
bool activateOtherCopy();

/// The game adapts itself to the machine. These answers choose its full detail, with no warning at start-up.
struct SystemInfo {
    int platformId = 1;
    int processorType = 586;
    bool slowMachine = false;
    unsigned totalMemory = 256u << 20;
    unsigned freeMemory = 192u << 20;
    Size screen = ScreenSize;
    int dotsPerInch = 96;
    int bitsPerPixel = 8;
    bool hasPalette = true;
    int paletteSize = 256;
    int reservedColors = 20;
};

const SystemInfo& systemInfo();

/// Shows one of the game's files in the player's browser. False when there is no such file.
bool openWebPage(std::string_view fileName);
/// The programs that come with the game are pages here: "Preview.exe" shows the "Preview.htm" of its folder.
bool openProgram(std::string_view fileName);

/// Tells the player that something cannot be done.
void beep();

} // namespace platform

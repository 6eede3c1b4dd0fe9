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
/// Tells the player, in a box of its own, why the program cannot start: one that is started from a desktop's menu has
/// no terminal to read. It needs no started display, and waits until the box is closed. False when no display can be
/// reached.
bool showStartFailure(std::string_view text);
/// False when nobody will ever see the screen, as in a headless run that only counts what happens. A program may then
/// leave its pictures undrawn.
bool isWatched();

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

enum class PageOpening {
    Shown,
    NoSuchFile,
    NoBrowser, ///< Nothing on the machine would show it.
};

/// Shows one of the game's files in the player's browser.
PageOpening openWebPage(std::string_view fileName);
/// The programs that come with the game are pages here: "Preview.exe" shows the "Preview.htm" of its folder.
PageOpening openProgram(std::string_view fileName);

/// Tells the player that something cannot be done.
void beep();

} // namespace platform

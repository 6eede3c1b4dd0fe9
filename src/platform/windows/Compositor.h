#pragma once

/// Puts the windows together into the picture of the screen, and keeps track of the part of it that is out of date.

#include "platform/windows/Window.h"

namespace platform {

void damageScreen(Rect area);
void damageClient(Window window, Rect area);
/// The whole window, with its frame and its shadow.
void damageFrame(Window window);
bool isScreenDamaged();

/// The window's own pixels, for a canvas that is about to draw in `area`. Null for a dead window, and while nobody
/// watches the screen.
Image* surfaceToChange(Window window, Rect area, bool throughPalette);

/// Brings `screenImage` up to date, and gives the parts of it that were not.
std::vector<Rect> composeScreen();
const Image& screenImage();

} // namespace platform

#pragma once

/// The shell's one window, in the middle of the desktop. It shows the back buffer and turns the mouse and the timer
/// into input cycles.

#include "toolkit/Dugout/Stuff/Shell.h"

namespace toolkit {

constexpr std::string_view FrontOfficeClass = "FrontOffice";

/// The code of the message by which the window is told that the desktop has another picture.
constexpr int NewPictureCode = 1076;
bool IsNewPictureMessage(const platform::Message& message);

/// It becomes ShellWindow(), which is null if it cannot be made.
void CreateFrontOfficeWindow(platform::Window desktop);

} // namespace toolkit

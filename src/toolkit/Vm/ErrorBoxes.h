#pragma once

/// How a shell tells the player of a failure, in the launcher's words.

#include "platform/LauncherStrings.h"
#include "platform/dialogs/MessageBox.h"

#include <source_location>

namespace toolkit {

using platform::LauncherStrings;

/// For a failure that has no text of its own.
constexpr LauncherStrings UnknownError{};

/// The caption of every box of the shell: the program's name until the shell has started.
std::string_view ShellCaption();
void SetShellCaption(std::string_view caption);

void SystemErrorBox(LauncherStrings text, std::source_location where = std::source_location::current());
void FileErrorBox(platform::Window owner, std::string_view fileName, LauncherStrings text,
                  platform::BoxIcon icon = platform::BoxIcon::Error);

/// Shows the system error box, stops the music and throws platform::FatalError, which ends the program.
[[noreturn]] void ShellFatal(LauncherStrings text, std::source_location where = std::source_location::current());

void StopShellMusic();

} // namespace toolkit

#pragma once

/// The start and the end of a shell module, its window, its message loop and the keys that every screen understands.

#include "platform/windows/ModuleRecord.h"
#include "toolkit/Vm/ErrorBoxes.h"
#include "toolkit/Vm/ShellApp.h"

namespace toolkit {

/// All of a module's entry but the check of its record: starts the shell, shows its window, does the work, and ends the
/// shell however that turns out. The work's result goes into the record. When the shell cannot start there is no work,
/// and the launcher's own choice stays there.
platform::ModuleId RunShellModule(platform::RQ_INFO& record, const ModuleFunctions& functions,
                                  const std::function<platform::ModuleId()>& work);

/// Makes the window, still hidden. The music plays on while the program is in the background.
platform::Window ShellStart(const platform::RQ_INFO& record);
/// Reads the command line, starts the core and loads the layouts. Fatal unless the launcher has left its glue record.
bool ShellInit(const ModuleFunctions& functions);
void ShellProcessInputOnce();
bool InstallKeyboardHook();
void RemoveKeyboardHook();
void ShowShellWindow();
void ShellEnd();

/// Runs until EndModule, and gives its code. The window stays, so that a module can run one screen after another.
int ShellMessageLoop();
/// Closes the office's association and the screen, leaving the backdrop, and ends the message loop.
void EndModule(int exitCode);

/// Four centred lines in the middle of the screen; the first is the heading. With `present` they are shown at once.
void ShowProgressPanel(bool present, std::string_view heading, std::string_view line2 = {}, std::string_view line3 = {},
                       std::string_view line4 = {});

/// False when there is no help file.
bool ShowHelp(int context);
/// The topic that F1 shows.
void SetHelpContext(int context);

void SetShellPicture();
/// Unless the player has switched the music off.
void StartShellMusic();

} // namespace toolkit

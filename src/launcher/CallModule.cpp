/*
 * Runs one module and returns the id of the one to run next. The wait cursor shows while the
 * library loads, then the entry gets a record of what it needs from the desktop. Afterwards the
 * earlier cursor is put back and the library is unloaded.
 */
#include "launcher/CallModule.h"

#include "launcher/DesktopWindow.h"
#include "platform/dialogs/MessageBox.h"

#include <fmt/format.h>

namespace launcher {

using namespace platform;

namespace {

/// Unloaded however the call ends, so that the next one finds fresh statics.
struct LoadedLibrary : Library {
    explicit LoadedLibrary(std::string_view fileName) : Library(fileName.empty() ? program() : load(fileName)) {}
    // A copy would unload the same library twice.
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    ~LoadedLibrary() { unload(); }
};

ModuleId call(ModuleEntry& entry, ModuleId returnTo)
{
    // The record lives on the stack, so the module may use it only until its entry returns.
    RQ_INFO record = {.pictureNumber = theDesktop.pictureNumber(),
                      .desktopWindow = theDesktop.window(),
                      .instance = Library::program(),
                      .normalCursor = theDesktop.cursors().normal,
                      .waitCursor = theDesktop.cursors().wait,
                      .nextModule = returnTo};
    setCursor(theDesktop.cursors().normal);
    const ModuleId next = entry(&record);
    theDesktop.repaint();
    return next;
}

} // namespace

std::optional<ModuleId> CallModule(const ModuleFile& module, ModuleId returnTo)
{
    const Cursor cursorBefore = setCursor(theDesktop.cursors().wait);
    theDesktop.repaint();

    // Has to outlive the call, because the entry's code goes with the library.
    const LoadedLibrary library(module.library);
    ModuleEntry* const entry = library.find<ModuleEntry>(module.entry);
    const std::optional<ModuleId> next = entry ? std::optional(call(*entry, returnTo)) : std::nullopt;
    setCursor(cursorBefore);
    if (!entry) {
        messageBox({},
                   library ? fmt::format("Unable to find Proc {} in {}", module.entry, module.library)
                           : fmt::format("Unable to load {}", module.library),
                   caption(), BoxIcon::Error);
    }
    return next;
}

} // namespace launcher

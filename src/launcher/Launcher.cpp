/*
 * Takes the program from its command line to an exit code. LauncherMain wraps run, which opens the
 * settings store, shows the warnings and creates the desktop window, in that order, before play
 * shows the opening and hands control to a ModuleLoop. A step that fails makes run return early,
 * and the store is then closed by the destructor of the object that opened it.
 */
#include "launcher/Launcher.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/Folders.h"
#include "launcher/DesktopWindow.h"
#include "launcher/Machine.h"
#include "launcher/ModuleLoop.h"
#include "launcher/StartWarnings.h"
#include "libraries/Prefstore/Prefstore.h"
#include "libraries/Showcase/Showcase.h"
#include "libraries/palette/Tintbox.h"
#include "platform/Arguments.h"
#include "platform/FatalError.h"
#include "platform/Files.h"

#include <fmt/format.h>

#include <new>

namespace launcher {

using namespace platform;

namespace {

constexpr int SplashMs = 2000;
constexpr int TitleMs = 4000;

/// Keeps the store that suits this machine open while it lives, unless one was open already.
class OpenStoreFile {
public:
    explicit OpenStoreFile(int detailLevel)
    {
        // Nothing is put between the folder and the name, so a detail level of 5 opens "PNTRY.5"
        // right behind whatever programFolder gives.
        if (isOurs_)
            prefstore::open(fmt::format("{}PNTRY.{}", files::programFolder(), detailLevel));
    }
    OpenStoreFile(const OpenStoreFile&) = delete;
    OpenStoreFile& operator=(const OpenStoreFile&) = delete;
    ~OpenStoreFile()
    {
        if (isOurs_)
            prefstore::close();
    }

private:
    // Set before the constructor's body runs. Asked any later, isOpen would also be true for the
    // store opened here, and the destructor would leave it open.
    bool isOurs_ = !prefstore::isOpen();
};

/// False when the player closes the window meanwhile. The movie ends on the close, but the program must end too.
bool showOpening(ModuleLoop& modules)
{
    if (theDesktop.ShowTimedPicture("HALVOR", SplashMs))
        return false;
    // With End as the way back, the loop stops after the movie and also when the movie cannot be
    // run.
    modules.RunModules(ModuleId::IntroMovie, ModuleId::End);
    return !theDesktop.wasClosed() && !theDesktop.ShowTimedPicture("TITLE", TitleMs);
}

// The store's "DesktopShell" wins over the command line. With it set, the arguments are not parsed
// and the start switch of the glue record is not touched. Otherwise "-q" gives the league shell
// even where quick play is the front door.
ModuleId firstModule(ModuleLoop& modules, const std::vector<std::string>& arguments)
{
    if (prefstore::readInteger("Dugout", "DesktopShell", 0) != 0)
        return ModuleId::StartDialog;
    return modules.ParseQuickSwitch(arguments) || !usesClubhouse() ? ModuleId::LeagueShell : ModuleId::Clubhouse;
}

void play(const std::vector<std::string>& arguments)
{
    ModuleLoop modules;
    if (!showOpening(modules))
        return;
    theDesktop.LoadDesktopPicture();
    modules.readOptions();
    modules.OpenMemLog();
    const ModuleId first = firstModule(modules, arguments);
    // The first module is also the way back, so a later module that fails leads to it unless
    // afterFailureOf decides otherwise.
    modules.RunModules(first, first);
    modules.CloseMemLog();
}

ExitCode run(const std::vector<std::string>& arguments)
{
    // The desktop is shared by the whole launcher and outlives a run, so each run begins with a
    // fresh one.
    theDesktop = {};
    theDesktop.loadCursors();
    if (ActivateRunningCopy())
        return NotStarted;
    setCursor(theDesktop.cursors().wait);
    engine::SetProgramFolder();

    const MachineFlags machine = ReadMachineFlags();
    // Has to live until run returns: the warnings, the options and the modules' settings are read
    // from the store. The warnings also write their dismissals to it.
    const OpenStoreFile store(DetailLevel(systemInfo(), machine));
    if (!ShowStartWarnings(systemInfo(), machine, Warnings::All))
        return NotStarted;

    tintbox::palLoadRiffPal("KD0.Pal");
    showcase::initialize(
        {.instance = Library::program(), .resources = Library::program(), .palette = tintbox::palGetHPal()});
    if (!theDesktop.CreateDesktopWindow())
        return NoDesktop;
    play(arguments);
    theDesktop.destroy();
    showcase::shutDown();
    return NormalEnd;
}

} // namespace

ExitCode LauncherMain(const std::vector<std::string>& arguments)
{
    setProcessArguments(arguments);
    try {
        return run(arguments);
    } catch (const FatalError&) {
        // Whoever threw it has told the player.
    } catch (const std::bad_alloc&) {
        // Unlike a FatalError, this has not been shown to anyone yet. Both then fall through to
        // FatalEnd.
        engine::ShowFatalError(engine::NotEnoughMemory);
    }
    return FatalEnd;
}

CommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (const std::string& argument : arguments) {
        // Help is matched exactly but the quick switch in either case, so "-H" ends up among the
        // unknown arguments and "-Q" does not.
        if (argument == "--help" || argument == "-h")
            line.asksForHelp = true;
        else if (!ModuleLoop::isQuickSwitch(argument))
            line.unknown.push_back(argument);
    }
    return line;
}

bool ActivateRunningCopy()
{
    return activateOtherCopy();
}

} // namespace launcher

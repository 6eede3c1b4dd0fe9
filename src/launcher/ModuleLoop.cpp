/*
 * Drives the program as a chain: each pass puts the requested id through LastShellRecord::resolve,
 * runs the outcome and takes what it returns as the next request, until that is End. The member
 * last_ tells resolve and the glue record where a request came from, and returnTo_ is the way back
 * for movies and failed modules. Ids are used as indices into Modules, so its rows must keep the
 * order of ModuleId.
 */
#include "launcher/ModuleLoop.h"

#include "launcher/CallModule.h"
#include "launcher/DesktopWindow.h"
#include "launcher/Dialogs.h"
#include "launcher/GameInProgress.h"
#include "libraries/Prefstore/Prefstore.h"
#include "platform/Text.h"

#include <fmt/format.h>

namespace launcher {

using platform::ModuleId;
using enum ModuleId;

namespace {

// A row without a file gives the log a name to print, and namesModule refuses its id unless that
// is StartDialog.
struct Module {
    std::string_view name;
    ModuleFile file{};
};

/// By id.
constexpr Module Modules[] = {
    {"OS"},
    {"Shell", {"DUGOUT.DLL", "RunShell"}},
    {"Sim", {"BALLPARK.DLL", "RunSim"}},
    {"Intro", {"", "RunIntroMovie"}},
    {"Show"},
    {"Lineup", {"LINEUP.DLL", "RunLineUp"}},
    {"Tallyman", {"TALLYMAN.DLL", "RunTallyman"}},
    {"Champ", {"", "RunChampMovie"}},
    {"HeadToHead", {"VERSUS.DLL", "RunHeadToHead"}},
    {"Desktop"},
    {"ShellWrap", {"CLUBHOUSE.DLL", "RunClubhouse"}},
};
constexpr Module Unknown = {"?"};
constexpr ModuleFile Speedgame = {"SPEEDGAME.DLL", "RunSim"};

const Module& moduleOf(ModuleId id)
{
    // A negative id turns into a huge index, so the one comparison catches ids off either end.
    const auto index = static_cast<std::size_t>(id);
    return index < std::size(Modules) ? Modules[index] : Unknown;
}

bool namesModule(ModuleId id)
{
    return id == StartDialog || moduleOf(id).file.entry;
}

} // namespace

bool usesClubhouse()
{
    return prefstore::readInteger("Dugout", "Clubhouse", 1) != 0;
}

void ModuleLoop::readOptions()
{
    simulatesFast_ = prefstore::readInteger("SIM", "Fast", 0) != 0;
}

bool ModuleLoop::ParseQuickSwitch(const std::vector<std::string>& arguments)
{
    glue_.setStartSwitch(std::ranges::any_of(arguments, isQuickSwitch));
    return glue_.startSwitch();
}

bool ModuleLoop::isQuickSwitch(std::string_view argument)
{
    return platform::equalIgnoringCase(argument, "-q") || platform::equalIgnoringCase(argument, "/q");
}

void ModuleLoop::OpenMemLog()
{
    if (prefstore::readInteger("Debug", "MemAlloc", 0) != 0)
        memLog_.emplace();
}

void ModuleLoop::RunModules(ModuleId first, ModuleId returnTo)
{
    last_ = first;
    returnTo_ = returnTo;
    theDesktop.window().update();
    for (ModuleId requested = first; requested != End;) {
        if (memLog_)
            memLog_->log(fmt::format("idToRun: {}, lastToRun: {}", moduleOf(requested).name, moduleOf(last_).name));
        // Must come before resolve's result replaces last_: the glue record is to name the module
        // that has just run, not the one about to.
        glue_.setLastModule(static_cast<int>(last_));
        last_ = lastShell_.resolve(requested, last_, theDesktop.window());

        // Resolving can itself give End, which is no module to run.
        requested = last_ == End ? End : run(last_);
        // End from the league shell may be turned into quick play. An id that names no module also
        // leads to quick play, but to End when quick play itself gave it, or the two would go
        // round for ever.
        if (requested == End && returnsToClubhouse())
            requested = Clubhouse;
        else if (requested != End && !namesModule(requested))
            requested = last_ == Clubhouse ? End : Clubhouse;
    }
    theDesktop.window().update();
}

ModuleId ModuleLoop::run(ModuleId id)
{
    if (id == StartDialog) {
        // From here on the dialog is the way back, so modules that fail later return to it and not
        // to the module the loop was started with.
        returnTo_ = StartDialog;
        return runStartDialog(theDesktop.window());
    }

    // The next game's type is read only when a game is about to run and fast simulation is on.
    const bool isFastGame = id == Game && simulatesFast_ && ReadNextGameType() == league::GameType::Simulated;
    const std::optional<ModuleId> next = CallModule(isFastGame ? Speedgame : moduleOf(id).file, returnTo_);
    if (id == LeagueShell) {
        // The glue record and the options are read anew, so that what the league shell left there
        // holds for the next module.
        glue_.loadQuietly();
        readOptions();
    }
    return next ? *next : afterFailureOf(id);
}

/// The way back may lead to the very shell that is missing, which must not be asked for again and again.
ModuleId ModuleLoop::afterFailureOf(ModuleId id)
{
    if (id == LeagueShell) {
        // Both changes are needed. If last_ still named the league shell, the next resolve would
        // remember that shell again and undo the line below.
        last_ = Clubhouse;
        lastShell_.remember(Clubhouse);
    }
    if (returnTo_ == StartDialog)
        return StartDialog;
    return id == LeagueShell ? Clubhouse : id == Clubhouse ? End : returnTo_;
}

/// Leaving the league shell leads back to quick play, unless the player is leaving the program or a league game.
bool ModuleLoop::returnsToClubhouse() const
{
    return last_ == LeagueShell && !theDesktop.wasClosed() && usesClubhouse() && !LastShellRecord::gameInProgress();
}

} // namespace launcher

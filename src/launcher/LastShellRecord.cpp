#include "launcher/LastShellRecord.h"

#include "launcher/GameInProgress.h"
#include "libraries/Prefstore/Prefstore.h"
#include "platform/Files.h"

#include <utility>

namespace launcher {

using namespace platform;

namespace {

constexpr std::string_view FileName = "wls.sav";

bool isShell(ModuleId id)
{
    return id == ModuleId::LeagueShell || id == ModuleId::Clubhouse;
}

/// Set while an update that the start has called for is under way. One that ended the program is not tried again at
/// the next start, lest a league or a disk that it cannot write keep the player from ever getting past it.
constexpr std::string_view UpdateSection = "Launcher";
constexpr std::string_view UpdateTried = "UpdateTried";

bool wasUpdateTried()
{
    return prefstore::readInteger(UpdateSection, UpdateTried, 0) != 0;
}

void markUpdateTried(bool isTried)
{
    if (isTried)
        prefstore::writeInteger(UpdateSection, UpdateTried, 1);
    else if (wasUpdateTried())
        prefstore::removeKey(UpdateSection, UpdateTried);
    else
        return;
    prefstore::commit();
}

/// Whatever moment the program was stopped at, a game that is over gets its update before the player goes on, and a
/// game that cannot be played on is not offered.
ModuleId settleGameFiles(ModuleId requested, bool hasUpdated, Window owner)
{
    if (!isShell(requested) && requested != ModuleId::StartDialog)
        return requested;
    SetAsideDamagedResults(owner);
    RemoveSaveOfFinishedGame();
    if (requested == ModuleId::Clubhouse)
        SetAsideUnplayableGame(owner);
    if (hasUpdated || !IsUpdateOwed())
        return requested;
    const bool hasFailedBefore = wasUpdateTried();
    markUpdateTried(!hasFailedBefore);
    return hasFailedBefore ? requested : ModuleId::Tallyman;
}

} // namespace

bool LastShellRecord::gameInProgress()
{
    // A save that cannot be read is still a game, which the game module tells of and puts aside.
    return files::exists("game.sav");
}

void LastShellRecord::load()
{
    const Bytes file = files::read(FileName).value_or(Bytes());
    const auto stored = static_cast<ModuleId>(ByteReader(file).i32());
    isRecorded_ = isShell(stored);
    if (isRecorded_)
        shell_ = stored;
}

void LastShellRecord::remember(ModuleId shell)
{
    shell_ = shell;
    isRecorded_ = true;
    ByteWriter file;
    file.i32(static_cast<std::int32_t>(shell));
    files::write(FileName, file.data());
}

ModuleId LastShellRecord::resolve(ModuleId requested, ModuleId last, Window owner)
{
    // Only quick play means the league shell itself when it asks for it.
    if (requested == ModuleId::LeagueShell && last != ModuleId::Clubhouse)
        requested = shell_;
    // The files of games stay until quick play puts them away, and a league shell may be left and come back to first.
    if (last == ModuleId::Tallyman && !std::exchange(hasUpdated_, true))
        markUpdateTried(false);
    requested = settleGameFiles(requested, hasUpdated_, owner);
    if (requested == ModuleId::Clubhouse && gameInProgress())
        requested = shell_ == ModuleId::Clubhouse || !isRecorded_ ? AskGameInProgress(owner) : ModuleId::LeagueShell;
    if (isShell(last))
        remember(last);
    return requested;
}

} // namespace launcher

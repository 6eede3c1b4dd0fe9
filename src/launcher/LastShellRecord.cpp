#include "launcher/LastShellRecord.h"

#include "launcher/GameInProgress.h"
#include "platform/Files.h"

namespace launcher {

using namespace platform;

namespace {

constexpr std::string_view FileName = "wls.sav";

bool isShell(ModuleId id)
{
    return id == ModuleId::LeagueShell || id == ModuleId::Clubhouse;
}

} // namespace

bool LastShellRecord::gameInProgress()
{
    return DiskFile("game.sav", DiskFile::Mode::Read).isOpen();
}

void LastShellRecord::load()
{
    const Bytes file = files::read(FileName).value_or(Bytes());
    if (const auto stored = static_cast<ModuleId>(ByteReader(file).i32()); isShell(stored))
        shell_ = stored;
}

void LastShellRecord::remember(ModuleId shell)
{
    shell_ = shell;
    ByteWriter file;
    file.i32(static_cast<std::int32_t>(shell));
    files::write(FileName, file.data());
}

ModuleId LastShellRecord::resolve(ModuleId requested, ModuleId last, Window owner)
{
    // Only quick play means the league shell itself when it asks for it.
    if (requested == ModuleId::LeagueShell && last != ModuleId::Clubhouse)
        requested = shell_;
    if (requested == ModuleId::Clubhouse && gameInProgress())
        requested = shell_ == ModuleId::Clubhouse ? AskGameInProgress(owner) : ModuleId::LeagueShell;
    if (isShell(last))
        remember(last);
    return requested;
}

} // namespace launcher

#include "modules/quickplay/KDSuperShell.h"

#include "engine/Utility/random/AdditiveRandom.h"
#include "modules/quickplay/models/PathsMod.h"
#include "modules/quickplay/models/PlayerPoolMod.h"
#include "platform/Files.h"
#include "platform/windows/MessageLoop.h"

namespace clubhouse {

using namespace platform;

namespace {

constexpr Accelerator Accelerators[] = {
    {Key::M, idOf(Command::ToggleMusic)},
    {Key::F1, idOf(Command::Help)},
    {Key::F4, idOf(Command::AskToLeave), {.alt = true}},
};

} // namespace

void rotateGameFiles()
{
    constexpr struct {
        std::string_view name;
        std::string_view backup;
    } GameFiles[] = {{"game.in", "game.bki"}, {"game.out", "game.bko"}, {"game.sav", "game.bks"}};
    // A backup that nothing newer replaces is kept.
    for (const auto& [name, backup] : GameFiles) {
        if (!files::exists(name))
            continue;
        files::remove(backup);
        files::rename(name, backup);
    }
}

KDSuperShell::KDSuperShell(const RQ_INFO& record)
    : mainWindow_(
          {.mods = mods_, .fonts = fonts_, .normalCursor = record.normalCursor, .waitCursor = record.waitCursor},
          record.desktopWindow)
{
}

void KDSuperShell::initApp()
{
    rotateGameFiles();
    engine::AdditiveRandom::seedFromTime();
    league::LeagueModelInit();
}

void KDSuperShell::start()
{
    initApp();
    mods_.get<PathsMod>();
    mods_.get<PlayerPoolMod>();
    mainWindow_.create();
}

void KDSuperShell::runMessageLoop() const
{
    for (Message message = waitMessage(); !message.is<msg::Quit>(); message = waitMessage())
        if (!translateAccelerator(mainWindow_.window(), Accelerators, message))
            dispatch(message);
}

ModuleId KDSuperShell::stop()
{
    mainWindow_.close();
    return mainWindow_.result();
}

} // namespace clubhouse

/*
 * Runs quick play from its start to the choice of the next module. start() first moves the last
 * game's files to their backups, then reads the backup to learn whether the player returns from a
 * quick game, and opens the main window accordingly. The message loop runs until the quit message,
 * and stop() then closes the window and gives its result.
 */
#include "modules/quickplay/KDSuperShell.h"

#include "engine/Utility/random/AdditiveRandom.h"
#include "league/Records/GameFile.h"
#include "league/Records/GlueRecord.h"
#include "modules/quickplay/models/DiffMod.h"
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
        // The old backup goes first, so that its name is free for the rename.
        files::remove(backup);
        files::rename(name, backup);
    }
}

std::optional<league::StoredGame> gameJustPlayed()
{
    // The statistics updater takes the results of the games that count in a league's books after the game.
    league::GlueRecord glue;
    const auto last = static_cast<ModuleId>(glue.loadQuietly() ? glue.lastModule() : 0);
    if (last != ModuleId::Game && last != ModuleId::Tallyman)
        return std::nullopt;
    // Reads the backup, because rotateGameFiles() has already moved "game.in" there; it must run
    // before this. A file with several games, or with one of another name, is not from quick play.
    const std::vector<league::StoredGame> games = league::ReadGames("game.bki");
    if (games.size() != 1 || games.front().name != league::ExhibitionName)
        return std::nullopt;
    return games.front();
}

GameKind kindOf(const league::StoredGame& game)
{
    // Practice is tested first, so it wins whatever the phase says.
    if (game.battingPractice)
        return GameKind::Practice;
    return game.phase == league::SeasonPhase::Arcade ? GameKind::Arcade : GameKind::Exhibition;
}

// In practice the visiting side's settings are the batter's. An arcade game changes nothing here.
void keepDifficultiesOf(const league::StoredGame& game, ModLibr& mods)
{
    if (!game.hasDifficulty)
        return;
    const auto& sides = game.difficulty.sides;
    if (game.battingPractice) {
        mods.get<PracticeDiffMod>().takeBatting(sides[league::VisitingSide]);
    } else if (game.phase != league::SeasonPhase::Arcade) {
        mods.get<VisitorDiffMod>().take(sides[league::VisitingSide]);
        mods.get<HomeDiffMod>().take(sides[league::HomeSide]);
    }
}

// The window is given references to mods_ and fonts_, so the header must declare it after them:
// members are built in that order and destroyed in reverse.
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
    const std::optional<league::StoredGame> justPlayed = gameJustPlayed();
    if (justPlayed)
        keepDifficultiesOf(*justPlayed, mods_);
    mainWindow_.create(justPlayed ? std::optional(kindOf(*justPlayed)) : std::nullopt);
}

void KDSuperShell::runMessageLoop() const
{
    // A message that an accelerator takes is not dispatched as well.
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

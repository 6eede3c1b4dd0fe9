/*
 * Decides what becomes of a game in progress, which lives in a set of files with fixed names. The
 * games to play are listed in game.in, their results collect in game.out, and the presence of
 * game.sav is what marks a game as in progress. Which game comes next is not stored: it follows
 * from the number of results. On top of this the code asks the player what to do, saves or deletes
 * the game, clears the save of a finished one, and sets damaged files aside.
 */
#include "launcher/GameInProgress.h"

#include "launcher/DesktopWindow.h"
#include "launcher/Dialogs.h"
#include "league/Records/GameFile.h"
#include "league/Records/GameFolder.h"
#include "platform/Files.h"
#include "platform/dialogs/MessageBox.h"

#include <fmt/format.h>

namespace launcher {

using namespace platform;
using league::GameType;

namespace {

constexpr std::string_view GamesToPlay = "game.in";
constexpr std::string_view Results = "game.out";
constexpr std::string_view Save = "game.sav";
constexpr std::string_view GameFiles[] = {GamesToPlay, "game.evt", Results, Save, "game.txt", "game.upd"};
/// The save goes first: without it the others mean nothing.
constexpr std::string_view SaveFiles[] = {Save, "game.evt", "game.upd", "game.txt"};

/// Only these send their results to the statistics updater when the last of them is over.
bool keepsStatistics(const league::StoredGame& game)
{
    return game.type == GameType::Normal || game.type == GameType::Simulated || game.type == GameType::Arcade ||
           game.phase == league::SeasonPhase::Arcade;
}

/// A file of games that is cut short, or more results than games, is damage, and no end.
bool isEveryGameFinished(const std::vector<league::StoredGame>& games)
{
    // The count is one more than the number of results, so two games are finished when it gives 3.
    return !games.empty() && CountFinishedGames() == std::ssize(games) + 1 && league::IsWholeGameFile(GamesToPlay);
}

/// Tells the player what happened and where the files went. They are moved as they are, since the one that is damaged
/// may be no file at all.
void setGameAside(Window owner, std::string_view what, std::string_view then)
{
    const std::optional<std::string> folder = league::MoveGameFilesAside(GameFiles);
    // A folder alone does not prove the move, so the text names it only when the save and the
    // results are both gone from here.
    const std::string where = folder && !files::exists(Save) && !files::exists(Results)
                                  ? fmt::format("Its files have been moved to the folder {}.", *folder)
                                  : "Its files could not be moved to a folder of their own, so quick play keeps them "
                                    "as game.bki, game.bko and game.bks.";
    const std::string text = fmt::format("{} {}", what, where);
    messageBox(owner, then.empty() ? text : fmt::format("{} {}", text, then), caption(), BoxIcon::Warning);
}

} // namespace

ModuleId AskGameInProgress(Window owner)
{
    // Comes round again only after a failed save for later; the other answers return.
    for (;;) {
        const std::optional<GameChoice> choice = runGameInProgressDialog(owner);
        if (!choice)
            return ModuleId::End;
        switch (*choice) {
        // Playing and simulating start the same module. The type written to game.in beforehand is
        // what tells them apart.
        case GameChoice::Play: WriteNextGameType(GameType::Normal); return ModuleId::Game;
        case GameChoice::Simulate: WriteNextGameType(GameType::Simulated); return ModuleId::Game;
        case GameChoice::Delete: DeleteGameFiles(); return ModuleId::Clubhouse;
        case GameChoice::SaveForLater:
            if (SaveGameForLater())
                return ModuleId::Clubhouse;
            messageBox(owner, "The game could not be saved for later. Its files are still where they were.", caption(),
                       BoxIcon::Error);
        }
    }
}

// Gives the number of the next game, counted from 1, and not the number of those finished: no
// results file gives 1, and three results give 4.
int CountFinishedGames()
{
    const Bytes results = files::read(Results).value_or(Bytes());
    return static_cast<int>(league::SplitResults(results).size()) + 1;
}

GameType ReadNextGameType()
{
    const std::vector<league::StoredGame> games = league::ReadGames(GamesToPlay);
    const int next = CountFinishedGames();
    // With two games and one result, next is 2 and the second game's type is returned. With two
    // results, next is 3, past the end, which gives None; so does a list without games.
    return next <= std::ssize(games) ? games[next - 1].type : GameType::None;
}

void WriteNextGameType(GameType type)
{
    // Other types are ignored and leave the file as it is.
    if (type == GameType::Normal || type == GameType::Simulated)
        league::ChangeGameType(GamesToPlay, CountFinishedGames(), type);
}

// Copies everything before it removes anything, so that a failed copy leaves the game where it
// was. True only when the save has left its old place.
bool SaveGameForLater()
{
    const std::optional<std::string> folder = league::MakeGameFolder();
    if (!folder)
        return false;
    const auto copyOf = [&](std::string_view name) { return fmt::format("{}\\{}", *folder, name); };
    // A file that does not exist counts as copied, since not every game has them all.
    const bool areCopied = std::ranges::all_of(
        GameFiles, [&](std::string_view name) { return !files::exists(name) || files::copy(name, copyOf(name)); });

    // The game is in progress for as long as its save is here, so that goes first.
    const bool isMoved = areCopied && files::remove(Save);
    // Clears one of the two sets: the originals after a successful move, otherwise the copies, so
    // that the game does not exist twice.
    for (const std::string_view name : GameFiles)
        files::remove(isMoved ? std::string(name) : copyOf(name));
    // The folder goes after the copies in it have been removed.
    if (!isMoved)
        files::removeFolder(*folder);
    return isMoved;
}

void DeleteGameFiles()
{
    for (const std::string_view name : {GamesToPlay, Results, Save})
        files::remove(name);
}

bool IsUpdateOwed()
{
    const std::vector<league::StoredGame> games = league::ReadGames(GamesToPlay);
    // The order matters: back() needs a list that is not empty, and isEveryGameFinished has ruled
    // that out before it is reached.
    return !files::exists(Save) && isEveryGameFinished(games) && keepsStatistics(games.back());
}

bool RemoveSaveOfFinishedGame()
{
    // A save whose games all have their results is a leftover, with nothing in it to play on.
    if (!files::exists(Save) || !isEveryGameFinished(league::ReadGames(GamesToPlay)))
        return false;
    for (const std::string_view name : SaveFiles)
        files::remove(name);
    return !files::exists(Save);
}

// True when a game was set aside and the player was told.
bool SetAsideUnplayableGame(Window owner)
{
    // Leaves alone a game that can still be played, and one whose games are all finished, which is
    // for RemoveSaveOfFinishedGame. What remains is a save for which game.in offers no next game.
    if (!files::exists(Save) || ReadNextGameType() != GameType::None ||
        isEveryGameFinished(league::ReadGames(GamesToPlay)))
        return false;
    setGameAside(owner,
                 "The game in progress cannot be played on: the file that holds its teams is missing or damaged.",
                 "A new game can be chosen.");
    return true;
}

bool SetAsideDamagedResults(Window owner)
{
    // A missing results file is no damage: it is the normal state before the first game is over.
    if (!files::exists(Results) || league::IsWholeResultsFile(Results))
        return false;
    // With a save, the damage stops a game in progress; without one, only the last result is lost
    // to the statistics, so the player is told something else.
    if (files::exists(Save))
        setGameAside(owner,
                     "The game in progress cannot be played on: the file that holds the results of the games before it "
                     "is damaged.",
                     "A new game can be chosen.");
    else
        setGameAside(owner, "The result of the last game is damaged, so it has not been added to the statistics.", "");
    return true;
}

} // namespace launcher

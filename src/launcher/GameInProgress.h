#pragma once

/// What becomes of a game that was left unfinished.

#include "league/Records/GameRecordData.h"
#include "platform/windows/ModuleRecord.h"

namespace launcher {

/// Asks the player, does what he chose, and gives the module to run. Closing the program instead leaves the game as
/// it is.
platform::ModuleId AskGameInProgress(platform::Window owner);

/// Which game of "game.in" is to be played next, counted from 1.
int CountFinishedGames();
/// `GameType::None` when there is no such game.
league::GameType ReadNextGameType();
void WriteNextGameType(league::GameType type);

/// Moves the game's files into the first free folder of GAME0000 to GAME0127: all of them, or none and false.
bool SaveGameForLater();
/// The logs stay.
void DeleteGameFiles();

/// True when the game module has written the result of every game of "game.in", and the last of them is of a type whose
/// results go to the statistics updater, but the program was stopped before the update was made. Making it again does
/// no harm.
bool IsUpdateOwed();
/// A save is left behind when the program is stopped between writing the last game's result and removing the save.
/// Removes it, and true.
bool RemoveSaveOfFinishedGame();
/// A save beside a "game.in" that holds no game to play it on: tells the player, puts the game's files aside, and true.
bool SetAsideUnplayableGame(platform::Window owner);
/// A "game.out" that is not whole results: the game that it belongs to is neither counted nor played on. Tells the
/// player, puts the game's files aside, and true.
bool SetAsideDamagedResults(platform::Window owner);

} // namespace launcher

#pragma once

/// The real game, for the files whose damage shows only when they are played from. A process can open it only once.

#include "league/Records/GameRecord.h"

namespace fuzz {

/// Opens the shipped settings, and writes a "game.in" of that type.
void scheduleGame(league::GameType type, league::SeasonPhase phase = league::SeasonPhase::Exhibition);
/// Sets the next game of "game.in" up, as far as its first pitch. False when there is none.
bool openStadium();
/// Stops early when the game is over, or waits for a person.
void playPitches(int count);
/// In a process of its own: the first few batters of "game.in", from whatever else the program folder holds.
void playOpening();
/// Schedules a game, has it played out in a process of its own, and gives the "game.out" of it.
platform::Bytes playWholeGame();

} // namespace fuzz

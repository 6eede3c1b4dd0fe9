#pragma once

/// Games of the default association that follow from one number, played without a display.

#include "league/Records/GameRecord.h"
#include "platform/windows/ModuleRecord.h"

namespace league {
class Association;
}

namespace simgames {

/// Throws if it is not there.
void openDefaultAssociation(league::Association& association);
/// The seed chooses the teams, their starters, the month, the weather and the game's own seed.
league::GameRecord composeGame(std::uint32_t seed, league::GameType type);
/// Appends the game to "game.in" under the seed that it holds, which the shells would draw afresh.
void writeGame(league::GameRecord game);

/// A desktop as the launcher would give a module.
platform::Window createDesktop();
/// Loads the game's library, has it play the next game of "game.in", and unloads it.
platform::ModuleId runBallpark(platform::Window desktop);

/// How many plays of the game that has just ended were stopped because they would not end by themselves.
int playsCutOff();

/// The half-inning that the play-by-play of the game under way announced last, such as "Top of 5th", or nothing.
std::string lastHalfInning();

/// The bodies of the "GDO:" records of a results file.
std::vector<platform::Bytes> splitResults(platform::ByteView file);

} // namespace simgames

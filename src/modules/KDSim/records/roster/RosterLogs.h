#pragma once

/// Two logs for whoever tunes the game: "sub.log", of what the managers did and considered, and "pitchres.log", a
/// table of pitch results by count that grows from game to game. A log that cannot be written is skipped.

#include "modules/KDSim/records/roster/RosterEntry.h"

namespace ballpark {

void SetSubsLog(bool on);
bool SubsLogOn();
void SetPitchResultLog(bool on);
bool PitchResultLogOn();

void logSubsEntry(std::string_view text);
/// A move that a manager considered, unless it had no chance.
void logSubCheck(std::string_view lines, int chance);

/// The count to which the next result belongs.
void rememberCount(int balls, int strikes);
void logPitchResult(PitchResult result);
/// Writes the table out as "prlog.txt".
void writePitchResultReport();

} // namespace ballpark

/*
 * Declares the shared objects through which the rosters, the books and the event log reach one
 * another. Forward declarations suffice here; code that calls a member must include that class's
 * own header.
 */
#pragma once

/// The long-lived objects of the rosters and the books.

#include "modules/KDSim/Baseball.h"

namespace ballpark {

class AssistTracker;
class EarnedRuns;
class ErrorCharge;
class EventLog;
class InjuryTable;
class PlayResult;
class Scoreboard;
class TeamRoster;

extern Scoreboard theScoreboard;
extern TeamRoster theRosters[SideCount];
extern InjuryTable theInjuryTable;
extern EventLog theEventLog;
extern PlayResult thePlayResult;
extern EarnedRuns theEarnedRuns;
extern ErrorCharge theErrorCharge;
extern AssistTracker theAssistTracker;

TeamRoster& battingRoster();
TeamRoster& fieldingRoster();

} // namespace ballpark

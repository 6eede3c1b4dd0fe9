#pragma once

/// The long-lived objects of live play.

namespace ballpark {

class Arcade;
class Ball;
class FieldTeam;
class RunnerTeam;
class SyncTable;
class Throw;
class UmpireCalls;

extern Arcade theArcade;
extern Ball theBall;
extern FieldTeam theFieldTeam;
extern RunnerTeam theRunnerTeam;
extern UmpireCalls theUmpireCalls;
extern SyncTable theSyncTable;
extern Throw theThrow;

} // namespace ballpark

#pragma once

/// The long-lived objects of the pitch and bat phase.

namespace engine {
class Random;
class TickCounter;
} // namespace engine

namespace ballpark {

class Ball2d;
class Bpi;
class Defence;
class Defpos;
class InfoPanel;
class Offence;
class PitchPanel;
class TurnAtBat;
class UmpireCrew;

struct PitchBatSettings {
    /// [Sim] "Zulbert": a person's fourth pitch is the trick pitch of that name.
    bool zulbert = false;
    /// [Debug] "StealAdjust". The debug options keep it here; the runners do not look at it.
    int stealAttemptPercent = 50;
};

extern Bpi theBpi;
extern Defence theDefence;
extern Defpos theDefpos;
extern Offence theOffence;
extern UmpireCrew theUmpireCrew;
extern Ball2d theBall2d;
extern InfoPanel theInfoPanel;
extern PitchPanel thePitchPanel;
extern PitchBatSettings thePitchBatSettings;
extern TurnAtBat theTurnAtBat;

/// For what is only show, such as delays, fidgets and shouts, so that the default generator can repeat a pitch.
extern engine::Random theShowRandom;
/// Counts the phase's frames, drawn or not.
extern engine::TickCounter thePitchTicks;

} // namespace ballpark

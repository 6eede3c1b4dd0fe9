#pragma once

/// The eight pitches: how fast each is, how it strays and breaks, and where it is best thrown.

#include "modules/KDSim/pitchbat/pitching/StrikeZone.h"
#include "modules/KDSim/records/roster/RosterEntry.h"

namespace ballpark {

enum PitchType : int { Fastball, Curveball, Changeup, Slider, Screwball, Knuckleball, Sinker, Zulbert };

constexpr std::string_view PitchTypeNames[PitchKindCount] = {"Fastball",  "Curveball",   "Changeup", "Slider",
                                                             "Screwball", "Knuckleball", "Sinker",   "Zulbert"};

/// In mph. It varies a little, by a draw from the default generator.
int PitchSpeedFor(PitchType type, int armStrength);

/// These are widths and heights in cells.
Vec2 ControlBoxOf(PitchType type);
Vec2 BreakBaseOf(PitchType type);
Vec2 BreakRangeOf(PitchType type);
/// How far the pitch breaks for a pitcher with that much movement.
Vec2 breakOf(PitchType type, int movement, Hand pitcher);

/// How good a place is for a pitch, from the pitcher's point of view. The values serve as weights too.
enum SpotValue : int { PoorSpot, FairSpot, GoodSpot };

SpotValue LocationValue(PitchType type, int location, Hand pitcher, Hand batter);
inline SpotValue LocationValueAtAim(PitchType type, Vec2 aim, Hand pitcher, Hand batter)
{
    return LocationValue(type, locationOf(aim), pitcher, batter);
}

enum class Closeness { SureStrike, CloseStrike, CloseBall, SureBall };

Closeness AimClass(Vec2 aim);

} // namespace ballpark

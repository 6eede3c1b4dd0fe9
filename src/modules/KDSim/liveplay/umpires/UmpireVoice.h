#pragma once

/// What the umpires shout in live play. Each call is in the sound bank in two voices.

#include "engine/Utility/random/Random.h"
#include "modules/KDSim/Bases.h"
#include "modules/KDSim/stadium/sound/GameSound.h"

namespace ballpark {

struct UmpireCall {
    static constexpr Vec2 BehindThePlate{0, -feet(4)};

    SoundId voices[2];

    void shoutAt(Vec2 point = BehindThePlate) const { theGameSound.playAt(voices[theRandom.bit()], point, 0); }
};

constexpr UmpireCall InfieldFlyCall{{129, 142}};
constexpr UmpireCall FoulCall{{131, 143}};
constexpr UmpireCall CatchCall{{132, 144}};
constexpr UmpireCall DivingCatchCall{{133, 145}};
constexpr UmpireCall OutCall{{134, 146}};
constexpr UmpireCall SafeCall{{135, 148}};
constexpr UmpireCall CloseSafeCall{{136, 149}};
constexpr SoundId OutOfPlaySound = 130;

} // namespace ballpark

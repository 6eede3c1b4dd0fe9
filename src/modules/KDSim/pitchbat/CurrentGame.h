#pragma once

/// The few things about the running game that all parts of the phase ask, and the sounds that they make.

#include "engine/Math/Vec.h"
#include "modules/KDSim/Count.h"
#include "modules/KDSim/stadium/sound/CrowdVoices.h"

namespace ballpark {

enum class CrowdEvent;

constexpr bool isBattedBall(BpiExitCode code)
{
    return code == BpiExitCode::Swing || code == BpiExitCode::Bunt;
}

Count currentCount();
bool isCloseAndLate();
/// For the side at bat.
bool isStealingAllowed();

/// The Info and Pitch panels take the pitch that has just been thrown.
void capturePitchOnPanels();
void clearPitchOnPanels();

/// Their places in the game's sound bank.
enum PitchSound : int {
    BatEndSound = 119,
    BatSweetSound,
    BatDullSound,
    BatHandleSound,
    BatCrushSound,
    MittFastballSound,
    MittSound,
    GloveSound, ///< The first of GloveSoundCount.
    BallCall = 137,
    BallOneCall, ///< Followed by those for two, three and four.
    PlayBallCall = 147,
    StrikeOneCall = 150, ///< Two places on comes the next strike's.
    StrikeCall = 156,
    CalledStrikeCall,
    HitLowSound = 225,
    HitHighSound,
};

constexpr int GloveSoundCount = 3;

constexpr Vec3 UmpiresVoice = {0, -120, 0};

void playSound(int sound, Vec3 from);
void crowdReacts(CrowdEvent event);

/// For what is only show: it leaves the default generator alone.
bool happensOneTimeIn(int times);
/// Now and then. The fans have more to say of a turn at bat than of one pitch.
void maybeShout(FanShout shout);

} // namespace ballpark

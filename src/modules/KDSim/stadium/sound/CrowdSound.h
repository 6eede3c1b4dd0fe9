#pragma once

/// The crowd: its murmur, its excitement as the game goes on, its cheers, sighs and boos, the organ and the music.

#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/stadium/sound/SoundObjects.h"

namespace ballpark {

/// What the crowd has just seen.
enum class CrowdEvent {
    QuietBegins,
    QuietEnds,
    NewBatter,
    NewPitch,
    NewHalfInning,
    CalledStrike = 6,
    Ball,
    SwingingStrike,
    BallFour,
    StrikeThree,
    HitBatter,
    WildPitch,
    Grounder,
    LineDrive,
    FlyInThePark,
    FlyLeavingThePark,
    Hit,
    HomeRun,
    FoulInThePark,
    FoulOutOfThePark,
    LeapOrDive,
    Catch,
    GreatCatch,
    MissedGrounder,
    MissedFly,
    OutAtBase = 28,
    OutAtHome,
    DoublePlay,
    RunScores = 32,
    StarBatter,
    SixthInning = 39,
    SeventhInning,
    EighthInning,
    NinthInning,
};

enum class BallparkMusic { Anthem, SecondAnthem, CanadianAnthem, Jazz, Organ, Piano, Fusion };
enum class CrowdStream { Ambience, EventCrowd, Reaction, Cue, Music };
enum class CrowdQuality { Standard, High };

/// Levels and volumes are 0..100.
class CrowdSound {
public:
    void startAmbience(int level, bool indoor);
    void stopAll();
    void pause();
    void resume();

    void setDistanceVolume(int volume);
    void setUserVolume(int volume);
    /// From the settings, and from the Sounds page, which may offer to install the set.
    void setQuality(CrowdQuality quality);
    void chooseQuality(CrowdQuality quality);
    CrowdQuality quality() const;

    void react(Side batting, CrowdEvent event);
    void playMusic(int level, BallparkMusic music);
    void fadeMusic();
    void fade(CrowdStream stream, int targetLevel, double seconds);
};

} // namespace ballpark

#pragma once

/// The crowd: its murmur, its excitement as the game goes on, its cheers, sighs and boos, the organ and the music.
/// What it sees of the game that is being played, flow/CrowdAtTheGame.cpp defines.

#include "modules/KDSim/stadium/sound/CrowdFiles.h"
#include "modules/KDSim/stadium/sound/CrowdMood.h"
#include "modules/KDSim/stadium/sound/CrowdStreams.h"
#include "modules/KDSim/stadium/sound/SoundObjects.h"

namespace ballpark {

enum class BallparkMusic { Anthem, SecondAnthem, CanadianAnthem, Jazz, Organ, Piano, Fusion };

/// Levels and volumes are 0..100. Nothing is heard of it until the ambience has started.
class CrowdSound {
public:
    ~CrowdSound() { stopWatchingAnthem(); }

    void setRoots(std::string local, std::string cd) { roots_ = {std::move(local), std::move(cd)}; }

    /// Without its two loops the whole crowd stays away.
    void startAmbience(int level, bool indoor);
    void stopAll();
    bool isPlaying() const { return isPlaying_; }
    /// Whose murmur it plays: a crowd under a roof, or one in the open.
    bool isIndoor() const { return isIndoor_; }
    void pause() { streams_.pause(); }
    void resume() { streams_.resume(); }

    void setDistanceVolume(int volume) { streams_.setDistanceVolume(volume); }
    void setUserVolume(int volume) { streams_.setUserVolume(volume); }
    /// From the settings, and from the Sounds page, which may offer to install the set.
    void setQuality(CrowdQuality quality);
    void chooseQuality(CrowdQuality quality);
    CrowdQuality quality() const { return quality_; }

    /// To what happens in the game being played, or in the one described.
    void react(Side batting, CrowdEvent event);
    void react(const CrowdView& view, CrowdEvent event);
    /// One round of the event crowd, in place of a cheer. It stands for the crowd's own effects of the sound bank.
    void playEventCrowd(int level);

    /// The crowd rises toward the end of an anthem, and cheers its last note.
    void playMusic(int level, BallparkMusic music);
    void fadeMusic();
    void fade(CrowdStream stream, int targetLevel, double seconds) { streams_.fade(stream, targetLevel, seconds); }
    int level(CrowdStream stream) const { return streams_.level(stream); }

private:
    using Repeat = CrowdStreams::Repeat;

    bool play(CrowdStream stream, std::string_view name, int level, Repeat repeat = Repeat::Once);
    void cry(Outburst kind, int level);
    void changeQuality(CrowdQuality quality, bool offersInstall);
    void watchAnthem(BallparkMusic anthem);
    void stopWatchingAnthem();

    CrowdStreams streams_;
    CrowdMood mood_;
    CrowdFolders roots_;
    CrowdQuality quality_ = CrowdQuality::Standard;
    bool isPlaying_ = false;
    bool isIndoor_ = false;
    platform::TimerId anthemTimer_ = platform::TimerId::None;
};

} // namespace ballpark

#pragma once

/// The switchboard of the game's sound effects: the bank, the player's settings, the pauses, and the sounds of each
/// frame that a replay plays again. The crowd and the music are CrowdSound's.

#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/stadium/sound/SoundObjects.h"

namespace engine {
class MemBuf;
}

namespace ballpark {

/// An index into "sound.dat".
using SoundId = int;

enum SoundChannel : int { ActionChannel, HeckleChannel, CrowdChannel };

class GameSound {
public:
    /// Opens "sound.dat", and reads the settings.
    void loadBank();
    int bankSize() const;
    void readConfig();
    void writeConfig() const;

    /// Switching on also starts the crowd, as loud as the attendance warrants.
    void soundsOn();
    void soundsOff();
    bool isOn() const;

    /// The two pauses are independent, and the crowd resumes only when neither holds it.
    void pauseForGame(bool alsoCrowd);
    void resumeForGame();
    void pauseForMenu(bool alsoCrowd);
    void resumeForMenu();

    /// Notes the sound for the replay, and plays it at a point of the field.
    void play(SoundId id, int x, int y, int z);
    void playAt(SoundId id, Vec2 point, int height) { play(id, point.x, point.y, height); }
    /// Moves the ear with the camera.
    void setListener(LongVec3 position, Angles3 angles, int frameCount);

    /// Volumes are 0..100. That of a sound is its channel's, or 0 when the channel is muted.
    int volumeOf(SoundId id) const;
    void setChannelVolume(SoundChannel channel, int volume);
    int channelVolume(SoundChannel channel) const;
    int effectiveVolume(SoundChannel channel) const;
    void setChannelMuted(SoundChannel channel, bool muted);
    bool channelMuted(SoundChannel channel) const;
    /// For the Cancel button of the Sounds page.
    void backupSettings();
    void restoreSettings();

    /// A replay frame holds the first three sounds that started in it, in four bytes.
    void clearFrameSounds();
    bool saveFrameSounds(MemBuf& stream) const;
    bool loadFrameSounds(MemBuf& stream);
    void replayFrameSounds();

    /// Hooks for the moments that might have a sound of their own. None has.
    void stopMusic() {}
    void homeReactionHook() {}
    void awayReactionHook() {}
    void reactionHook(Side side) { side == HomeTeam ? homeReactionHook() : awayReactionHook(); }
};

} // namespace ballpark

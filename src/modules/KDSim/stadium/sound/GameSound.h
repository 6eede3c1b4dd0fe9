#pragma once

/// The switchboard of the game's sound effects: the bank, the player's settings, the pauses, and the sounds of each
/// frame that a replay plays again. The crowd and the music are CrowdSound's.

#include "engine/Math/Flags16.h"
#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/stadium/sound/SoundObjects.h"

#include <array>

namespace engine {
class MemBuf;
}

namespace ballpark {

enum class CrowdQuality;

/// An index into "sound.dat".
using SoundId = int;

enum SoundChannel : int { ActionChannel, HeckleChannel, CrowdChannel, SoundChannelCount };

class GameSound {
public:
    /// Opens "sound.dat", and reads the settings.
    void loadBank();
    int bankSize() const;
    void readConfig();
    /// Ends the pauses, and switches on or off as the settings say. The volumes stay as the player has them.
    void resetSwitches();

    /// Switching on also starts the crowd, as loud as the attendance warrants.
    void soundsOn();
    void soundsOff();
    bool isOn() const { return settings_.flags.test(SoundsOn); }

    /// The two pauses are independent, and the crowd resumes only when neither holds it.
    void pauseForGame(bool alsoCrowd) { setPause(alsoCrowd ? GamePause | GamePausesCrowd : GamePause, true); }
    void resumeForGame() { setPause(GamePause | GamePausesCrowd, false); }
    void pauseForMenu(bool alsoCrowd) { setPause(alsoCrowd ? MenuPause | MenuPausesCrowd : MenuPause, true); }
    void resumeForMenu() { setPause(MenuPause | MenuPausesCrowd, false); }

    /// Notes the sound for the replay, and plays it at a point of the field.
    void play(SoundId id, int x, int y, int z);
    void playAt(SoundId id, Vec2 point, int height) { play(id, point.x, point.y, height); }
    /// Moves the ear with the camera.
    void setListener(LongPose camera, int frameCount) const;

    /// Volumes are 0..100. That of a sound is its channel's, or 0 when the channel is muted.
    int volumeOf(SoundId id) const;
    void setChannelVolume(SoundChannel channel, int volume);
    int channelVolume(SoundChannel channel) const { return settings_.volumes[channel]; }
    int effectiveVolume(SoundChannel channel) const { return channelMuted(channel) ? 0 : channelVolume(channel); }
    void setChannelMuted(SoundChannel channel, bool muted);
    bool channelMuted(SoundChannel channel) const { return settings_.mutes.test(1U << channel); }
    /// For the Cancel button of the Sounds page.
    void backupSettings();
    void restoreSettings();

    /// A replay frame holds the first three sounds that started in it, in four bytes.
    void clearFrameSounds() { frameSoundCount_ = 0; }
    bool saveFrameSounds(MemBuf& stream) const;
    bool loadFrameSounds(MemBuf& stream);
    void replayFrameSounds() const;

    /// Hooks for the moments that might have a sound of their own. None has.
    void stopMusic() {}
    void homeReactionHook() {}
    void awayReactionHook() {}
    void reactionHook(Side side) { side == HomeTeam ? homeReactionHook() : awayReactionHook(); }

private:
    enum Flag { SoundsOn = 1, GamePause = 2, MenuPause = 4, GamePausesCrowd = 8, MenuPausesCrowd = 16 };
    static constexpr int SoundsPerFrame = 3;

    struct Settings {
        Flags16 flags;
        Flags16 mutes; ///< A bit for each channel.
        std::array<int, SoundChannelCount> volumes{};
    };

    bool isAudible() const { return isOn() && settings_.flags.noneSet(GamePause | MenuPause); }
    void setPause(unsigned flags, bool paused);
    /// Gives the crowd its volume, and holds it or lets it go.
    void updateCrowd() const;

    Settings settings_;
    Settings backup_;
    CrowdQuality backupQuality_{};
    std::uint8_t frameSoundCount_ = 0;
    std::array<std::uint8_t, SoundsPerFrame> frameSounds_{};
};

} // namespace ballpark

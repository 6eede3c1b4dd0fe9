/*
 * Sends the game's sounds to the positional player at their channel's volume, and keeps the
 * volumes, mutes and switches. A change of volume, mute or pause reaches the crowd through
 * updateCrowd, while soundsOn and soundsOff start and stop its streams. The sounds of a frame are
 * also noted by number, so that they can be saved, loaded and replayed.
 */
#include "modules/KDSim/stadium/sound/GameSound.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/DosFile.h"
#include "engine/Utility/memory/MemBuf.h"
#include "engine/Utility/sound/PositionalSound.h"
#include "engine/Utility/sound/SoundBank.h"
#include "engine/Utility/time/FrameTimer.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/stadium/park/ParkConditions.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"

namespace ballpark {
namespace {

// The numbers run from 0 to 226 and so fit the bytes in which play notes them.
constexpr int SoundCount = 227;
constexpr int FullVolume = 100;

constexpr std::string_view Section = "Sounds";
constexpr struct {
    SoundChannel channel;
    std::string_view volume;
    std::string_view muted;
} ChannelKeys[] = {{ActionChannel, "ActionVol", "ActionMuted"},
                   {HeckleChannel, "HeckleVol", "HeckleMuted"},
                   {CrowdChannel, "CrowdVol", "CrowdMuted"}};

SoundChannel channelOf(SoundId id)
{
    constexpr struct {
        SoundId last;
        SoundChannel channel;
    } Runs[] = {{0, HeckleChannel}, {3, ActionChannel},   {9, HeckleChannel},   {12, ActionChannel},
                {22, CrowdChannel}, {117, HeckleChannel}, {157, ActionChannel}, {224, HeckleChannel}};
    // The runs must stay in rising order, since each begins where the one before ends. Sound 11 is
    // past 0, 3 and 9 but within 12, so it is an action sound. Numbers above 224 fall through to
    // ActionChannel.
    for (const auto& run : Runs) {
        if (id <= run.last)
            return run.channel;
    }
    return ActionChannel;
}

int ambienceLevelFor(int attendance)
{
    constexpr int FullHouse = 90;
    constexpr int FairHouse = 69;
    // An attendance of 95 gives 90, 75 gives 80, and 50 gives 69. An empty park does not come
    // here, as soundsOn stops the crowd instead.
    return attendance >= FullHouse ? 90 : attendance >= FairHouse ? 80 : 69;
}

/// The crowd is all round a camera in the park, and falls away from one that leaves it.
int crowdVolumeAt(LongVec3 camera)
{
    constexpr LongVec3 MiddleOfThePark = {0, 6000, 0};
    constexpr int AmongTheCrowd = 9000;
    constexpr int UnitsPerPercent = 256;
    // At a distance of 21800 this is 100 - 12800 / 256 = 50. Beyond 34600 it falls to 0 and then
    // below, which CrowdStreams::setDistanceVolume clamps.
    return FullVolume - MaxInt(camera.approxDistanceTo(MiddleOfThePark) - AmongTheCrowd, 0) / UnitsPerPercent;
}

} // namespace

GameSound theGameSound;

void GameSound::loadBank()
{
    if (SoundBank::open("sound.dat") && bankSize() != SoundCount)
        AssertionFailed("sound.dat holds the wrong number of sounds.");
    PositionalSound::setCrowdHandler([](int volume) { theCrowdSound.playEventCrowd(volume); });
    // The roots come before readConfig, whose setQuality may restart a playing crowd from these
    // folders.
    theCrowdSound.setRoots(DosFile::localRoot(), DosFile::cdRoot());
    readConfig();
}

int GameSound::bankSize() const
{
    return SoundBank::count();
}

void GameSound::readConfig()
{
    resetSwitches();
    for (const auto& keys : ChannelKeys) {
        setChannelMuted(keys.channel, prefstore::readInteger(Section, keys.muted, 0) != 0);
        setChannelVolume(keys.channel, prefstore::readInteger(Section, keys.volume, FullVolume));
    }
    theCrowdSound.setQuality(static_cast<CrowdQuality>(prefstore::readInteger(Section, "CrowdQuality", 0)));
}

void GameSound::resetSwitches()
{
    // Clears the pause flags too, so updateCrowd below may let a paused crowd go on.
    settings_.flags.zero();
    settings_.flags.setTo(SoundsOn, prefstore::readInteger(Section, "SoundsOn", 1) != 0);
    updateCrowd();
}

void GameSound::soundsOn()
{
    settings_.flags.set(SoundsOn);
    // In an empty park only the crowd stays silent; SoundsOn is set all the same.
    if (const int attendance = ParkConditions::current().attendance(); attendance == 0)
        theCrowdSound.stopAll();
    else
        theCrowdSound.startAmbience(ambienceLevelFor(attendance), theStadiumList.isIndoor());
}

void GameSound::soundsOff()
{
    settings_.flags.clear(SoundsOn);
    theCrowdSound.stopAll();
}

void GameSound::setPause(unsigned flags, bool paused)
{
    // The flags are copied before setTo changes them, so the crowd is updated only if a bit really
    // changed.
    if (const Flags16 before = settings_.flags; settings_.flags.setTo(flags, paused) != before.value())
        updateCrowd();
}

void GameSound::updateCrowd() const
{
    theCrowdSound.setUserVolume(effectiveVolume(CrowdChannel));
    // Either flag or the mute is enough to hold the crowd, so ending one pause does not resume it
    // while another lasts. A mute pauses the streams rather than stopping them, so they need not
    // be started again.
    if (settings_.flags.anySet(GamePausesCrowd | MenuPausesCrowd) || channelMuted(CrowdChannel))
        theCrowdSound.pause();
    else
        theCrowdSound.resume();
}

void GameSound::play(SoundId id, int x, int y, int z)
{
    // Noted before the test below, so a frame's record is the same with the sound off. When the
    // record is full, further sounds are still played but not noted.
    if (frameSoundCount_ < frameSounds_.size())
        frameSounds_[frameSoundCount_++] = static_cast<std::uint8_t>(id);
    if (isAudible())
        PositionalSound::start(id, volumeOf(id), {x, y, z}, FrameTimer::frameCount());
}

void GameSound::setListener(LongPose camera, int frameCount) const
{
    if (isAudible())
        PositionalSound::update(camera.position, camera.angles, frameCount);
    // Set even when nothing is audible, so the crowd has the right volume for the camera when the
    // sound returns.
    theCrowdSound.setDistanceVolume(crowdVolumeAt(camera.position));
}

int GameSound::volumeOf(SoundId id) const
{
    return effectiveVolume(channelOf(id));
}

void GameSound::setChannelVolume(SoundChannel channel, int volume)
{
    settings_.volumes[channel] = ClampInt(volume, 0, FullVolume);
    updateCrowd();
}

void GameSound::setChannelMuted(SoundChannel channel, bool muted)
{
    // One bit for each channel, apart from its volume, so unmuting brings back the old volume.
    settings_.mutes.setTo(1U << channel, muted);
    updateCrowd();
}

void GameSound::backupSettings()
{
    backup_ = settings_;
    // The quality is kept by theCrowdSound and not in settings_, so it needs its own backup.
    backupQuality_ = theCrowdSound.quality();
}

void GameSound::restoreSettings()
{
    settings_ = backup_;
    // This may restart the streams, so updateCrowd must come after it to pause them again if the
    // restored flags or mute ask for it.
    theCrowdSound.setQuality(backupQuality_);
    updateCrowd();
}

bool GameSound::saveFrameSounds(MemBuf& stream) const
{
    return stream.put(frameSoundCount_, frameSounds_);
}

bool GameSound::loadFrameSounds(MemBuf& stream)
{
    const bool loaded = stream.get(frameSoundCount_, frameSounds_);
    // The count comes from the stream. One above SoundsPerFrame would make replayFrameSounds read
    // past the array.
    frameSoundCount_ = std::min<std::uint8_t>(frameSoundCount_, SoundsPerFrame);
    return loaded;
}

void GameSound::replayFrameSounds() const
{
    // Positions are not recorded, so each sound starts at the origin, with the volume its channel
    // has now. Unlike play, this notes nothing, so a replay does not add to the record.
    for (const SoundId id : std::span(frameSounds_).first(frameSoundCount_))
        PositionalSound::start(id, volumeOf(id), {}, 0);
}

} // namespace ballpark

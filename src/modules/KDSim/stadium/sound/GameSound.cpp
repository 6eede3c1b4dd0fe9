#include "modules/KDSim/stadium/sound/GameSound.h"

#include "engine/Utility/memory/MemBuf.h"

namespace ballpark {

GameSound theGameSound;

void GameSound::loadBank()
{
    // TODO: the sound effects
}

int GameSound::bankSize() const
{
    // TODO: the sound effects
    return 0;
}

void GameSound::readConfig()
{
    // TODO: the sound effects
}

void GameSound::writeConfig() const
{
    // TODO: the sound effects
}

void GameSound::soundsOn()
{
    // TODO: the sound effects
}

void GameSound::soundsOff()
{
    // TODO: the sound effects
}

bool GameSound::isOn() const
{
    // TODO: the sound effects
    return false;
}

void GameSound::pauseForGame(bool)
{
    // TODO: the sound effects
}

void GameSound::resumeForGame()
{
    // TODO: the sound effects
}

void GameSound::pauseForMenu(bool)
{
    // TODO: the sound effects
}

void GameSound::resumeForMenu()
{
    // TODO: the sound effects
}

void GameSound::play(SoundId, int, int, int)
{
    // TODO: the sound effects
}

void GameSound::setListener(LongVec3, Angles3, int)
{
    // TODO: the sound effects
}

int GameSound::volumeOf(SoundId) const
{
    // TODO: the sound effects
    return 0;
}

void GameSound::setChannelVolume(SoundChannel, int)
{
    // TODO: the sound effects
}

int GameSound::channelVolume(SoundChannel) const
{
    // TODO: the sound effects
    return 0;
}

int GameSound::effectiveVolume(SoundChannel) const
{
    // TODO: the sound effects
    return 0;
}

void GameSound::setChannelMuted(SoundChannel, bool)
{
    // TODO: the sound effects
}

bool GameSound::channelMuted(SoundChannel) const
{
    // TODO: the sound effects
    return false;
}

void GameSound::backupSettings()
{
    // TODO: the sound effects
}

void GameSound::restoreSettings()
{
    // TODO: the sound effects
}

void GameSound::clearFrameSounds()
{
    // TODO: the sound effects
}

bool GameSound::saveFrameSounds(MemBuf& stream) const
{
    // TODO: the sounds that started in this frame
    return stream.put(std::uint32_t{0});
}

bool GameSound::loadFrameSounds(MemBuf& stream)
{
    // TODO: the sounds that started in this frame
    return stream.skip(sizeof(std::uint32_t));
}

void GameSound::replayFrameSounds()
{
    // TODO: the sound effects
}

} // namespace ballpark

#include "modules/KDSim/stadium/sound/CrowdSound.h"

namespace ballpark {

CrowdSound theCrowdSound;

void CrowdSound::startAmbience(int, bool)
{
    // TODO: the crowd's streams
}

void CrowdSound::stopAll()
{
    // TODO: the crowd's streams
}

void CrowdSound::pause()
{
    // TODO: the crowd's streams
}

void CrowdSound::resume()
{
    // TODO: the crowd's streams
}

void CrowdSound::setDistanceVolume(int)
{
    // TODO: the crowd's streams
}

void CrowdSound::setUserVolume(int)
{
    // TODO: the crowd's streams
}

void CrowdSound::setQuality(CrowdQuality)
{
    // TODO: the crowd's streams
}

CrowdQuality CrowdSound::quality() const
{
    // TODO: the crowd
    return CrowdQuality::Standard;
}

void CrowdSound::chooseQuality(CrowdQuality)
{
    // TODO: the crowd's streams
}

void CrowdSound::react(Side, CrowdEvent)
{
    // TODO: the crowd's streams
}

void CrowdSound::playMusic(int, BallparkMusic)
{
    // TODO: the crowd's streams
}

void CrowdSound::fadeMusic()
{
    // TODO: the crowd's streams
}

void CrowdSound::fade(CrowdStream, int, double)
{
    // TODO: the crowd's streams
}

} // namespace ballpark

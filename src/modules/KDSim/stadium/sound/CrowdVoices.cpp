#include "modules/KDSim/stadium/sound/CrowdVoices.h"

namespace ballpark {

CrowdCueQueue theCrowdCueQueue;
Hecklers theHecklers;

void CrowdCueQueue::reset()
{
    // TODO: the voices in the stands
}

void CrowdCueQueue::clear()
{
    // TODO: the voices in the stands
}

void CrowdCueQueue::add(int)
{
    // TODO: the voices in the stands
}

void CrowdCueQueue::tick()
{
    // TODO: the voices in the stands
}

void Hecklers::init()
{
    // TODO: the voices in the stands
}

void Hecklers::drift()
{
    // TODO: the voices in the stands
}

void Hecklers::shout()
{
    // TODO: the voices in the stands
}

} // namespace ballpark

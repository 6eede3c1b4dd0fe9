/*
 * Holds the pointer to the current host, which starts at plainHost and returns there on null.
 */
#include "modules/KDSim/records/GameHost.h"

namespace ballpark {
namespace {

GameHost plainHost;
GameHost* currentHost = &plainHost;

} // namespace

GameHost& gameHost()
{
    return *currentHost;
}

void setGameHost(GameHost* host)
{
    currentHost = host ? host : &plainHost;
}

} // namespace ballpark

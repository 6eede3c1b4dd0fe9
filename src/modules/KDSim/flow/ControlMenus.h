#pragma once

/// Once a frame the game works out which control menu each side should have, and Pilot opens it on that side's device.
/// The commands that come back become orders to the batter, the pitcher, the runners, a fielder or the camera.

#include "libraries/controlmaps/Pilot.h"
#include "modules/KDSim/Baseball.h"

namespace ballpark {

constexpr pilot::Team pilotTeamOf(Side side)
{
    return side == HomeTeam ? pilot::Home : pilot::Visitor;
}

void readControlMenuKeys();
void refreshControlMenus();
/// A menu takes its device's keys even from a dialog, so each dialog starts with this. The next frame reopens them.
void closeControlMenus();

/// Has Pilot hand the managers' requests to this game, or no longer.
void setRequestHandlers(bool on);

} // namespace ballpark

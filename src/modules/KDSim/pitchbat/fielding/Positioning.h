#pragma once

/// Where the computer plays its fielders for a pitch, and how far some of them have got when live play begins.

#include "modules/KDSim/Baseball.h"

namespace ballpark {

struct Outlook;
struct Situation;

/// These two go through the defensive alignment, which puts the spots into the play situation.
void playStraightAway();
void positionDefence(const Outlook& game);

struct InfieldAssignments {
    bool firstCharges = false;
    bool thirdCharges = false;
    bool firstHolds = false;
    bool batterBatsLeft = false;
};

/// The corners who charged a bunt are in, and those who cover on a throw are on their way.
void moveFieldersForPlay(Situation& situation, InfieldAssignments infield);

} // namespace ballpark

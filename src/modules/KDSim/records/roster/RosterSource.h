#pragma once

/// What a roster is filled from: the side's part of the game's record, and the circumstances that bear on its players.

#include "league/Records/GameRecordData.h"
#include "modules/KDSim/Baseball.h"

namespace ballpark {

struct RosterSource {
    Side side;
    const league::TeamBlock& team;
    /// The base name of the player and statistics files.
    std::string association;
    /// In which everybody is fit and rested.
    bool isExhibition = false;
    /// A reel of highlights needs no players.
    bool isHighlights = false;
    int month = 0;
    int temperature = 0;
};

} // namespace ballpark

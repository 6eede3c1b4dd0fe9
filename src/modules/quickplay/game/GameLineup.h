#pragma once

/// The lineup of a quick game: the team's saved one, fitted to the rule by which it plays. Nobody is rested.

#include "league/Records/GameRecordData.h"

#include <vector>

namespace league {
class Team;
}

namespace clubhouse {

/// What a place in the batting order is given for. The values are against the opposing starter's hand.
struct BattingCandidate {
    league::PlayerId id = league::NoPlayer;
    int batting = 0;
    int contactSpeed = 0;
    int contactPower = 0;
    int contact = 0;
    int power = 0;
};

/// Without the designated hitter the ninth place stays open.
league::BattingOrder orderBatters(std::vector<BattingCandidate> candidates, bool designatedHitter);

/// Sets the starter, the batting order and the fielders of a block that was filled from the team, and puts the starter
/// at the head of its rotation. `hand` is that of the opposing starter.
void buildGameLineup(league::TeamBlock& block, const league::Team& team, league::Hand hand, bool designatedHitter);

/// That of the starter whom `buildGameLineup` picks; a right-hander, when the team has nobody.
league::Hand starterHand(const league::Team& team);

} // namespace clubhouse

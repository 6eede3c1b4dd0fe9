/*
 * Turns the touches made since the last putout into assists, and the putouts of one play into a
 * double or triple play. Touches start afresh after each putout, while participants pile up until
 * endOfPlay() reads them.
 */
#include "modules/KDSim/records/scoring/AssistTracker.h"

#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/scoring/Credits.h"
#include "modules/KDSim/records/scoring/HighlightPoints.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"

namespace ballpark {

AssistTracker theAssistTracker;

void AssistTracker::creditAssists(FielderSlot fielder)
{
    for (const FielderSlot other : AllFielders) {
        if (!touched_[other])
            continue;
        // He who makes the putout takes part too, but only if a touch was noted for him
        // beforehand.
        participants_[other] = true;
        if (other != fielder) {
            recordFielding(other, FieldingCode::Assist);
            announceForFielder("Assist", other);
        }
    }
    // Handling the ball twice before one putout thus earns a single assist.
    touched_ = {};
}

void AssistTracker::putout(FielderSlot fielder)
{
    creditAssists(fielder);
    // His throw may lead to another.
    touch(fielder);
    ++putouts_;
}

void AssistTracker::breakChain()
{
    // The touches stay, so a later putout still brings assists. One putout before the error and
    // one after leave the count at 1, and no double play.
    participants_ = {};
    putouts_ = 0;
}

void AssistTracker::endOfPlay(int groundedBatter) const
{
    if (putouts_ >= 3) {
        theEventLog.addTeam(theScoreboard.fieldingTeam(), TeamCode::TriplePlay);
        gameHost().addHighlightPoints(excitement::TriplePlay);
    } else if (putouts_ == 2) {
        theEventLog.addTeam(theScoreboard.fieldingTeam(), TeamCode::DoublePlay);
        gameHost().addHighlightPoints(excitement::DoublePlay);
        gameHost().crowdReacts(CrowdEvent::DoublePlay);
        for (const FielderSlot fielder : AllFielders) {
            if (participants_[fielder]) {
                recordFielding(fielder, FieldingCode::DoublePlay);
                announceForFielder("Double play", fielder);
            }
        }
        if (groundedBatter != 0)
            recordBatting(groundedBatter, BattingCode::GroundedIntoDoublePlay);
    }
}

} // namespace ballpark

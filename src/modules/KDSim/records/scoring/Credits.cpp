/*
 * Writes scoring codes to the event log and announcements to the game's updates. Sides, the
 * pitcher and the fielders' ids are looked up at the moment of the call, so a play has to be
 * recorded before the sides or the men change.
 */
#include "modules/KDSim/records/scoring/Credits.h"

#include "engine/Utility/Reporter.h"
#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/state/FlowObjects.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/Situation.h"

#include <fmt/format.h>

namespace ballpark {
namespace {

std::string fielderText(FielderSlot fielder)
{
    return fmt::format("{}({})", fieldingRoster().entryById(fielderId(fielder)).lastName(),
                       positionName(positionOf(fielder)));
}

void announce(std::string_view subject, std::string_view link, std::string_view object)
{
    gameHost().post(UpdateCategory::Scoring, fmt::format("{} {} {}.\r\n", subject, link, object));
}

} // namespace

int fielderId(FielderSlot fielder)
{
    return theSituation.ids.fielders[fielder];
}

void recordPitching(PitchingCode code)
{
    theEventLog.addPitching(theScoreboard.fieldingTeam(), fielderId(SlotP), code);
}

void recordBatting(int playerId, BattingCode code)
{
    // An id of 0 means that there is no such player.
    if (playerId == 0)
        AssertionFailed();
    // The cast needs both enums to agree in value up to CaughtStealing. A code inserted in only
    // one of them would log the wrong thing for the pitcher.
    if (code <= BattingCode::CaughtStealing)
        recordPitching(static_cast<PitchingCode>(code));
    theEventLog.addBatting(theScoreboard.battingTeam(), playerId, code);
}

void recordFielding(FielderSlot fielder, FieldingCode code)
{
    // The slot goes along with the id, which alone does not tell where he was playing.
    theEventLog.addFielding(theScoreboard.fieldingTeam(), fielderId(fielder), code, fielder);
}

void announceForBatter(std::string_view what, int playerId)
{
    announce(what, "for", battingRoster().entryById(playerId).lastName());
}

void announceForFielder(std::string_view what, FielderSlot fielder)
{
    announce(what, "for", fielderText(fielder));
}

void announcePutout(int runnerId, FielderSlot fielder)
{
    announce(battingRoster().entryById(runnerId).lastName(), "putout by", fielderText(fielder));
}

} // namespace ballpark

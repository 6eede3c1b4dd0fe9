/// The pitcher's outing, pitch by pitch.

#include "engine/Math/Integer.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/Judgement.h"
#include "modules/KDSim/records/roster/RosterLogs.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/records/scoring/EarnedRuns.h"

#include <algorithm>

namespace ballpark {
namespace {

/// Of his last ten pitches. A manager's patience runs out sooner as a close game nears its end.
int ballsTolerated()
{
    constexpr int Usual = 8;
    const int inning = theScoreboard.inning();
    const bool isTense = isCloseAndLate() && inning <= RegulationInnings;
    return isTense ? Usual - (inning - LastMiddleInning) : Usual;
}

} // namespace

// The clearing of flags and the remembering of the count happen for either side. The earned runs
// and the warm-up and pitch counters move on only when this side is in the field.
void TeamRoster::afterPitch()
{
    if (side_ == theScoreboard.fieldingTeam())
        theEarnedRuns.onPitch();
    if (PlayerStatus* status = side_ == theScoreboard.fieldingTeam() ? pitcherStatus() : nullptr) {
        ++status->pitchesWithWarmup;
        ++status->pitchesThrown;
        // One who came in cold warms up in the game.
        if (status->warmupDone < status->warmupNeeded) {
            // A pitch in the game counts as one step of warming up. The condition is worked out
            // again at once, so his warmth keeps up with the new count.
            ++status->warmupDone;
            updateCondition(positions_[PosP]);
        }
    }
    // These two flags last for one pitch, so whatever acts on them has to do so before this call.
    for (RosterEntry& entry : entries_)
        entry.status.flags.clear(PlayerStatus::InjuryUnhandled | PlayerStatus::InjuredOnPitch);
    noPitchSinceRainDelay_ = false;
    rememberCount(theScoreboard.balls(), theScoreboard.strikes());
}

void TeamRoster::recordPitchResult(PitchResult result)
{
    if (PlayerStatus* status = pitcherStatus())
        status->addPitchResult(result);
    logPitchResult(result);
}

void TeamRoster::recordPitchSeen(int kind, std::optional<int> zone, bool gotAway)
{
    if (PlayerStatus* status = pitcherStatus())
        status->addPitchSeen(kind, zone, gotAway);
}

PitchResult TeamRoster::lastPitchResult() const
{
    const PlayerStatus& status = pitcher().status;
    // The test for no pitches keeps the index from falling to -1.
    return status.pitchCount == 0 ? PitchResult::None : status.pitchHistory[status.historyCount() - 1];
}

bool TeamRoster::pitcherLosingControl() const
{
    constexpr int PitchesWatched = 10;
    const PlayerStatus& status = pitcher().status;
    // After 14 recorded pitches this starts at entry 4 and covers entries 4 to 13. After four it
    // starts at 0 and still spans ten entries, so those not yet written must not hold Ball.
    const auto first = status.pitchHistory.begin() + MaxInt(status.historyCount() - PitchesWatched, 0);
    // At the usual tolerance of eight, it takes nine balls among the ten.
    return std::count(first, first + PitchesWatched, PitchResult::Ball) > ballsTolerated();
}

void TeamRoster::writePitchReport() const
{
    writePitchResultReport();
}

void TeamRoster::pitchScore(PitchScore kind)
{
    PlayerStatus* status = pitcherStatus();
    if (!status)
        return;
    status->pitchingScore += pointsFor(kind);
    // A walk or hit goes on to baserunnerAllowed, which may call back here with
    // ConsecutiveBaserunner. That kind does not pass this test, so the calls end there.
    if (kind == PitchScore::Walk || kind == PitchScore::Hit)
        baserunnerAllowed();
    if (kind == PitchScore::ConsecutiveBaserunner || kind == PitchScore::HomeRun)
        status->flags.set(PlayerStatus::InTrouble);
}

void TeamRoster::baserunnerAllowed()
{
    // The first man to reach just leaves the flag behind. The next one finds it set and costs the
    // pitcher extra points, and so does each one after him until batterRetired clears it.
    if (pitcher().status.flags.test(PlayerStatus::LastBatterReached))
        pitchScore(PitchScore::ConsecutiveBaserunner);
    else if (PlayerStatus* status = pitcherStatus())
        status->flags.set(PlayerStatus::LastBatterReached);
}

void TeamRoster::batterRetired()
{
    if (PlayerStatus* status = pitcherStatus())
        status->flags.clear(PlayerStatus::LastBatterReached);
}

} // namespace ballpark

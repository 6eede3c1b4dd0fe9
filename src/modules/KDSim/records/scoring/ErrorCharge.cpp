/*
 * Keeps one error at a time, from the misplay until recordError() writes it, and tells the earned
 * runs and the assist chain about it. An out made in the meantime withdraws it through
 * clearPending().
 */
#include "modules/KDSim/records/scoring/ErrorCharge.h"

#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/scoring/AssistTracker.h"
#include "modules/KDSim/records/scoring/Credits.h"
#include "modules/KDSim/records/scoring/EarnedRuns.h"
#include "modules/KDSim/records/scoring/HighlightPoints.h"
#include "modules/KDSim/records/scoring/PlayResult.h"
#include "modules/KDSim/state/RealismSettings.h"

namespace ballpark {
namespace {

bool errorsCount()
{
    return gameHost().teamOption(theScoreboard.fieldingTeam(), FieldingErrors);
}

} // namespace

ErrorCharge theErrorCharge;

bool ErrorCharge::charge(FielderSlot fielder, std::optional<RunnerSlot> runner, bool isDroppedFly)
{
    // A second error takes the first one's place only if it costs a base and the first did not.
    if (!errorsCount() || (isPending() && (!runner || hasAdvance_)))
        return false;

    // With no runner known, the error is merely pending, and the earned runs hear of it only if a
    // later charge names a runner or chargeToBatter() is called.
    if (runner) {
        hasAdvance_ = hasRunner_ = true;
        isDroppedFly_ = isDroppedFly;
        theEarnedRuns.onError(thePlayResult.runnerId(*runner),
                              *runner == BatterSlot || thePlayResult.isForced(*runner));
        theAssistTracker.creditAssists(fielder);
    }
    fielder_ = fielder;
    theAssistTracker.breakChain();
    gameHost().addHighlightPoints(excitement::Error);
    return true;
}

void ErrorCharge::clearPending()
{
    if (isPending()) {
        // Does nothing if the earned runs were never told of this error.
        theEarnedRuns.onErrorWithdrawn();
        fielder_ = NoFielder;
        hasAdvance_ = isDroppedFly_ = hasRunner_ = false;
    }
}

void ErrorCharge::chargeToBatter()
{
    // Checking hasRunner_ keeps one error from being counted twice in the earned runs.
    if (isPending() && !hasRunner_) {
        hasRunner_ = true;
        theEarnedRuns.onError(thePlayResult.runnerId(BatterSlot), true);
    }
}

// Has to follow the tally of the advances, which may be what turns a pending error into a charged
// one.
void ErrorCharge::recordError() const
{
    if (isCharged()) {
        recordFielding(fielder_, FieldingCode::Error);
        theScoreboard.addError();
        announceForFielder("Error", fielder_);
    }
}

void ErrorCharge::notePossible(FielderSlot fielder, std::optional<RunnerSlot> runner)
{
    // A later throw replaces the one noted before.
    if (errorsCount())
        possible_ = Throw{fielder, runner};
}

void ErrorCharge::chargePossible()
{
    if (possible_)
        charge(possible_->fielder, possible_->runner);
}

} // namespace ballpark

/// The moment at which the glove meets the ball: whether he holds it, and what follows either way.

#include "engine/Utility/random/Random.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/records/scoring/AssistTracker.h"
#include "modules/KDSim/records/scoring/ErrorCharge.h"
#include "modules/KDSim/records/scoring/PlayResult.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/replay/Highlights.h"

#include <algorithm>
#include <fmt/core.h>

namespace ballpark {
namespace {

/// Out of a hundred muffs, those from which on each Deflection after Untouched begins.
using MuffOdds = std::array<int, 4>;
constexpr MuffOdds GrounderOdds{30, 50, 75, 85};
constexpr MuffOdds HighFlyOdds{15, 40, 60, 90};
constexpr MuffOdds LinerOdds{25, 55, 70, 90};
constexpr MuffOdds ThrowOdds{15, 40, 70, 90};

Deflection rollMuff()
{
    const MuffOdds* odds = &LinerOdds;
    if (theBall.isNotLive()) {
        odds = &ThrowOdds;
    } else if (theBall.hasLanded()) {
        odds = &GrounderOdds;
        crowdSees(CrowdEvent::MissedGrounder);
    } else if (theBall.flight().apexHeight() > feet(15)) {
        odds = &HighFlyOdds;
        crowdSees(CrowdEvent::MissedFly);
    }
    return static_cast<Deflection>(std::ranges::upper_bound(*odds, theRandom.below(100)) - odds->begin());
}

/// What a catch loses, or gains, by being a hard one.
int difficultyFor(const Fielder& fielder)
{
    constexpr int HotSmashTicks = 10;
    int adjustment = 0;
    if (fielder.isDiving())
        adjustment = tuned(Tune::catchChanceDiving);
    else if (fielder.isLeaping())
        adjustment = tuned(Tune::catchChanceLeaping);
    if (const int ticksShort = HotSmashTicks - Arcade::liveTicks(); ticksShort > 0)
        adjustment += tuned(Tune::catchChanceLessThan1Sec) + ticksShort * tuned(Tune::catchChancePerTenth);
    return adjustment;
}

/// The runner whom a clean catch at that base would have put out.
const Runner* runnerSavedAt(Base base)
{
    const Runner* runner = theRunnerTeam.runnerToPlayAt(base);
    if (!runner)
        return nullptr;
    // A forced man is beaten by any throw that he has not reached; a tag needs him near, but not at, the bag.
    constexpr int BeatenToTheForce = feet(3);
    constexpr int NearestToTag = feet(5);
    constexpr int FurthestToTag = feet(20);
    const int toGo = runner->distanceTo(base);
    const bool wasOut =
        runner->isForcedTo(base) ? toGo >= BeatenToTheForce : toGo >= NearestToTag && toGo <= FurthestToTag;
    return wasOut ? runner : nullptr;
}

} // namespace

void Fielder::attemptCatch()
{
    constexpr SoundId FirstGloveSound = 126;
    constexpr SoundId LastGloveSound = 128;
    constexpr int DivingCatchPoints = 4;
    constexpr int LeapingCatchPoints = 3;

    if (!BallIsPlayable() || !isCatchArmed_)
        return;
    isCatchArmed_ = false;
    checkInjury(theBall.hasLanded() ? InjuryKind::CatchingGrounder : InjuryKind::CatchingFly);

    if (!catchRoll()) {
        theBall.markPlayed();
        theFieldTeam.updateChaser(true);
        return;
    }
    if (isAirCatch())
        theGameSound.playAt(theRandom.range(FirstGloveSound, LastGloveSound), point(), 0);
    if (isDiving() || isLeaping())
        theHighlights.addPoints(isDiving() ? DivingCatchPoints : LeapingCatchPoints);
    takeBall();
}

/// True if he holds the ball. If not, it has been knocked away.
bool Fielder::catchRoll()
{
    const bool canMuff = theBall.flight().inFlight() && theRunnerTeam.anyOtherRunning() &&
                         !theErrorCharge.isPending() && theRealism.teamOption(team(), FieldingErrors) &&
                         (theBall.isLive() || isCoveringBase());
    if (!canMuff)
        return true;

    const int routineChance = tuned(Tune::catchBaseChance) + fieldingSkill() / MaxInt(tuned(Tune::catchFADiv), 1) +
                              theFieldTeam.tuning(slot_).catchChanceAdjust;
    const int roll = theRandom.below(100);
    if (roll < routineChance + difficultyFor(*this)) {
        if (theBall.isLive() && !theBall.hasLanded())
            crowdSees(isDiving() || isLeaping() ? CrowdEvent::GreatCatch : CrowdEvent::Catch);
        return true;
    }

    // It is an error only if he would have missed an easy one too.
    const bool isMuff = roll >= routineChance;
    const Deflection deflection = isMuff ? rollMuff() : Deflection::Untouched;
    theBall.deflect(deflection, heading());
    if (deflection != Deflection::Untouched)
        theAssistTracker.touch(slot_);
    if (isMuff) {
        chargeMissedCatch();
        theGameUpdates.add(UpdateCategory::DebugError,
                           fmt::format("DEBUG - Potential catch error!\r\n  {}\r\n", lastName()));
    }
    return false;
}

void Fielder::chargeMissedCatch() const
{
    if (theBall.isLive() && theFieldTeam.shouldBeCaught()) {
        theErrorCharge.charge(slot_, BatterSlot, true);
    } else if (const Runner* saved = theBall.isLive() ? nullptr : runnerSavedAt(coveredBase())) {
        thePlayResult.limitCredit(saved->slot(), coveredBase());
        theErrorCharge.charge(slot_, saved->slot());
    } else {
        theErrorCharge.charge(slot_, std::nullopt);
    }
}

void Fielder::takeBall()
{
    const bool isFlyOut = theBall.isLive() && !theBall.hasLanded();
    theBall.giveTo(slot_);
    if (isFlyOut) {
        thePlayResult.flyOut(slot_);
        theRunnerTeam.startTagUp();
    }
    checkForceAtBase();
    decideThrow();
    theFieldTeam.selectHolder();
}

} // namespace ballpark

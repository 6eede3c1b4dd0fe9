#include "modules/KDSim/pitchbat/fielding/LoosePitch.h"

#include "modules/KDSim/pitchbat/Tuning.h"
#include "modules/KDSim/pitchbat/batting/BatContact.h"

namespace ballpark {

int wildCatchChance(int fielding, Hand catcher, Vec2 aim, bool isInZone)
{
    const bool isBackhand = (catcher == Hand::Left ? -aim.x : aim.x) > ZoneEdge;
    return tuned(Tune::wildCatchChanceBase) + PercentOf(fielding, tuned(Tune::wildCatchChanceFAPct)) +
           tunedIf(!isInZone && isBackhand, Tune::wildCatchChanceOppMod) +
           tunedIf(!isInZone && aim.y > ZoneEdge, Tune::wildCatchChanceHighMod);
}

std::optional<LoosePitch> loosePitch(int catchChance, int draw, int mph, bool isInZone)
{
    constexpr int NearMissMargin = 10;
    constexpr int MuffChance = 5;
    constexpr int StraightBack = 180;
    constexpr int Spread = 10; ///< In degrees.
    constexpr int KnockDownLoss = 10;

    LoosePitch loose;
    loose.launch.speed = launchSpeedOf(mph);
    loose.launch.direction.heading =
        angleFromDegrees(theRandom.range(StraightBack - Spread, StraightBack + Spread - 1));
    // A pitch beyond his reach is the pitcher's, however badly it beats him; one that he had and let go is his own.
    // A strike is never so high, so low or so wide that he cannot hold it: he loses one only by muffing it.
    loose.isPassedBall = theRandom.below(100) < MuffChance;
    if (isInZone && !loose.isPassedBall)
        return std::nullopt;

    // He nearly had it, and knocks it down.
    if (!loose.isPassedBall && draw <= catchChance + NearMissMargin) {
        loose.launch.direction.heading = angleFromDegrees(theRandom.below(360));
        loose.launch.speed /= KnockDownLoss;
    }
    return loose;
}

} // namespace ballpark

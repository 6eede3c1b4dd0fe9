/*
 * Turns the weather, the park and the tuning table into the numbers that a flight path is worked
 * out with. The air factor comes first, since the wind's push is divided by it; bounces, rolling
 * and wall rebounds are looked up separately.
 */
#include "modules/KDSim/liveplay/ball/FlightConditions.h"

#include "modules/KDSim/liveplay/Surroundings.h"
#include "modules/KDSim/liveplay/ball/Projectile.h"

namespace ballpark {
namespace {

int airFactorFor(const BallparkWeather& weather)
{
    constexpr int AtSeaLevel = 130;
    constexpr int MildTemperature = 69;
    // Each of these makes the air one percent thinner.
    constexpr int FeetPerPercent = 275;
    constexpr int DegreesPerPercent = 5;

    // A tuned altitude of 5500 feet with no warmth adds 20 percent, which makes 130 into 156, and
    // the ball loses less speed each step. The floor of 1 matters because both drag and wind
    // divide by the result.
    const int altitude = PercentOf(weather.altitude, tuned(Tune::ballAltitudePct)) + tuned(Tune::ballBaseAltitude);
    const int warmth = PercentOf(weather.temperature - MildTemperature, tuned(Tune::ballTempPct));
    return MaxInt(PercentOf(AtSeaLevel, 100 + altitude / FeetPerPercent + warmth / DegreesPerPercent), 1);
}

LongVec3 windAccelerationFor(const BallparkWeather& weather, int airFactor)
{
    // In tenths, from "In From Center" on to "In From Left" and round.
    constexpr LongVec2 Directions[] = {{0, -10}, {7, -7}, {10, 0}, {7, 7}, {0, 10}, {-7, 7}, {-10, 0}, {-7, -7}};
    // Multiplied before it is divided, to keep the fractions. A tuned wind of 10 straight out at
    // sea level gives 640 * 10 / 130 / 10, about 4 each step. Thin air weakens the push as it
    // weakens the drag.
    const int speed = PercentOf(weather.windSpeed, tuned(Tune::ballWindSpeedPct)) << Projectile::FractionBits;
    return {Directions[weather.windDirection & 7] * speed / airFactor / 10, 0};
}

Bounce bounceIn(const BallparkWeather& weather, Tune vertical, Tune horizontal)
{
    constexpr int HotAbove = 80;
    constexpr int ColdBelow = 50;
    // Rain adds to heat or cold, and the sum goes on both percentages. Exactly 80 or 50 degrees
    // changes nothing.
    int adjustment = weather.isRaining ? tuned(Tune::bounceWetAdjust) : 0;
    if (weather.temperature > HotAbove)
        adjustment += tuned(Tune::bounceHotAdjust);
    else if (weather.temperature < ColdBelow)
        adjustment += tuned(Tune::bounceColdAdjust);
    return {tuned(vertical) + adjustment, tuned(horizontal) + adjustment};
}

int reboundPercentFor(int wallKind)
{
    constexpr int ByKind[] = {30, 15, 29};
    // A kind outside the table rebounds like the first.
    return ByKind[wallKind >= 0 && wallKind < std::ssize(ByKind) ? wallKind : 0];
}

} // namespace

// `windAcceleration` reads the member `airFactor`, so `airFactor` must stay declared before it in
// the struct. The park is kept by pointer and has to outlive the conditions.
FlightConditions::FlightConditions(const BallparkWeather& weather, const FlightGround& park)
    : ground(&park), airFactor(airFactorFor(weather)), airResistancePercent(tuned(Tune::ballAirResistancePct)),
      windAcceleration(windAccelerationFor(weather, airFactor)),
      bounceOnDirt(bounceIn(weather, Tune::bounceVertDirtPct, Tune::bounceHorizDirtPct)),
      bounceOffDirt(weather.isTurf ? bounceIn(weather, Tune::bounceVertTurfPct, Tune::bounceHorizTurfPct)
                                   : bounceIn(weather, Tune::bounceVertGrassPct, Tune::bounceHorizGrassPct)),
      rollFriction(tuned(weather.isTurf ? Tune::rollFrictionTurf : Tune::rollFrictionGrass)),
      wallReboundPercent(reboundPercentFor(weather.wallKind)), throwHeightPercent(tuned(Tune::throwHeightPct))
{
}

} // namespace ballpark

#pragma once

/// Everything outside the ball that shapes its flight: the air, the ground and the walls.

#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"

#include <optional>

namespace ballpark {

/// The park as a ball meets it.
class FlightGround {
public:
    virtual bool insideWalls(Vec2 point) const = 0;
    /// For a step that ends outside. If it ran into a wall, moves `position` onto the wall and gives the heading of
    /// the rebound.
    virtual std::optional<BinAngle> wallHit(Vec3 previous, Vec3& position) const = 0;
    virtual bool isDirt(Vec2 point) const = 0;

protected:
    ~FlightGround() = default;
};

/// The day and the park, as the settings give them.
struct BallparkWeather {
    int temperature = 69; ///< Fahrenheit
    int windSpeed = 0;    ///< Miles an hour
    int windDirection = 0;
    int altitude = 0; ///< Feet
    bool isRaining = false;
    bool isTurf = false;
    int wallKind = 0;
};

/// How much of its speed, in percent, a bouncing ball keeps.
struct Bounce {
    int vertical = 0;
    int horizontal = 0;
};

struct FlightConditions {
    /// Works the conditions out from the weather and the tuning table.
    FlightConditions(const BallparkWeather& weather, const FlightGround& park);

    const FlightGround* ground;
    /// The ball loses about one part in this many of its speed each step: 130 at sea level, more in thin or warm air.
    int airFactor;
    int airResistancePercent;
    /// In sixty-fourths of a unit a step, each step.
    LongVec3 windAcceleration;
    Bounce bounceOnDirt;
    Bounce bounceOffDirt;
    /// The thousandths of its speed that a rolling ball loses each step.
    int rollFriction;
    int wallReboundPercent;
    int throwHeightPercent;
};

} // namespace ballpark

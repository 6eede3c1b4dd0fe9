#pragma once

/// The bat meets the ball, or misses it. How far the batter misjudged the pitch decides where on the bat, his timing
/// decides the direction, and dice decide whether he gets under the ball or over it. All draws are from the default
/// generator.

#include "modules/KDSim/pitchbat/batting/Swing.h"
#include "modules/KDSim/pitchbat/pitching/Delivery.h"
#include "modules/KDSim/state/Situation.h"

#include <optional>

namespace ballpark {

/// In the order of the tuning keys.
enum class BatSpot { Handle, Dull, Sweet, End };

constexpr int RealBatSize = 100;

/// As a BallLaunch has it.
constexpr std::int16_t launchSpeedOf(int mph)
{
    return wrap16(mph * 44 / 10);
}

struct BatContact {
    BatSpot spot = BatSpot::Sweet;
    /// The bat's, as it meets the ball.
    Angles3 angles;
    int power = 0; ///< In mph.
};

/// `batSize` is in percent.
std::optional<BatContact> meetBall(const Swing& swing, const Delivery& pitch, int batSize);

/// How far above the bat's own line the ball is met. `groundFly` is the mean of the batter's and the pitcher's.
int drawLaunchOffset(SwingMode mode, int groundFly);

/// The direction, speed and spin that the ball leaves with; not its position.
BallLaunch launchBall(const BatContact& contact, int launchOffset, const Delivery& pitch);

} // namespace ballpark

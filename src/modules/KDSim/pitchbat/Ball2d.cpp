/*
 * Moves and draws the broadcast view's ball and its shadow. launch() splits the speed into a level
 * and a vertical part, and update() then flies the ball and picks its sprite by distance.
 * Launching does not show the ball: unless show() has been called, the next update() resets it and
 * ends the flight.
 */
#include "modules/KDSim/pitchbat/Ball2d.h"

#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/SpritePerson.h"
#include "modules/KDSim/stadium/figures/Projection.h"
#include "modules/KDSim/state/Situation.h"

namespace ballpark {

Ball2d theBall2d;

namespace {

constexpr int SpeedSteps = 3;
/// A bounce keeps one part in so many of the ball's speed.
constexpr int BounceLoss = 4;

ScriptId scriptAt(int y)
{
    constexpr int SizeStep = 333;
    // Near up to 332, midway from 333 to 665, far from 666.
    return y < SizeStep ? BallNear : y < 2 * SizeStep ? BallMidway : BallFar;
}

} // namespace

void Ball2d::reset()
{
    ball_.reset();
    shadow_.reset();
    isShown_ = isInFlight_ = false;
}

void Ball2d::launch(const BallLaunch& launch)
{
    theSituation.exitCode = BpiExitCode::Swing;
    theSituation.ball = launch;

    position_ = launch.position;
    heading_ = launch.direction.heading;
    horizontalSpeed_ = MulCos(launch.speed, launch.direction.pitch);
    verticalSpeed_ = MulSin(launch.speed, launch.direction.pitch);
    flightTicks_ = 0;
    isInFlight_ = true;
}

void Ball2d::update()
{
    if (isInFlight_) {
        // It is seen for one frame where it was launched.
        if (flightTicks_ > 0)
            fly();
        ++flightTicks_;
    }
    if (isShown_)
        animate();
    else
        reset();
}

void Ball2d::fly()
{
    position_ +=
        Vec3(MulSin(horizontalSpeed_, -heading_), MulCos(horizontalSpeed_, heading_), verticalSpeed_) / SpeedSteps;
    // Gravity, taken after the move: a vertical speed of 9 lifts the ball by 3 in its first moving
    // tick, and the next starts from 8.
    --verticalSpeed_;
    // Below the ground, the depth and the fall are turned upward and cut to a quarter: a fall of
    // -9 becomes a rise of 2, in whole numbers.
    if (position_.z < 0) {
        horizontalSpeed_ /= BounceLoss;
        verticalSpeed_ /= -BounceLoss;
        position_.z /= -BounceLoss;
    }
}

void Ball2d::animate()
{
    // A script is started only when the distance band changes; starting it each tick would hold
    // the ball on its first frame.
    if (const ScriptId script = scriptAt(position_.y); script != ball_.scriptId()) {
        ball_.startScript(script, 0, SpriteAnim::Loop);
        shadow_.startScript(BallShadow, 0, SpriteAnim::Ended);
    } else {
        ball_.advance();
    }
    setDepth(depthAt(position_.y));
    theBpi.actors().push(this);
}

void Ball2d::draw()
{
    // Fouled back past the camera, it would be projected upside down.
    if (position_.y <= broadcast::Eye.y)
        return;
    shadow_.showAt({position_.xy(), 0});
    ball_.showAt(position_);
}

} // namespace ballpark

#pragma once

/// The ball of the broadcast view. It is placed along the pitch's path and the catcher's return throw; once launched,
/// by the bat or off somebody, it flies by itself until live play takes it over from the same launch.

#include "modules/KDSim/pitchbat/PitchBatObjects.h"
#include "modules/KDSim/stadium/figures/Actor.h"
#include "modules/KDSim/stadium/figures/SpriteAnim.h"

namespace ballpark {

struct BallLaunch;

class Ball2d : public Actor {
public:
    void reset();
    void show() { isShown_ = true; }
    void hide() { isShown_ = false; }
    void place(Vec3 position) { position_ = position; }
    /// Also notes the launch in the play situation, as a ball in play from a swing.
    void launch(const BallLaunch& launch);

    /// Once a tick.
    void update() override;
    void draw() override;

    Vec3 position() const { return position_; }
    bool isShown() const { return isShown_; }
    bool isInFlight() const { return isInFlight_; }
    int flightTicks() const { return flightTicks_; }

private:
    void fly();
    void animate();

    Vec3 position_;
    BinAngle heading_ = 0;
    int horizontalSpeed_ = 0; ///< Both in thirds of a unit a tick.
    int verticalSpeed_ = 0;
    int flightTicks_ = 0;
    bool isShown_ = false;
    bool isInFlight_ = false;
    SpriteAnim ball_;
    SpriteAnim shadow_;
};

} // namespace ballpark

#pragma once

/// The flight of a batted, thrown or loose ball. The whole path is worked out at the launch, one point for each tick,
/// and the play only steps along it. That is what lets fielders and runners reason about where the ball will be.
///
/// A speed of one unit a step is one foot a second.

#include "engine/Math/Flags16.h"
#include "modules/KDSim/liveplay/ball/FlightConditions.h"

#include <array>

namespace engine {
class MemBuf;
class Random;
class Transfer;
} // namespace engine

namespace ballpark {

/// What a fielder's touch does to a ball that he fails to hold.
enum class Deflection { Untouched, Glancing, Dropped, Bobbled, Booted };

class Projectile {
public:
    /// The path and the speeds along it are kept in sixty-fourths of a unit.
    static constexpr int FractionBits = 6;
    static constexpr int MaxPathPoints = 300;
    /// A fielder reaches up to seven and a half feet.
    static constexpr int CatchHeight = 225;
    /// The step of an event that never happens.
    static constexpr int Never = -1;

    /// The values travel in replays. The flight itself reads only ThrowArc; the rest are the ball's.
    enum Flag : unsigned {
        Aimed = 0x1,
        ThrowArc = 0x20,
        Live = 0x100,
        Thrown = 0x200,
        Held = 0x400,
        Bunted = 0x800,
        Played = 0x1000,
    };

    /// Between plays.
    void reset()
    {
        flags_.zero();
        deflectingSteps_ = 0;
    }

    Flags16& flags() { return flags_; }
    const Flags16& flags() const { return flags_; }
    Vec3 position() const { return position_; }
    void setPosition(Vec3 position) { position_ = position; }
    /// The pitch is the climb.
    Angles3 angles() const { return angles_; }
    void setAngles(Angles3 angles) { angles_ = angles; }
    void setSpeed(int feetPerSecond) { speed_ = wrap16(feetPerSecond); }
    void setSpin(Vec3 spin) { spin_ = spin; }

    /// Each of these starts a new path from the present position. Set the speed first, and for a launch the angles
    /// and the spin. A launch gives its horizontal speed, in sixty-fourths.
    int launch(const FlightConditions& conditions);
    /// The arc ends at the target, at the height at which it began, or as near as the speed can carry it.
    void throwTo(Vec2 target, const FlightConditions& conditions);
    void toss(BinAngle heading, const FlightConditions& conditions);
    /// From here on the ball counts as having landed. `heading` is the way that the fielder faces.
    void deflect(Deflection kind, BinAngle heading, const FlightConditions& conditions, Random& random);

    /// False once the ball is at the end of its path.
    bool step();

    int currentStep() const { return currentStep_; }
    int lastStep() const { return lastStep_; }
    /// The first touch of the ground or a wall, the start of the roll, the first rebound from a wall, and the first
    /// step outside the playing area.
    int groundStep() const { return groundStep_; }
    int rollStep() const { return rollStep_; }
    int wallStep() const { return wallStep_; }
    int exitStep() const { return exitStep_; }
    /// The step is held to the path.
    Vec3 pointAt(int step) const { return (path_[ClampInt(step, 0, lastStep_)] >> FractionBits).toVec3(); }

    /// Where the ball first comes down through catch height; for a throw, its target.
    Vec2 catchPoint() const { return catchPoint_; }
    Vec2 endPoint() const { return endPoint_; }
    /// How far the ball rises, or for one that is hit downward how high it starts.
    int apexHeight() const { return apex_; }
    /// Where a fielder thinks the ball will come down. At first he allows for nothing but gravity, and the more skill
    /// he has the sooner he knows better.
    Vec2 judgedLandingPoint(int skill) const;

    bool inFlight() const { return currentStep_ < lastStep_; }
    bool hasLanded() const { return currentStep_ >= groundStep_; }
    int stepsToLanding() const { return MaxInt(groundStep_ - currentStep_, 0); }
    bool pastHalfToLanding() const { return currentStep_ >= groundStep_ / 2; }
    bool isAtGroundStep() const { return currentStep_ == groundStep_; }
    bool isAtExitStep() const { return currentStep_ == exitStep_; }
    bool hasLeftField() const { return exitStep_ != Never && currentStep_ >= exitStep_; }
    bool pastWallStep() const { return wallStep_ != Never && currentStep_ >= wallStep_; }
    /// For a moment after a deflection nobody can catch the ball.
    bool isDeflecting() const { return deflectingSteps_ > 0; }

    BinAngle travelHeading() const { return displacement().heading(); }
    bool isFast() const;
    bool isSlowOrDone() const;

    /// The 30 bytes of every replay frame.
    bool saveState(MemBuf& stream) const;
    bool loadState(MemBuf& stream);
    void transfer(Transfer& io);
    /// The current step, and the whole path if it has changed since it was last saved.
    bool savePath(MemBuf& stream);
    bool loadPath(MemBuf& stream);

private:
    friend class FlightWalk;
    class Motion;

    int setVelocity();
    void computePath(const FlightConditions& conditions);
    LongVec3 layThrowArc();
    void noteFirst(int& eventStep) const;
    void transferPath(Transfer& io);
    LongVec3 displacement() const { return path_[currentStep_] - path_[MaxInt(currentStep_ - 1, 0)]; }

    Vec3 position_;
    Angles3 angles_;
    Flags16 flags_;
    Vec2 predictedPoint_; ///< The catch point under gravity alone.
    Vec2 catchPoint_;
    Vec2 endPoint_;
    Vec2 exitPoint_;
    std::int16_t steps_ = 0; ///< The length of a throw's arc; otherwise the steps to the ground under gravity alone.
    std::int16_t apex_ = 0;
    std::int16_t speed_ = 0; ///< Feet a second before a launch, sixty-fourths after it.
    Vec3 spin_;
    int deflectingSteps_ = 0;

    int currentStep_ = 0;
    int lastStep_ = 0;
    int catchStep_ = Never;
    int groundStep_ = Never;
    int rollStep_ = Never;
    int wallStep_ = Never;
    int exitStep_ = Never;
    bool pathChanged_ = false;
    std::array<LongVec3, MaxPathPoints> path_{};
};

/// A look ahead along what is left of a flight, as far as the ball stays in the park.
class FlightWalk {
public:
    explicit FlightWalk(const Projectile& flight) : flight_(flight), point_(flight.position()) {}

    /// Goes on to the next point at which the ball can be caught. When there is none, the walk stops where the ball
    /// does, or where it leaves the park.
    bool nextCatchable()
    {
        while (flight_.currentStep_ + steps_ < flight_.lastStep_) {
            point_ = flight_.pointAt(flight_.currentStep_ + ++steps_);
            if (hasLeftField())
                return false;
            if (point_.z < Projectile::CatchHeight && steps_ >= flight_.deflectingSteps_)
                return true;
        }
        return false;
    }

    Vec3 point() const { return point_; }
    /// The ticks from now until the ball is at the point.
    int steps() const { return steps_; }
    bool hasLeftField() const
    {
        return flight_.exitStep_ != Projectile::Never && flight_.currentStep_ + steps_ >= flight_.exitStep_;
    }

private:
    const Projectile& flight_;
    Vec3 point_;
    int steps_ = 0;
};

} // namespace ballpark

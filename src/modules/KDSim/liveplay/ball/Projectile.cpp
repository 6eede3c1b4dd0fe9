#include "modules/KDSim/liveplay/ball/Projectile.h"

#include "engine/Math/RotMatrix.h"
#include "engine/Utility/memory/MemBuf.h"
#include "engine/Utility/random/Random.h"

namespace ballpark {
namespace {

constexpr int fine(int units)
{
    return units << Projectile::FractionBits;
}

constexpr Vec3 coarse(LongVec3 point)
{
    return (point >> Projectile::FractionBits).toVec3();
}

/// 32.3 feet a second, each second.
constexpr int Gravity = 69;
constexpr LongVec3 GravityAlone{0, 0, -Gravity};
/// Slower than this, a bounce becomes a roll and a roll stops.
constexpr int LeastSpeed = fine(4);
constexpr int HighestBounceSpeed = fine(50);
constexpr int DeflectionSteps = 15;
/// A smash that is worth a dive, and a ball that anybody can pick up.
constexpr int FastSpeed = fine(150);
constexpr int SlowSpeed = fine(50);

/// How much of its spin, in percent, the ball still has.
int spinLeftAt(int step)
{
    constexpr int StepsPerEntry = 10;
    constexpr int EarlyPercents[] = {100, 93, 86, 80, 74, 69, 64, 59, 55, 51, 48,
                                     44,  41, 38, 35, 33, 30, 28, 26, 24, 23, 21};
    constexpr int SpentEntry = 41;
    const int entry = ClampInt(step / StepsPerEntry, 0, SpentEntry);
    return entry < std::ssize(EarlyPercents) ? EarlyPercents[entry] : SpentEntry - entry;
}

/// Where a ball comes down through catch height in a vacuum.
Vec2 predictLanding(LongVec3 point, LongVec3 velocity)
{
    while (velocity.z > 0 || point.z > fine(Projectile::CatchHeight)) {
        velocity.z -= Gravity;
        point += velocity;
    }
    return coarse(point);
}

/// A ball that comes off a fielder's glove or foot goes the way that he faces, give or take the spread.
struct KnockedAway {
    int spreadDegrees;
    int leastSpeed;
    int mostSpeed;
};
constexpr KnockedAway Bobble{5, 10, 20};
constexpr KnockedAway Boot{30, 15, 40};

/// A glancing touch leaves the ball at least this much of its speed along the ground, and of its rise, in percent.
constexpr int GlanceLeavesLeastSpeed = 40;
constexpr int GlanceLeavesLeastRise = 60;

/// What is left of a velocity after a fielder has got a piece of the ball.
LongVec3 deflected(LongVec3 velocity, Deflection kind, BinAngle ballHeading, BinAngle fielderHeading, Random& random)
{
    const auto knockedAway = [&](const KnockedAway& how) {
        const int spread = angleFromDegrees(how.spreadDegrees);
        const int heading = fielderHeading + random.range(-spread, spread);
        return LongVec3(LongVec2::polar(fine(random.range(how.leastSpeed, how.mostSpeed)), heading), velocity.z);
    };
    switch (kind) {
    case Deflection::Untouched: return velocity;
    case Deflection::Glancing: {
        const int heading = ballHeading + random.below(QuarterTurn) - QuarterTurn / 2;
        const int speed = PercentOf(velocity.xy().approxLength(), random.range(GlanceLeavesLeastSpeed, 100));
        return {LongVec2::polar(speed, heading), PercentOf(velocity.z, random.range(GlanceLeavesLeastRise, 100))};
    }
    case Deflection::Dropped: return {0, 0, velocity.z};
    case Deflection::Bobbled: return knockedAway(Bobble);
    case Deflection::Booted: return knockedAway(Boot);
    }

    return velocity;
}

} // namespace

/// The moving ball, while its path is being worked out.
class Projectile::Motion {
public:
    Motion(LongVec3 start, LongVec3 startVelocity, Vec3 spin, const FlightConditions& conditions)
        : point(start), velocity(startVelocity), acceleration_(GravityAlone + conditions.windAcceleration), spin_(spin),
          conditions_(conditions)
    {
    }

    bool isAtRest() const { return velocity == LongVec3{} && point.z == 0; }

    void accelerate(int step)
    {
        if (point.z == 0 && velocity.z == 0) {
            applyRollFriction();
            return;
        }
        velocity += acceleration_;
        applySpin(step);
        applyDrag();
    }

    /// For a step from `previous` that has ended below the ground. True if the ball rolls from here on.
    bool bounce(LongVec3 previous)
    {
        const int drop = previous.z - point.z;
        point.x -= MulDivSat(previous.x - point.x, point.z, drop);
        point.y -= MulDivSat(previous.y - point.y, point.z, drop);
        point.z = 0;

        const bool onDirt = conditions_.ground->isDirt(coarse(point));
        const Bounce kept = onDirt ? conditions_.bounceOnDirt : conditions_.bounceOffDirt;
        velocity = {PercentOf(velocity.x, kept.horizontal), PercentOf(velocity.y, kept.horizontal),
                    ClampInt(PercentOf(-velocity.z, kept.vertical), 0, HighestBounceSpeed)};
        // Down here the ball is out of the wind.
        acceleration_ = GravityAlone;
        spin_ = {};
        if (velocity.z < LeastSpeed)
            velocity.z = 0;
        return velocity.z == 0;
    }

    /// For a step from `previous` that has ended outside the playing area. False if it cleared the wall.
    bool rebound(LongVec3 previous)
    {
        Vec3 position = coarse(point);
        const std::optional<BinAngle> heading = conditions_.ground->wallHit(coarse(previous), position);
        if (!heading)
            return false;
        point = LongVec3(position) << FractionBits;
        velocity.setPolar(PercentOf(velocity.xy().approxLength(), conditions_.wallReboundPercent), *heading);
        spin_ = {};
        return true;
    }

    LongVec3 point;
    LongVec3 velocity;

private:
    /// The Magnus force: backspin carries a fly ball, and sidespin slices it toward the line.
    void applySpin(int step)
    {
        constexpr int SpinForOneGravity = 6000;
        constexpr int FullEffectSpeed = 6900;
        if (spin_ == Vec3{})
            return;
        const LongVec3 s = LongVec3(spin_) * Gravity / SpinForOneGravity * spinLeftAt(step) / 100;
        const LongVec3& v = velocity;
        const LongVec3 cross{v.z * s.y - v.y * s.z, v.x * s.z - v.z * s.x, v.y * s.x - v.x * s.y};
        velocity += cross / MaxInt(v.length(), FullEffectSpeed);
    }

    void applyDrag() { velocity -= velocity / conditions_.airFactor * conditions_.airResistancePercent / 100; }

    void applyRollFriction()
    {
        // However slowly it rolls, the ball loses something.
        const auto slowed = [this](int speed) {
            const int change = MulDivSat(-speed, ClampInt(conditions_.rollFriction, 0, 1000), 1000);
            return speed + (change != 0 ? change : (speed < 0) - (speed > 0));
        };
        velocity = {slowed(velocity.x), slowed(velocity.y), 0};
        if (velocity.length() < LeastSpeed)
            velocity = {};
    }

    LongVec3 acceleration_;
    Vec3 spin_;
    const FlightConditions& conditions_;
};

int Projectile::launch(const FlightConditions& conditions)
{
    speed_ = wrap16(fine(speed_));
    computePath(conditions);
    return setVelocity();
}

void Projectile::throwTo(Vec2 target, const FlightConditions& conditions)
{
    speed_ = wrap16(fine(speed_));
    spin_ = {};
    catchPoint_ = target;
    angles_ = {0, 0, position_.headingTo(target)};

    // Of the two angles that reach the target, the lower. Beyond his range a fielder throws as far as he can.
    const int speedSquared = speed_ * speed_;
    int distance = fine(position_.xy().distanceTo(target));
    if (Gravity * distance < speedSquared) {
        angles_.pitch = wrap16(AsinAngle(MulDivSat(Gravity * distance, Fix14One, speedSquared)) / 2);
    } else {
        distance = speedSquared / Gravity;
        catchPoint_ = position_.xy() + Vec2::polar(distance >> FractionBits, angles_.heading);
        angles_.pitch = QuarterTurn / 2;
    }

    const int horizontalSpeed = setVelocity();
    apex_ = wrap16(PercentOf(apex_, conditions.throwHeightPercent));
    steps_ = wrap16(ClampInt(distance / MaxInt(horizontalSpeed, 1), 1, MaxPathPoints - 1));
    flags_.set(ThrowArc | Aimed);
    computePath(conditions);
}

void Projectile::toss(BinAngle heading, const FlightConditions& conditions)
{
    angles_ = {0, 0, heading};
    launch(conditions);
    catchPoint_ = predictedPoint_ = position_;
    steps_ = 1;
}

void Projectile::deflect(Deflection kind, BinAngle heading, const FlightConditions& conditions, Random& random)
{
    const LongVec3 velocity = deflected(displacement(), kind, angles_.heading, heading, random);
    angles_ = {Atan2Angle(velocity.xy().length(), velocity.z), 0, Atan2Angle(velocity.y, -velocity.x)};
    speed_ = wrap16(velocity.length());
    deflectingSteps_ = DeflectionSteps;
    flags_.clear(ThrowArc);
    computePath(conditions);
    groundStep_ = 0;
}

/// Splits the speed along the angles, for the estimates that go with a launch. Gives the horizontal part.
int Projectile::setVelocity()
{
    flags_.clear(ThrowArc);
    const int horizontal = MulFix14(speed_, CosFix(angles_.pitch));
    const int vertical = MulFix14(speed_, SinFix(angles_.pitch));
    if (horizontal < 0)
        angles_.heading = wrap16(angles_.heading + HalfTurn);

    apex_ = vertical > 0 ? wrap16(vertical * vertical / fine(2 * Gravity)) : position_.z;
    const int impactSpeed = ISqrt(vertical * vertical + 2 * Gravity * fine(position_.z));
    steps_ = wrap16((impactSpeed + vertical) / Gravity);
    return AbsInt(horizontal);
}

void Projectile::computePath(const FlightConditions& conditions)
{
    currentStep_ = lastStep_ = 0;
    catchStep_ = groundStep_ = rollStep_ = wallStep_ = exitStep_ = Never;
    path_[0] = LongVec3(position_) << FractionBits;

    LongVec3 velocity = RotMatrixApply(LongVec3(0, speed_, 0), RotMatrix(angles_));
    predictedPoint_ = predictLanding(path_[0], velocity);
    if (flags_.test(ThrowArc))
        velocity = layThrowArc();

    Motion ball(path_[lastStep_], velocity, spin_, conditions);
    while (!ball.isAtRest() && lastStep_ < MaxPathPoints - 1) {
        ball.accelerate(lastStep_);
        if (ball.velocity.z <= 0 && ball.point.z <= fine(CatchHeight))
            noteFirst(catchStep_);

        const LongVec3 previous = path_[lastStep_++];
        ball.point += ball.velocity;
        if (ball.point.z < 0) {
            noteFirst(groundStep_);
            if (ball.bounce(previous))
                noteFirst(rollStep_);
        }
        if (!conditions.ground->insideWalls(coarse(ball.point))) {
            if (ball.rebound(previous)) {
                noteFirst(groundStep_);
                noteFirst(wallStep_);
            } else {
                noteFirst(exitStep_);
            }
        }
        path_[lastStep_] = ball.point;
    }

    catchPoint_ = pointAt(catchStep_);
    exitPoint_ = exitStep_ == Never ? catchPoint_ : pointAt(exitStep_).xy();
    endPoint_ = pointAt(lastStep_);
    pathChanged_ = true;
}

/// A throw goes straight to its target in half a sine wave, whatever the weather. Gives the velocity on arrival.
LongVec3 Projectile::layThrowArc()
{
    const LongVec3 start = path_[0];
    const LongVec2 way = (LongVec2(catchPoint_) << FractionBits) - start.xy();
    for (int step = 1; step <= steps_; ++step)
        path_[step] = start + LongVec3(way * step / steps_, fine(MulSin(apex_, step * HalfTurn / steps_)));
    catchStep_ = lastStep_ = steps_;
    return path_[lastStep_] - path_[lastStep_ - 1];
}

/// An event happens at the newest point of the path, unless it has happened before.
void Projectile::noteFirst(int& eventStep) const
{
    if (eventStep == Never)
        eventStep = lastStep_;
}

bool Projectile::step()
{
    if (deflectingSteps_ > 0)
        --deflectingSteps_;
    if (!inFlight())
        return false;
    position_ = pointAt(++currentStep_);
    return true;
}

Vec2 Projectile::judgedLandingPoint(int skill) const
{
    if (groundStep_ <= 0)
        return catchPoint_;
    const int doubt = ClampInt((groundStep_ - currentStep_) * 100 / groundStep_ - skill, 0, 100);
    return catchPoint_ + Vec2(PercentOf(predictedPoint_.x - catchPoint_.x, doubt),
                              PercentOf(predictedPoint_.y - catchPoint_.y, doubt));
}

bool Projectile::isFast() const
{
    return displacement().approxLength() > FastSpeed;
}

bool Projectile::isSlowOrDone() const
{
    return !inFlight() || displacement().approxLength() < SlowSpeed;
}

void Projectile::transfer(Transfer& io)
{
    io(flags_).padding(2)(steps_, position_, angles_, catchPoint_, predictedPoint_, exitPoint_);
}

void Projectile::transferPath(Transfer& io)
{
    constexpr int LastPoint = MaxPathPoints - 1;
    io(pathChanged_).within(currentStep_, 0, LastPoint);
    if (!pathChanged_)
        return;
    io.within(lastStep_, 0, LastPoint);
    for (int* event : {&catchStep_, &groundStep_, &rollStep_, &wallStep_, &exitStep_})
        io.within(*event, Never, LastPoint);
    for (int step = 0; step <= lastStep_; ++step)
        io(path_[step]);
}

bool Projectile::saveState(MemBuf& stream) const
{
    return stream.put(*this);
}

bool Projectile::loadState(MemBuf& stream)
{
    return stream.get(*this);
}

bool Projectile::savePath(MemBuf& stream)
{
    Transfer io(stream, Transfer::Direction::Save);
    transferPath(io);
    pathChanged_ = false;
    return io.ok();
}

bool Projectile::loadPath(MemBuf& stream)
{
    Transfer io(stream, Transfer::Direction::Load);
    transferPath(io);
    return io.ok();
}

} // namespace ballpark

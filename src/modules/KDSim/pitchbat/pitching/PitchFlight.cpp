#include "modules/KDSim/pitchbat/pitching/PitchFlight.h"

#include "modules/KDSim/pitchbat/Ball2d.h"
#include "modules/KDSim/pitchbat/batting/BatContact.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/records/InjuryTable.h"

#include <utility>

namespace ballpark {
namespace {

constexpr std::int16_t SpeedOffBatter = launchSpeedOf(10);
constexpr int KneeHeight = 50;

} // namespace

void PitchFlight::start(const PitchPath& path, Hand batter, int speedPercent)
{
    reset();
    path_ = path;
    crossings_ = path.crossings(batter);
    step_ = MaxInt(PercentOf(path.speed(), speedPercent), 1);
    isStarted_ = true;
}

void PitchFlight::reset()
{
    stop();
    crossings_ = {};
    isStarted_ = isToBegin_ = hasEnded_ = false;
}

void PitchFlight::update()
{
    if (std::exchange(isToBegin_, false)) {
        // A little way out of the hand, so that one tick finds it exactly at the target.
        depth_ = PitchPath::ReleaseDepth - (PitchPath::ReleaseDepth - PitchPath::TargetDepth) % step_;
        theBall2d.place(pointAtDepth(*depth_));
        return;
    }
    if (!depth_ || hasEnded_)
        return;

    *depth_ -= step_;
    if (threatensBatter() && *depth_ <= LowerBodyBox.high.y && theOffence.batter().canBeHit()) {
        hitBatter();
        return;
    }
    hasEnded_ = *depth_ - step_ < PitchPath::EndDepth;
    theBall2d.place(pointAtDepth(*depth_));
}

void PitchFlight::hitBatter()
{
    Batter2d& batter = theOffence.batter();
    const Vec3 point = pointAtDepth(depth_.value_or(0));
    InjuryKind kind = InjuryKind::HitOnUpperBody;
    if (crossings_.lowerBody) {
        kind = point.z >= KneeHeight ? InjuryKind::HitOnLowerBody : InjuryKind::HitOnLegs;
        batter.setHitLow();
    } else {
        batter.setHitHigh();
    }

    const BinAngle heading = angleFromDegrees(theShowRandom.range(-10, 9));
    theBall2d.launch({.position = point, .direction = {0, 0, heading}, .speed = SpeedOffBatter, .spin = {}});
    stop();
    CheckInjuryById(kind, theOffence.side(), batter.playerId());
}

/// Rounded down, so that the ball is a tick past the plate on the tick after it crosses, as it was a tick short of it
/// on the tick before: a bat reaches as far on either side.
int PitchFlight::ticksToPlate() const
{
    const int toGo = depth_.value_or(PitchPath::ReleaseDepth + 1) - PitchPath::TargetDepth;
    return toGo >= 0 ? toGo / step_ : -((step_ - 1 - toGo) / step_);
}

PitchInfo PitchFlight::getPitchInfo() const
{
    return {.release = path_.release(),
            .target = path_.target(),
            .speed = path_.speed(),
            .step = step_,
            .breakScale = path_.breakScale(),
            .arcHeight = path_.arcHeight(),
            .isInZone = isInZone()};
}

} // namespace ballpark

#include "modules/KDSim/stadium/park/lens/UserMove.h"

#include "modules/KDSim/stadium/park/lens/CameraView.h"

namespace ballpark {
namespace {

constexpr int TopSpeed = 100;
constexpr int MinDistance = 30;
constexpr int MinHeight = -6000;
constexpr int MaxHeight = 60000;
/// Just short of straight up or down, where a heading would mean nothing.
constexpr int MaxPitch = 16201;

/// Static TV is kept as a place, and moved as a distance and a heading.
void measureStaticTV(LensCamera& camera, LongVec2 target)
{
    camera.distance = camera.position.distanceTo(target);
    camera.heading = camera.position.headingTo(target);
}

void placeStaticTV(LensCamera& camera, LongVec2 target)
{
    camera.position = target + LongVec2::polar(camera.distance, camera.heading + HalfTurn);
}

} // namespace

void UserMove::start(Mode mode, Vec2 delta)
{
    mode_ = mode;
    delta_ = delta;
}

void UserMove::apply(CameraKind kind, LensCamera& camera, LongVec2 targetPoint)
{
    const bool pressed = delta_ != Vec2();
    speed_ = pressed ? MinInt(speed_ + 1, TopSpeed) : 0;

    const bool swings =
        kind == CameraKind::StaticTV && ((mode_ == Mode::Move && pressed) || (mode_ == Mode::Turn && delta_.x != 0));
    if (swings)
        measureStaticTV(camera, targetPoint);
    switch (mode_) {
    case Mode::Move: move(kind, camera); break;
    case Mode::Zoom: zoom(kind, camera); break;
    case Mode::Raise: raise(camera); break;
    case Mode::Turn: turn(kind, camera); break;
    case Mode::None: break;
    }
    if (swings)
        placeStaticTV(camera, targetPoint);
}

void UserMove::move(CameraKind kind, LensCamera& camera) const
{
    const int step = MaxInt(speed_ * 3, 1);
    const int swing = ClampInt(angleFromDegrees(speed_), 1, QuarterTurn / 2);
    if (kind == CameraKind::FreeFloating) {
        // At the edge of the grounds it slides round them.
        camera.position = CameraView::heldInside(camera.position +
                                                 LongVec2(delta_.x * step, -delta_.y * step).rotated(camera.heading));
    } else if (delta_ != Vec2()) {
        camera.distance = ClampInt(camera.distance + delta_.y * step, MinDistance, LensCamera::MaxDistance);
        camera.heading = wrap16(camera.heading + delta_.x * swing);
    }
}

void UserMove::zoom(CameraKind kind, LensCamera& camera) const
{
    if (kind == CameraKind::StaticTV)
        camera.zoom = ClampInt(camera.zoom + delta_.y, LensCamera::MinTVDivisor, LensCamera::MaxTVDivisor);
    else
        camera.zoom = ClampInt(camera.zoom - delta_.y * (speed_ >> 2), LensCamera::MinZoom, LensCamera::MaxZoom);
}

void UserMove::raise(LensCamera& camera) const
{
    camera.height = ClampInt(camera.height - delta_.y * (speed_ >> 1), MinHeight, MaxHeight);
}

void UserMove::turn(CameraKind kind, LensCamera& camera) const
{
    int sideways = delta_.x;
    // A free camera turns its head; the others walk around their target, which turns the picture the other way.
    if (kind == CameraKind::FreeFloating) {
        camera.pitch = wrap16(ClampInt(camera.pitch + (-(delta_.y * speed_) >> 2), -MaxPitch, MaxPitch));
        sideways = -sideways;
    }
    camera.heading = wrap16(camera.heading + speed_ * sideways);
}

} // namespace ballpark

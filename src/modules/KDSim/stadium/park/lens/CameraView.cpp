#include "modules/KDSim/stadium/park/lens/CameraView.h"

namespace ballpark {

void CameraView::orbit(LongVec2 point, BinAngle heading, int distance)
{
    eye.xy() = point + LongVec2::polar(distance, heading + HalfTurn);
    angles = {0, 0, heading};
}

void CameraView::floatFree(const LensCamera& camera)
{
    eye.xy() = camera.position;
    setHeight(camera.height);
    angles = {camera.pitch, camera.roll, camera.heading};
    zoom = wrap16(camera.zoom);
}

void CameraView::standAt(const Aim& aim, const LensCamera& camera)
{
    eye = aim.point;
    setHeight(aim.point.z);
    angles = aim.outlook;
    zoom = wrap16(camera.zoom);
}

void CameraView::travelWith(LongVec3 point, BinAngle heading, const LensCamera& camera)
{
    orbit(point, heading, camera.distance);
    setHeight(camera.height + point.z);
    angles.pitch = pitchToward(eye, point);
    zoom = wrap16(camera.zoom);
}

void CameraView::trail(const Aim& aim, const LensCamera& camera, bool cut)
{
    if (cut)
        orbit(aim.point, aim.heading, camera.distance);
    angles = {0, 0, eye.headingTo(aim.point)};
    int distance = eye.xy().distanceTo(aim.point.xy());
    if (cut || distance > camera.distance) {
        orbit(aim.point, angles.heading, camera.distance);
        distance = camera.distance;
    }
    setHeight(camera.height + aim.point.z);
    angles.pitch = wrap16(distance == 0 ? -QuarterTurn : QuarterTurn - Atan2Angle(aim.point.z - eye.z, distance));
    zoom = wrap16(camera.zoom);
}

void CameraView::televise(LongVec3 point, const LensCamera& camera)
{
    eye.xy() = camera.position;
    setHeight(camera.height);
    lookAt(point);
    // Zooming with the distance keeps the target the same size.
    const int scale = MulDivSat(eye.distanceTo(point), LensCamera::MinTVDivisor, camera.zoom);
    zoom = wrap16(ClampInt(scale, LensCamera::MinZoom, LensCamera::MaxZoom));
}

void CameraView::coverZone(Vec2 centre, LongVec3 point, const LensCamera& camera)
{
    orbit(centre, camera.heading, camera.distance);
    setHeight(camera.height);
    lookAt(point);
    zoom = wrap16(camera.zoom);
}

} // namespace ballpark

/*
 * Places the eye, its angles and its zoom for each way of filming, from a target and the user's
 * camera. Each placement settles the ground position first, then the height, then the final pitch,
 * which depends on both, and the zoom last. Only trail builds on where the eye already stands; the
 * others place it afresh.
 */
#include "modules/KDSim/stadium/park/lens/CameraView.h"

namespace ballpark {

LongVec2 CameraView::heldInside(LongVec2 point, LongVec2 toward, int farthest)
{
    const auto isInside = [&](LongVec2 place) { return place.distanceTo(MiddleOfTheGrounds) <= farthest; };
    if (isInside(point))
        return point;
    // The search below needs one end inside the circle, or it would have no edge to find.
    if (!isInside(toward))
        toward = MiddleOfTheGrounds;
    // Halving the step between a place inside and one outside finds the edge to a unit.
    LongVec2 inside = toward;
    LongVec2 outside = point;
    while (inside.distanceTo(outside) > 1) {
        const LongVec2 halfway = inside + (outside - inside) / 2;
        (isInside(halfway) ? inside : outside) = halfway;
    }
    return inside;
}

int CameraView::ceilingUnderRoof(LongVec2 place)
{
    // The bowl falls with the square of the distance out.
    const std::int64_t out = MinInt(place.distanceTo(MiddleOfTheGrounds), FarthestEyeUnderRoof);
    // In 64 bits, since the squared distance can outgrow an int. Halfway out the ceiling has come
    // down by a quarter of the whole fall.
    const std::int64_t fall = (HighestEyeUnderRoof - HighestEyeAtRoofEdge) * out * out /
                              (std::int64_t{FarthestEyeUnderRoof} * FarthestEyeUnderRoof);
    return HighestEyeUnderRoof - static_cast<int>(fall);
}

bool CameraView::holdInside(LongVec2 point)
{
    const LongVec2 held = heldInside(eye.xy(), point, farthestEye());
    const bool moved = held != eye.xy();
    eye.xy() = held;
    return moved;
}

bool CameraView::orbit(LongVec2 point, BinAngle heading, int distance)
{
    // The eye stands behind the point, so that looking along the heading faces it. If the eye is
    // then held in, it slides along the same line and still faces a point that is itself inside.
    eye.xy() = point + LongVec2::polar(distance, heading + HalfTurn);
    angles = {0, 0, heading};
    return holdInside(point);
}

void CameraView::floatFree(const LensCamera& camera)
{
    eye.xy() = heldInside(camera.position, MiddleOfTheGrounds, farthestEye());
    setHeight(camera.height);
    angles = {camera.pitch, camera.roll, camera.heading};
    zoom = wrap16(camera.zoom);
}

void CameraView::standAt(const Aim& aim, const LensCamera& camera)
{
    eye = aim.point;
    // Under a roof a ball on its way into the seats does not take the eye out through the wall.
    if (isUnderRoof)
        holdInside(MiddleOfTheGrounds);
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

// The eye follows as if on a leash. With a distance of 100, a target 130 away pulls it up to 100,
// while one 80 away only turns it.
void CameraView::trail(const Aim& aim, const LensCamera& camera, bool cut)
{
    // A cut forgets the old place and starts behind the target, along the target's own heading.
    if (cut)
        orbit(aim.point, aim.heading, camera.distance);
    angles = {0, 0, eye.headingTo(aim.point)};
    int distance = eye.xy().distanceTo(aim.point.xy());
    if (cut || distance > camera.distance) {
        const bool heldIn = orbit(aim.point, angles.heading, camera.distance);
        // An eye that was held in stands at some other distance than the one asked for, so it is
        // measured again for the pitch.
        distance = heldIn ? eye.xy().distanceTo(aim.point.xy()) : camera.distance;
    }
    setHeight(camera.height + aim.point.z);
    // Without any distance over the ground there is no slope to work out, so the pitch is set
    // outright.
    angles.pitch = wrap16(distance == 0 ? -QuarterTurn : QuarterTurn - Atan2Angle(aim.point.z - eye.z, distance));
    zoom = wrap16(camera.zoom);
}

void CameraView::televise(LongVec3 point, const LensCamera& camera)
{
    eye.xy() = camera.position;
    holdInside(point.xy());
    setHeight(camera.height);
    lookAt(point);
    // Zooming with the distance keeps the target the same size.
    const int scale = MulDivSat(eye.distanceTo(point), LensCamera::MinTVDivisor, camera.zoom);
    // A distance of 8000 with a divisor of 160 gives 8000 * 16 / 160 = 800. Beyond the limits the
    // target's size does change with the distance.
    zoom = wrap16(ClampInt(scale, LensCamera::MinZoom, LensCamera::MaxZoom));
}

void CameraView::coverZone(Vec2 centre, LongVec3 point, const LensCamera& camera)
{
    // The camera's heading decides only where the eye stands around the zone's centre; the look
    // then goes to the point.
    orbit(centre, camera.heading, camera.distance);
    setHeight(camera.height);
    lookAt(point);
    zoom = wrap16(camera.zoom);
}

} // namespace ballpark

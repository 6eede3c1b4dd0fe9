/*
 * Holds the vector operations that need the trigonometry tables, a division or a wide
 * intermediate. The 16-bit and 32-bit types share the helpers for interpolation but round
 * differently when rotating.
 */
#include "engine/Math/Vec.h"

namespace engine {
namespace {

std::int64_t between(std::int64_t from, std::int64_t to, int t)
{
    // The shift floors, so halfway from 0 to -3 is -2; at 256 steps the result is exactly `to`.
    return from + ((to - from) * ClampInt(t, 0, LerpSteps) >> 8);
}

int heightAlong(int startHeight, int endHeight, int covered, int whole)
{
    const std::int64_t rise = std::int64_t{endHeight} - startHeight;
    // From height 100 to 40, 5 units along a path of 20 gives 100 - 15 = 85. A path with no ground
    // length yields the middle height.
    return wrap32(startHeight + (whole == 0 ? rise >> 1 : rise * covered / whole));
}

} // namespace

Vec2& Vec2::rotate(int angle)
{
    const int cosine = CosFix(angle);
    const int sine = SinFix(angle);
    // Both components are computed from the old x and y before either is assigned.
    return *this = {(x * cosine - y * sine) >> Fix14Bits, (x * sine + y * cosine) >> Fix14Bits};
}

Vec2& Vec2::lerp(Vec2 from, Vec2 to, int t)
{
    return *this = LongVec2().lerp(from, to, t).toVec2();
}

std::int16_t Vec2::interpolateHeight(Vec3 start, Vec3 end) const
{
    return wrap16(heightAlong(start.z, end.z, start.approxDistanceTo(*this), wrap16(start.approxDistanceTo(end))));
}

// Twice the projection minus the vector: (4, 3) about (2, 0) has along = 8 * 256 / 4 = 512,
// doubled = (8, 0), and becomes (4, -3).
Vec2& Vec2::reflect(Vec2 direction)
{
    const std::int64_t size = direction.length();
    if (size == 0)
        return *this;
    // The projection on the direction has 8 fraction bits; dropping only 7 doubles it.
    const std::int64_t along = std::int64_t{dot(direction)} * 256 / (size * size);
    const Vec2 doubled{wrap16(direction.x * along >> 7), wrap16(direction.y * along >> 7)};
    return *this = doubled - *this;
}

Vec2& Vec2::moveToward(Vec2 target, int maxStep)
{
    // Limiting the step to the remaining distance prevents overshooting.
    return *this += polar(ClampInt(distanceTo(target), 0, maxStep), headingTo(target));
}

LongVec2& LongVec2::rotate(int angle)
{
    const int cosine = CosFix(angle);
    const int sine = SinFix(angle);
    return *this = {std::int64_t{MulFix14(x, cosine)} - MulFix14(y, sine),
                    std::int64_t{MulFix14(x, sine)} + MulFix14(y, cosine)};
}

LongVec2& LongVec2::lerp(LongVec2 from, LongVec2 to, int t)
{
    return *this = {between(from.x, to.x, t), between(from.y, to.y, t)};
}

int LongVec2::interpolateHeight(LongVec3 start, LongVec3 end) const
{
    // xy() is needed here because approxDistanceTo of LongVec3 would count the height as well.
    return heightAlong(start.z, end.z, start.xy().approxDistanceTo(*this), start.xy().approxDistanceTo(end));
}

} // namespace engine

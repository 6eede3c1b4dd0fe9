/*
 * Divides the field into nine zones, three across and three deep, and gives each an outline and a
 * centre. Zones count from left to right and then outwards: 0 is the left infield, 4 the middle of
 * the field, 8 the right outfield. Outlines keeps the same order, so it must change together with
 * zoneOf.
 */
#include "modules/KDSim/stadium/park/FieldZones.h"

namespace ballpark {
namespace {

constexpr int ZonesAcross = 3;
constexpr int MidfieldStart = 4800;
constexpr int OutfieldStart = 8220;
constexpr int InfieldCentreHalfWidth = 960;
constexpr int OuterCentreHalfWidth = 1910;

constexpr Vec2 LeftInfield[] = {{-960, 955}, {-4706, 4800}, {-960, 4800}};
constexpr Vec2 CenterInfield[] = {{0, 0}, {-960, 955}, {-960, 4800}, {960, 4800}, {960, 955}};
constexpr Vec2 RightInfield[] = {{960, 955}, {960, 4800}, {4706, 4800}};
constexpr Vec2 LeftMidfield[] = {{-4706, 4800}, {-6364, 6364}, {-6364, 8220}, {-1910, 8220}, {-1910, 4800}};
constexpr Vec2 CenterMidfield[] = {{-1910, 4800}, {-1910, 8220}, {1910, 8220}, {1910, 4800}};
constexpr Vec2 RightMidfield[] = {{1910, 4800}, {1910, 8220}, {6364, 8220}, {6364, 6364}, {4706, 4800}};
constexpr Vec2 LeftOutfield[] = {{-6364, 8220}, {-1910, 12000}, {-1910, 8220}};
constexpr Vec2 CenterOutfield[] = {{-1910, 8220}, {-1910, 12000}, {1910, 12000}, {1910, 8220}};
constexpr Vec2 RightOutfield[] = {{1910, 8220}, {1910, 12000}, {6364, 8220}};

constexpr std::span<const Vec2> Outlines[] = {LeftInfield,  CenterInfield,  RightInfield,
                                              LeftMidfield, CenterMidfield, RightMidfield,
                                              LeftOutfield, CenterOutfield, RightOutfield};

} // namespace

int FieldZones::zoneOf(Vec2 point)
{
    const int depth = point.y < MidfieldStart ? 0 : point.y < OutfieldStart ? 1 : 2;
    // The centre column widens past the infield, so the depth is needed first. (2000, 5000) has
    // depth 1 and lies beyond 1910, which gives zone 1 * 3 + 2 = 5.
    const int halfWidth = depth == 0 ? InfieldCentreHalfWidth : OuterCentreHalfWidth;
    const int across = point.x < -halfWidth ? 0 : point.x <= halfWidth ? 1 : 2;
    return depth * ZonesAcross + across;
}

std::span<const Vec2> FieldZones::zoneOutline(int zone)
{
    // A zone out of range takes the nearest end: -1 gives outline 0, and 9 gives outline 8.
    return Outlines[ClampInt(zone, 0, static_cast<int>(std::size(Outlines)) - 1)];
}

Vec2 FieldZones::zoneCentre(int zone)
{
    const auto outline = zoneOutline(zone);
    LongVec2 sum;
    for (const Vec2 corner : outline)
        sum += corner;
    // This is the mean of the corners, not of the area: LeftInfield gives (-6626 / 3, 10555 / 3),
    // about (-2208, 3518).
    return (sum / static_cast<int>(outline.size())).toVec2();
}

} // namespace ballpark

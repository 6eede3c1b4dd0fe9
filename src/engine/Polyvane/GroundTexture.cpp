#include "engine/Polyvane/GroundTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double TexelsPerUnit = 0.2;

/// A level line across the polygon, along which the texture's first row runs.
struct Baseline {
    int startCorner = 0;
    LongVec3 start;
    LongVec3 direction;
    /// The polygon has no level bottom edge, and the texture hangs from its top like a flag.
    bool hanging = false;
};

int truncated(double value)
{
    return wrap32(static_cast<std::int64_t>(value));
}

Baseline findBaseline(std::span<const LongVec3> corners)
{
    const auto count = static_cast<int>(corners.size());
    const auto next = [&](int corner) { return (corner + 1) % count; };
    const auto previous = [&](int corner) { return (corner + count - 1) % count; };
    const auto edgeAfter = [&](int corner, bool hanging) {
        return Baseline{corner, corners[corner], corners[next(corner)] - corners[corner], hanging};
    };

    const auto lowest = static_cast<int>(std::ranges::min_element(corners, {}, &LongVec3::z) - corners.begin());
    for (const int corner : {lowest, previous(lowest)}) {
        if (corners[corner].z == corners[next(corner)].z)
            return edgeAfter(corner, false);
    }
    const auto highest = static_cast<int>(std::ranges::max_element(corners, {}, &LongVec3::z) - corners.begin());
    for (const int corner : {previous(highest), highest}) {
        if (corners[corner].z == corners[next(corner)].z)
            return edgeAfter(corner, true);
    }

    // The polygon comes to a peak: go from the corner before it to the same height on its other side.
    const LongVec3 start = corners[previous(highest)];
    const LongVec3 otherSide = corners[next(highest)] - corners[highest];
    const double share = static_cast<double>(start.z - corners[highest].z) / otherSide.z;
    const LongVec2 end =
        corners[highest].xy() + LongVec2(truncated(otherSide.x * share), truncated(otherSide.y * share));
    return {previous(highest), start, {end - start.xy(), 0}, true};
}

void turn(std::int32_t& a, std::int32_t& b, double angle)
{
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const int turnedA = truncated(cosine * a) - truncated(sine * b);
    b = truncated(sine * a) + truncated(cosine * b);
    a = turnedA;
}

} // namespace

GroundTextureCoords PvGroundTextureCoords(std::span<const Vec3> vertices, std::span<const std::uint8_t> indexes)
{
    GroundTextureCoords coordinates{};
    if (indexes.empty())
        return coordinates;
    std::array<LongVec3, MaxPolygonVertices> room;
    const std::span<LongVec3> corners = std::span(room).first(indexes.size());
    std::ranges::transform(indexes, corners.begin(), [&](std::uint8_t index) { return LongVec3(vertices[index]); });

    // Bring the baseline onto the x axis, then tip the polygon about it until it lies on the ground.
    const Baseline baseline = findBaseline(corners);
    const double swing = -std::atan2(baseline.direction.y, baseline.direction.x);
    for (LongVec3& corner : corners) {
        corner -= baseline.start;
        turn(corner.x, corner.y, swing);
    }
    const LongVec3 offLine = corners[(baseline.startCorner + corners.size() - 1) % corners.size()];
    const double tilt = -std::atan2(offLine.z, offLine.y);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        turn(corners[i].y, corners[i].z, tilt);
        const int row = truncated(corners[i].y * TexelsPerUnit);
        coordinates[i] = {truncated(corners[i].x * TexelsPerUnit), baseline.hanging ? -row : row};
    }
    return coordinates;
}

} // namespace engine

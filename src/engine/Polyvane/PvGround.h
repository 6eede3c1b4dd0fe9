#pragma once

/// Maps of a stadium's ground: convex regions, each with its own height, and walls along their outer edges.

#include "engine/Math/Vec.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

constexpr std::size_t MaxGroundEdges = 100;

/// An edge ends where the next one of its region starts.
struct PvEdge {
    Vec2 normal; ///< Outward, of any length up to 127.
    Vec2 start;
    std::int16_t startHeight = 0; ///< of the wall's top
    std::int16_t endHeight = 0;
    bool shared = false; ///< with a neighbouring region

    /// How far inside the point is, times the normal's length.
    int inwardDistance(Vec2 point) const { return normal.x * (start.x - point.x) + normal.y * (start.y - point.y); }
    /// A point on the line is inside.
    bool isInside(Vec2 point) const { return inwardDistance(point) >= 0; }
};

struct PvRegion {
    std::vector<PvEdge> edges;
    /// What a point is tested against. Where two regions meet both use the same line, so that no crack opens.
    std::vector<PvEdge> limits;
    std::int16_t baseHeight = 0;
    /// The ground rises inward from `slopeEdge` by this many 4,096ths of the inward distance.
    int slope = 0;
    PvEdge slopeEdge;

    bool contains(Vec2 point) const { return exitEdge(point) < 0; }
    /// The first edge that the point is beyond, or -1.
    int exitEdge(Vec2 point) const;
    std::int16_t heightAt(Vec2 point) const;
    Vec2 endOf(std::size_t edge) const { return edges[(edge + 1) % edges.size()].start; }
};

struct PvGroundMap {
    Vec2 extent; ///< The largest distance from home plate along each axis.
    std::vector<PvRegion> regions;

    /// The first that holds the point, or null.
    const PvRegion* regionAt(LongVec2 point) const;
    /// The ends of the n-th outer edge. False when there are fewer.
    bool boundaryEdge(int n, Vec2& start, Vec2& end) const;
};

/// The maps of a "GID:" file; none unless every count, offset and edge number in it is sound.
std::optional<std::vector<PvGroundMap>> DecodeGroundMaps(std::span<const std::uint8_t> file);

/// The maps of one file, which is read when one of them is first needed. All questions go to the selected map; with a
/// missing or damaged file every point is outside.
class PvGroundLib {
public:
    explicit PvGroundLib(std::string_view fileName = {}) : fileName_(fileName) {}

    void setFile(std::string_view fileName);
    /// The file is read again on next use.
    void reset() { maps_.reset(); }
    bool load();
    bool isLoaded() const { return maps_.has_value(); }
    int count();

    void selectMap(int index) { selected_ = index; }
    const PvGroundMap* currentMap();

    const PvRegion* regionAt(Vec2 point) { return regionAtLong(point); }
    const PvRegion* regionAtLong(LongVec2 point);
    /// 0 outside.
    std::int16_t heightAt(Vec2 point);
    bool boundaryEdge(int n, Vec2& start, Vec2& end);

    /// For a path that leaves the region in which it starts: its last point inside, to an eighth of its length, and the
    /// normal of the edge there. True when it meets the wall, false when it clears it. Any other path is reported.
    bool findWallCrossing(Vec3 start, Vec3 end, Vec3& crossing, Vec2& normal);
    /// The same for a long path that leaves the map, to a 256th of its length.
    bool findWallCrossingLong(LongVec3 start, LongVec3 end, LongVec3& crossing);

private:
    static bool belowWallTop(const PvRegion& region, int edge, Vec3 point);

    std::string fileName_;
    std::optional<std::vector<PvGroundMap>> maps_;
    int selected_ = 0;
};

} // namespace engine

/*
 * Answers where a point lies on a stadium's ground, how high the ground is there, and where a path
 * runs into the edge. The library reads its file when a question first needs a map, then hands the
 * question to the selected map, which tries its regions in order. Path searches step along the
 * line until a point falls outside, then step back once and compare heights with the wall.
 */
#include "engine/Polyvane/PvGround.h"

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/File.h"

#include <algorithm>

namespace engine {

int PvRegion::exitEdge(Vec2 point) const
{
    const auto passed = std::ranges::find_if(limits, [&](const PvEdge& limit) { return !limit.isInside(point); });
    // The index is used on edges as well as limits, so the two lists must keep the same order.
    return passed == limits.end() ? -1 : static_cast<int>(passed - limits.begin());
}

std::int16_t PvRegion::heightAt(Vec2 point) const
{
    constexpr int SlopeBits = 12;
    // With a slope of 2048 and an inward distance of 300 the ground rises 614400 >> 12 = 150. The
    // product is taken in 64 bits so that it cannot overflow.
    return wrap16(baseHeight + (std::int64_t{slope} * slopeEdge.inwardDistance(point) >> SlopeBits));
}

const PvRegion* PvGroundMap::regionAt(LongVec2 point) const
{
    constexpr int Margin = 512;
    const auto within = [](int coordinate, int most) { return coordinate >= -most && coordinate <= most; };
    // Tested on the long coordinates, before toVec2 is applied. With an extent of 4000, x may run
    // from -4512 to 4512.
    if (!within(point.x, extent.x + Margin) || !within(point.y, extent.y + Margin))
        return nullptr;
    const auto found =
        std::ranges::find_if(regions, [&](const auto& region) { return region.contains(point.toVec2()); });
    return found == regions.end() ? nullptr : &*found;
}

bool PvGroundMap::boundaryEdge(int n, Vec2& start, Vec2& end) const
{
    for (const PvRegion& region : regions) {
        for (std::size_t edge = 0; edge < region.edges.size(); ++edge) {
            // The order of the tests matters: n counts down only at outer edges, so shared ones
            // take no number.
            if (!region.edges[edge].shared && n-- == 0) {
                start = region.edges[edge].start;
                end = region.endOf(edge);
                return true;
            }
        }
    }
    return false;
}

void PvGroundLib::setFile(std::string_view fileName)
{
    reset();
    fileName_ = fileName;
}

bool PvGroundLib::load()
{
    if (isLoaded() || fileName_.empty())
        return isLoaded();
    // A file that cannot be read or decoded leaves maps_ empty, so the next question tries again.
    if (const auto file = File::load(fileName_))
        maps_ = DecodeGroundMaps(*file);
    return isLoaded();
}

int PvGroundLib::count()
{
    return load() ? static_cast<int>(maps_->size()) : 0;
}

const PvGroundMap* PvGroundLib::currentMap()
{
    return selected_ >= 0 && selected_ < count() ? &(*maps_)[selected_] : nullptr;
}

const PvRegion* PvGroundLib::regionAtLong(LongVec2 point)
{
    const PvGroundMap* const map = currentMap();
    return map ? map->regionAt(point) : nullptr;
}

std::int16_t PvGroundLib::heightAt(Vec2 point)
{
    const PvRegion* const region = regionAt(point);
    return region ? region->heightAt(point) : std::int16_t{0};
}

bool PvGroundLib::boundaryEdge(int n, Vec2& start, Vec2& end)
{
    const PvGroundMap* const map = currentMap();
    return map && map->boundaryEdge(n, start, end);
}

bool PvGroundLib::findWallCrossing(Vec3 start, Vec3 end, Vec3& crossing, Vec2& normal)
{
    constexpr int Stride = LerpSteps / 8;
    const PvRegion* const region = regionAt(start);
    if (!region)
        return AssertionFailed();

    // The start is known to be inside, so the first sample is one stride along. If the sample at
    // three eighths is the first outside, the crossing is put at two eighths.
    for (int t = Stride; t <= LerpSteps; t += Stride) {
        const int edge = region->exitEdge(Vec2().lerp(start, end, t));
        if (edge < 0)
            continue;
        crossing.lerp(start, end, t - Stride);
        crossing.z = crossing.interpolateHeight(start, end);
        normal = region->edges[edge].normal;
        return belowWallTop(*region, edge, crossing);
    }
    return AssertionFailed();
}

bool PvGroundLib::findWallCrossingLong(LongVec3 start, LongVec3 end, LongVec3& crossing)
{
    const PvRegion* const region = regionAtLong(start);
    if (!region)
        return AssertionFailed();

    // Asks the whole map, not just the first region, so passing into a neighbouring region does
    // not end the search.
    int t = 1;
    while (t <= LerpSteps && regionAtLong(LongVec2().lerp(start, end, t)))
        ++t;
    const int edge = region->exitEdge(LongVec2().lerp(start, end, t).toVec2());
    if (edge < 0)
        return AssertionFailed();
    crossing.lerp(start, end, t - 1);
    crossing.z = crossing.interpolateHeight(start, end);
    return belowWallTop(*region, edge, crossing.toVec3());
}

bool PvGroundLib::belowWallTop(const PvRegion& region, int edge, Vec3 point)
{
    const PvEdge& wall = region.edges[edge];
    // The wall's top slopes evenly between its two end heights. A point exactly level with it
    // still meets the wall.
    return point.interpolateHeight({wall.start, wall.startHeight}, {region.endOf(edge), wall.endHeight}) >= point.z;
}

} // namespace engine

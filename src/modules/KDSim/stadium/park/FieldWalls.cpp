/*
 * Tells whether points are inside the walls or on dirt, and bounces a moving ball off the wall.
 * loadWalls drops what was kept of the previous stadium, then gathers the edges and their bounds.
 * The maps and the grid are filled at first use, so a method has to go through maps() before it
 * touches maps_ directly.
 */
#include "modules/KDSim/stadium/park/FieldWalls.h"

#include "engine/Utility/Reporter.h"
#include "modules/KDSim/stadium/park/StadiumList.h"

namespace ballpark {
namespace {

constexpr int CornersOfACell = 4;
/// Makes the sum of a cell's corners neither 0 nor 4, since a corner of the wall can poke into it between them.
constexpr std::uint8_t NearWallCorner = 8;

/// A ball that has gone less than this past the wall only turns.
constexpr int LeastRebound = 10;
constexpr int MostReflections = 6;

} // namespace

PvGroundLib& FieldWalls::maps()
{
    // While no stadium is open the flag stays false, so a later call tries again. After one
    // attempt the maps are not read again until loadWalls clears the flag.
    if (!mapsSought_ && theStadiumList.isOpen()) {
        const InStadiumArchive inArchive;
        maps_.load();
        mapsSought_ = true;
    }
    return maps_;
}

void FieldWalls::loadWalls(const std::array<Vec2, 2>& foulPoles)
{
    maps_.reset();
    mapsSought_ = false;
    grid_.clear();
    // insideWalls accepts a point with |x| < y that is nearer than this without asking the map.
    nearerPole_ = MinInt(foulPoles[0].y, foulPoles[1].y);

    edges_.clear();
    LongVec2 least;
    LongVec2 most;
    for (Edge edge; maps().boundaryEdge(static_cast<int>(edges_.size()), edge.start, edge.end);) {
        edges_.push_back(edge);
        for (const Vec2 end : {edge.start, edge.end}) {
            least = {MinInt(least.x, end.x), MinInt(least.y, end.y)};
            most = {MaxInt(most.x, end.x), MaxInt(most.y, end.y)};
        }
        if (edges_.size() == MaxWallEdges) {
            AssertionFailed("Too many wall edges.");
            break;
        }
    }
    bounds_ = {least.x, least.y, most.x - least.x, most.y - least.y};
}

bool FieldWalls::boundaryEdge(int n, Vec2& start, Vec2& end) const
{
    if (n < 0 || n >= std::ssize(edges_))
        return false;
    start = edges_[n].start;
    end = edges_[n].end;
    return true;
}

void FieldWalls::buildGrid()
{
    grid_.resize(GridSide * GridSide);
    for (int row = -GridReach; row <= GridReach; ++row) {
        for (int column = -GridReach; column <= GridReach; ++column)
            corner(column, row) = maps().regionAt({column << CellBits, row << CellBits}) != nullptr;
    }

    Vec2 start;
    Vec2 end;
    for (int edge = 0; maps().boundaryEdge(edge, start, end); ++edge) {
        const auto [column, row] = start >> CellBits;
        if (AbsInt(column) < GridReach && AbsInt(row) < GridReach) {
            // A wall edge that starts at (600, 300) is in column 2, row 1, so columns 2 and 3 of
            // rows 1 and 2 are marked. The loop above would overwrite the marks if it came later.
            corner(column, row) = corner(column + 1, row) = NearWallCorner;
            corner(column, row + 1) = corner(column + 1, row + 1) = NearWallCorner;
        }
    }
}

bool FieldWalls::insideGround(LongVec2 point)
{
    const auto [column, row] = point >> CellBits;
    // The grid is built only from a loaded map. One built without it would go on calling every
    // cell outside after the map had come.
    if (AbsInt(column) < GridReach && AbsInt(row) < GridReach && maps().isLoaded()) {
        if (grid_.empty())
            buildGrid();
        const int sum =
            corner(column, row) + corner(column + 1, row) + corner(column, row + 1) + corner(column + 1, row + 1);
        // Four corners outside give 0 and four inside give 4. A mixed cell gives 1 to 3 and a
        // marked one at least 8, and those need the exact test below.
        if (sum == 0 || sum == CornersOfACell)
            return sum != 0;
    }
    return maps().regionAtLong(point) != nullptr;
}

bool FieldWalls::inGroundMap1(Vec2 point)
{
    maps().selectMap(DirtMap);
    const bool onDirt = maps_.regionAt(point) != nullptr;
    // The selection stays in force between calls, so the field's map is put back for the other
    // queries.
    maps_.selectMap(FieldMap);
    return onDirt;
}

bool FieldWalls::wallHit(Vec3& from, Vec3& to, BinAngle& heading)
{
    if (maps().regionAt(to) || !maps_.regionAt(from))
        return false;

    for (int reflections = 0; !maps_.regionAt(to); ++reflections) {
        Vec3 crossing;
        Vec2 outward;
        if (!maps_.findWallCrossing(from, to, crossing, outward))
            return false;
        const Vec2 inward = -outward;
        // Runs from the overshot end back to the wall. If that is too short, the whole step
        // replaces it, for the heading alone, and both ends stay at the crossing.
        Vec2 rebound = crossing.xy() - to.xy();
        const bool onlyTurns = rebound.approxLength() < LeastRebound;
        if (onlyTurns)
            rebound = from.xy() - to.xy();
        heading = rebound.reflect(inward).heading();

        from = to = crossing;
        // A ball that rattles about in a corner is let straight out of it.
        if (!onlyTurns && reflections == MostReflections)
            heading = inward.heading();
        else if (!onlyTurns)
            to.xy() += rebound;
    }
    return true;
}

LongVec2 FieldWalls::wayOut(LongVec2 inside, LongVec2 outside)
{
    LongVec3 crossing;
    // Both ends are at height 0, and the result drops the height again.
    maps().findWallCrossingLong({inside, 0}, {outside, 0}, crossing);
    return crossing;
}

} // namespace ballpark

#pragma once

/// The current stadium's walls and dirt, as the ball and the fielders meet them. The maps are read when they are first
/// needed, so the defence can take its places before the stadium has been loaded.

#include "engine/Polyvane/PvGround.h"
#include "modules/KDSim/stadium/park/FieldZones.h"
#include "modules/KDSim/stadium/park/formats/StadiumFile.h"

namespace ballpark {

/// The smallest rectangle that holds the walls and home plate.
struct WallBounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class FieldWalls : public FieldZones {
public:
    static constexpr std::size_t MaxWallEdges = 32;

    bool insideWalls(Vec2 point) { return (AbsInt(point.x) < point.y && point.y < nearerPole_) || insideGround(point); }
    bool insideGround(LongVec2 point);
    /// The point is on dirt.
    bool inGroundMap1(Vec2 point);

    /// Whether a step from `from` to `to` meets the wall below its top. If so `from` becomes the place where it does,
    /// `to` the place that the ball rebounds to, and `heading` the way that it goes on.
    bool wallHit(Vec3& from, Vec3& to, BinAngle& heading);

    /// False past the last edge.
    bool boundaryEdge(int n, Vec2& start, Vec2& end) const;
    WallBounds bounds() const { return bounds_; }

protected:
    void loadWalls(const std::array<Vec2, 2>& foulPoles);
    /// Where the way from a point of the field to one outside it passes the wall, at whatever height.
    LongVec2 wayOut(LongVec2 inside, LongVec2 outside);

private:
    struct Edge {
        Vec2 start;
        Vec2 end;
    };

    /// Most questions are answered by the corners of a coarse grid, without the map.
    static constexpr int CellBits = 8;
    static constexpr int GridReach = 64;
    static constexpr int GridSide = 2 * GridReach + 1;

    PvGroundLib& maps();
    void buildGrid();
    std::uint8_t& corner(int column, int row) { return grid_[(row + GridReach) * GridSide + column + GridReach]; }

    PvGroundLib maps_{"wall.tbl"};
    bool mapsSought_ = false;
    std::vector<Edge> edges_;
    WallBounds bounds_;
    int nearerPole_ = 0;
    std::vector<std::uint8_t> grid_;
};

} // namespace ballpark

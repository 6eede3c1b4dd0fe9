#pragma once

/// The current stadium: what it looks like from a camera, and where its walls, its dirt and its dugouts are.

#include "modules/KDSim/stadium/figures/Actor.h"
#include "modules/KDSim/stadium/park/FieldZones.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"
#include "modules/KDSim/stadium/park/formats/StadiumFile.h"

namespace ballpark {

struct WallEdge {
    Vec2 start;
    Vec2 end;
};

/// The smallest rectangle that holds the walls and home plate.
struct WallBounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class StadiumModel : public FieldZones {
public:
    void init();
    /// Reads the stadium that theStadiumList has selected.
    void load();

    void drawField();
    /// Pass 0 is what lies behind the players, and pass 1 what stands between them and the camera.
    void drawStadium(int pass);
    /// The foul poles, which are sorted among the players.
    void pushParts(ActorList& actors);
    void outlineZone(int zone);
    void animateCrowd();
    /// The crowd's picture, 256 x 256, and at levels 1 and 2 in ever coarser blocks.
    const std::uint8_t* fillColours(int level) const;

    /// These work before init too: they read the walls when first asked.
    bool insideWalls(Vec2 point);
    bool insideGround(Vec2 point);
    bool insideGround(LongVec3 point);
    /// The point is on dirt.
    bool inGroundMap1(Vec2 point);
    /// Whether a step from `from` to `to` meets the wall below its top. If so `from` becomes the place where it does,
    /// `to` the place that the ball rebounds to, and `heading` the way that it goes on.
    bool wallHit(Vec3& from, Vec3& to, BinAngle& heading);

    /// False past the last edge.
    bool boundaryEdge(int n, Vec2& start, Vec2& end) const;
    WallBounds bounds() const;

    int wallKind() const { return fields_.wallKind; }
    /// Where a side's players leave the field: its dugout.
    Vec2 walkOffPoint(int side) const { return fields_.walkOffPoints[side & 1]; }
    Vec2 onDeckSpot(int side) const { return fields_.onDeckSpots[side & 1]; }
    const StadiumFields& fields() const { return fields_; }

private:
    StadiumFields fields_;
};

} // namespace ballpark

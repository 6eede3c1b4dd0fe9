#pragma once

/// The current stadium: what it looks like from the selected camera, and where its walls and its dugouts are.

#include "engine/Polyvane/PvModel.h"
#include "modules/KDSim/stadium/figures/Actor.h"
#include "modules/KDSim/stadium/park/CrowdTexture.h"
#include "modules/KDSim/stadium/park/FieldWalls.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"

namespace ballpark {

/// A foul pole. It is sorted among the players, since the ball can pass on either side of it.
class StadiumPart : public Actor {
public:
    void draw() override;
    void update() override {}

    int model = 0;
    Vec2 position;
};

class StadiumModel : public FieldWalls {
public:
    void init();
    /// Reads the stadium that theStadiumList has selected.
    void load();

    void drawField();
    /// Pass 0 is what lies behind the players, and pass 1 what stands between them and the camera.
    void drawStadium(int pass);
    void pushParts(ActorList& actors);
    static void outlineZone(int zone);

    void animateCrowd() { crowd_.animate(fields_.crowdStrips); }
    const std::uint8_t* fillColours(int level) const { return crowd_.level(level); }

    int wallKind() const { return fields_.wallKind; }
    /// Where a side's players leave the field: its dugout.
    Vec2 walkOffPoint(int side) const { return fields_.walkOffPoints[side & 1]; }
    Vec2 onDeckSpot(int side) const { return fields_.onDeckSpots[side & 1]; }
    const StadiumFields& fields() const { return fields_; }

private:
    void readInfo();
    std::optional<StandsSector> sectorInFront();

    StadiumFields fields_;
    std::array<StadiumPart, 2> parts_;
    PvModelLib models_{"shape.tbl"};
    CrowdTexture crowd_;
    std::optional<StandsSector> inFront_;
    int standsDrawn_ = 0;
};

} // namespace ballpark

#pragma once

/// Where each kind of camera puts its eye.

#include "modules/KDSim/stadium/park/lens/Aim.h"

namespace ballpark {

struct CameraView {
    static constexpr int LowestEye = 90;
    /// 250 feet. A park can be built only some 1,000 feet out, so from much higher its land would stop short of the
    /// horizon, and the plain ground would show between it and the sky.
    static constexpr int HighestEye = 7500;
    /// The land round a park is painted on a ring 900 feet from the middle of its grounds, to be seen from near the
    /// middle: from beyond it only the plain ground would show, and from much nearer than 500 feet its painting looms
    /// and smears. So however far out a camera is set, its eye stays within 400 feet of the middle.
    static constexpr LongVec2 MiddleOfTheGrounds = {0, 4500};
    static constexpr int FarthestEye = 12000;
    /// A dome rises to 212 feet over the middle of the grounds from the top of the stands behind the last row. From
    /// above it a camera would see its roof and nothing of the game, and from beyond its wall the outside of it: so
    /// under a dome the eye keeps within 240 feet of the middle, and under a bowl that every dome clears, 195 feet up
    /// at the middle and 100 at that edge.
    static constexpr int FarthestEyeUnderRoof = 7200;
    static constexpr int HighestEyeUnderRoof = 5850;
    static constexpr int HighestEyeAtRoofEdge = 3000;

    /// The point, or where the line from it to the other point comes within the farthest an eye may be.
    static LongVec2 heldInside(LongVec2 point, LongVec2 toward = MiddleOfTheGrounds, int farthest = FarthestEye);
    /// How high an eye over that place may be under a dome.
    static int ceilingUnderRoof(LongVec2 place);

    LongVec3 eye;
    Angles3 angles;
    std::int16_t zoom = 0;
    /// The park has a roof over it, which every camera stays under.
    bool isUnderRoof = false;

    void floatFree(const LensCamera& camera);
    void standAt(const Aim& aim, const LensCamera& camera);
    /// Behind the point along the heading, at the camera's distance and its height above the point.
    void travelWith(LongVec3 point, BinAngle heading, const LensCamera& camera);
    /// Stays where it is until the target pulls it along, or until a cut puts it straight behind.
    void trail(const Aim& aim, const LensCamera& camera, bool cut);
    void televise(LongVec3 point, const LensCamera& camera);
    /// Stands off from a zone's centre and pans to the point.
    void coverZone(Vec2 centre, LongVec3 point, const LensCamera& camera);

private:
    /// Whether the eye had to be held in nearer than the distance.
    bool orbit(LongVec2 point, BinAngle heading, int distance);
    /// Comes in along the line of sight, which keeps the point ahead. Whether it had to.
    bool holdInside(LongVec2 point);
    int farthestEye() const { return isUnderRoof ? FarthestEyeUnderRoof : FarthestEye; }
    void setHeight(int height)
    {
        eye.z = ClampInt(height, LowestEye, isUnderRoof ? ceilingUnderRoof(eye.xy()) : HighestEye);
    }
    void lookAt(LongVec3 point) { angles = {pitchToward(eye, point), 0, eye.headingTo(point)}; }
};

} // namespace ballpark

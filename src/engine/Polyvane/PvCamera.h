#pragma once

/// The eye of the 3D view. With all its angles 0 it looks along +y, toward second base, with first base on its right.

#include "engine/Graphics/VmRect.h"

namespace engine {

/// Where something stands, and which way it is turned.
struct PvPose {
    Vec3 position;
    Angles3 orientation;
};

class PvCamera {
public:
    LongVec3 position;
    Angles3 orientation;
    Angles3 secondOrientation; ///< Kept for the camera's owner; the view does not read it.
    std::int16_t scale = 512;  ///< The zoom: a thing at this depth is one pixel to the unit.

    void setViewport(VmRect viewport) { viewport_ = viewport; }
    VmRect viewport() const { return viewport_; }
    Vec2 centre() const { return viewport_.center(); }

    /// A view for debugging, in which things do not shrink with distance.
    void setOrtho(bool on) { orthographic_ = on; }
    bool isOrtho() const { return orthographic_; }

    /// Makes this the view, and its viewport the clip rectangle. It must outlive its selection, and be selected again
    /// after it has been turned or zoomed.
    void select() const;

private:
    VmRect viewport_{0, 0, 1, 1};
    bool orthographic_ = false;
};

/// Where a point of the world is on the screen. False, writing nothing, when it is behind the eye, nearer than 8
/// units, or more than a screen away from the centre; so a point that is found may still lie outside the viewport.
bool PvProjectPoint(Vec3 point, Vec2& onScreen);
bool PvProjectGround(Vec2 point, Vec2& onScreen);

} // namespace engine

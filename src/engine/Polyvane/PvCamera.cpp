/*
 * Copies a camera's settings into the shared state of PvView and projects points of the world with
 * it. A point is taken relative to the eye, turned into the view, and its x and z are scaled by
 * the zoom over its depth, y. The position is read from the selected camera at each call, while
 * the matrix, scale and centre stay as they were when it was selected.
 */
#include "engine/Polyvane/PvCamera.h"

#include "engine/Polyvane/PvView.h"

namespace engine {

int PvView::project(int coordinate, int depth)
{
    // Far beyond any screen, yet leaving room to add the centre and to subtract one point from another.
    constexpr int Farthest = 1 << 28;
    return ClampInt(MulDivSat(coordinate, scale, depth), -Farthest, Farthest);
}

void PvCamera::select() const
{
    PvView::camera = this;
    PvView::viewMatrix = RotMatrixFromAngles(orientation);
    // The transpose of a rotation is its inverse, which turns the world into the view.
    RotMatrixTranspose(PvView::viewMatrix);
    PvView::orthographic = orthographic_;
    PvView::scale = scale;
    PvView::nearDepth = scale >> 1;
    PvView::centre = centre();

    const bool wasClipping = VmGraph::clipOn;
    viewport_.setClip();
    VmGraph::clipOn = wasClipping;
}

bool PvProjectPoint(Vec3 point, Vec2& onScreen)
{
    constexpr int NearestPoint = 8;
    if (!PvView::camera)
        return false;
    const LongVec3 inView = RotMatrixApply(point - PvView::camera->position, PvView::viewMatrix);
    if (inView.y < NearestPoint)
        return false;

    const int depth = PvView::orthographic ? PvView::orthographicDepth : inView.y;
    const int right = PvView::project(inView.x, depth);
    const int up = PvView::project(inView.z, depth);
    if (AbsInt(right) > VmGraph::width || AbsInt(up) > VmGraph::height)
        return false;
    // Screen rows count downward, so height is subtracted.
    onScreen = {PvView::centre.x + right, PvView::centre.y - up};
    return true;
}

bool PvProjectGround(Vec2 point, Vec2& onScreen)
{
    return PvProjectPoint({point, 0}, onScreen);
}

} // namespace engine

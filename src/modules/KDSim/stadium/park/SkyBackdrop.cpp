/*
 * Paints the backdrop in horizontal bands whose rows follow the camera's pitch: sky or roof colour
 * at the top, clouds standing on the horizon, and ground colour below it. load reads the clouds,
 * and draw uses their height to place the band. The drift of the clouds grows by one step in each
 * draw that shows them, so their speed depends on how often the view is drawn.
 */
#include "modules/KDSim/stadium/park/SkyBackdrop.h"

#include "engine/Polyvane/PvView.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/ParkConditions.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"

namespace ballpark {

SkyBackdrop theSkyBackdrop;

namespace {

/// The band is drawn twice as high as its pictures are.
constexpr int Stretch = 2;

/// Held to a few screens away, since it goes to infinity as the camera comes to look straight down or up.
int horizonRow(const PvCamera& camera)
{
    constexpr int FarOff = 4 * VmGraph::MaxSide;
    const int tilt = -camera.orientation.pitch;
    // The scale times the tangent of the tilt. A camera looking 45 degrees down has the horizon
    // about scale rows above the centre.
    const int rise = MulDivSat(camera.scale, SinFix(tilt), AbsInt(CosFix(tilt)));
    return PvView::centre.y - ClampInt(rise, -FarOff, FarOff);
}

void fillBetween(VmRect view, int top, int bottom, int colour)
{
    top = MaxInt(top, view.y);
    bottom = MinInt(bottom, view.y + view.height);
    if (top < bottom) {
        VmGraph::fillColour = colour;
        VmGraph::fillRect(view.x, top, view.width, bottom - top);
    }
}

} // namespace

void SkyBackdrop::load()
{
    ParkConditions& conditions = ParkConditions::current();
    clouds_.load(skyFileName(skyLookOf(conditions.sky()), "dbm"));
    conditions.loadPalettes();
}

void SkyBackdrop::draw(const PvCamera& camera)
{
    const VmRect view = camera.viewport();
    const int roofColour = theStadiumModel.fields().skyColour;
    const bool hasClouds = roofColour == 0 && theDisplayOptions.textureOn(DisplayOptions::SkyTexture);
    const int horizon = horizonRow(camera);
    // Without clouds this equals the horizon, which skips drawClouds and lets the sky colour reach
    // the ground.
    const int top = hasClouds ? horizon - Stretch * clouds_.image(0).height() : horizon;
    if (top < horizon && top < view.y + view.height && horizon > 0)
        drawClouds(camera, top);

    const int zenith = zenithColour(skyLookOf(ParkConditions::current().sky()));
    fillBetween(view, view.y, top, roofColour != 0 ? roofColour : zenith);
    fillBetween(view, horizon, view.y + view.height, PlainGroundColour);
}

void SkyBackdrop::drawClouds(const PvCamera& camera, int top)
{
    const ParkConditions& conditions = ParkConditions::current();
    const int heading = camera.orientation.heading;
    // Only the wind across the line of sight moves the band: at right angles a speed of 10 adds
    // about 40 angle units a draw, and along the view it adds nothing.
    drift_ = wrap16(drift_ + MulSin(conditions.windSpeed() * 4, heading - conditions.windHeading()));

    // Each picture is a quarter of a turn, and the band moves four columns at a time.
    constexpr unsigned Coarseness = 255;
    const unsigned turn = (heading + drift_ + Coarseness / 2) & ~Coarseness;
    // Picture numbers fall as the turn grows. The band slides right, and at each full quarter it
    // jumps back one width and begins with the picture before, so no break shows.
    unsigned picture = ~turn / QuarterTurn;
    const VmRect view = camera.viewport();
    int column = view.x + static_cast<int>(turn % QuarterTurn) * CloudPictureWidth / QuarterTurn - CloudPictureWidth;
    VmGraph::clipOn = true;
    for (; column < view.x + view.width; ++picture) {
        const DBMImage& image = clouds_.image(static_cast<int>(picture % CloudPictureCount));
        // An empty picture would never advance the column, and the loop would not end.
        if (image.width() == 0)
            break;
        image.drawScaled(column, top, image.width(), Stretch * image.height());
        column += image.width();
    }
}

} // namespace ballpark

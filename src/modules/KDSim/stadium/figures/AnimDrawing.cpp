/*
 * Draws one figure as flat pictures put up in the field. Anim::draw picks the body and number
 * pictures by how the figure is turned to the line of sight, and drawImage scales each to field
 * units and gives back the screen box it filled. That box sets where drawLabels stacks its text
 * and what draw returns. Line drawings of the body points are added on request, or stand in when
 * there is no body picture to show.
 */
#include "engine/Graphics/BitmapFont.h"
#include "engine/Polyvane/PvCamera.h"
#include "engine/Utility/Reporter.h"
#include "modules/KDSim/stadium/figures/Anim.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/figures/FigureImages.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/figures/SpriteRemaps.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"

#include <fmt/format.h>

namespace ballpark {

namespace {

/// From more steeply above than this, 50 degrees, a figure is seen as lying on the ground.
constexpr int OverheadElevation = -9102;
constexpr int DebugColour = 16;

// Multiplies before it divides, so that the fraction is lost only once, at the end.
constexpr int inUnits(int pixels)
{
    return pixels * FigureHeight / FigureHeightInPixels;
}

/// Where a figure's images are put in the field.
struct Placing {
    Vec3 position;
    BinAngle turn = 0;
    bool overhead = false;
    bool mirrored = false;
};

// The position is the point that the image's offsets count from. Pixel rows count downwards and
// field height upwards, hence the negated y offsets. Returns the box that drawTextured reports, or
// nothing if it reports none.
std::optional<ShortRect> drawImage(DBMImage& image, const RemapTable* remap, const Placing& placing)
{
    const int first = inUnits(image.xOffset());
    const int last = inUnits(image.xOffset() + image.width());
    // Mirroring reflects both edges about the position, so they also change places: edges at -20
    // and 30 become -30 and 20, and left stays below right.
    const int left = placing.mirrored ? -last : first;
    const int right = placing.mirrored ? -first : last;
    const int top = inUnits(-image.yOffset());
    const int bottom = inUnits(-(image.yOffset() + image.height()));

    // An upright picture spans x and height, a lying one x and y, so that its top points along the
    // ground. The turn is applied about the figure's own position, before that is added.
    const auto corner = [&](int across, int up) {
        Vec3 point = placing.overhead ? Vec3(across, up, 0) : Vec3(across, 0, up);
        point.rotate(placing.turn);
        return point;
    };
    const std::array corners = {corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)};
    // Figures in the same action share the image, so the table must be set again before each draw.
    image.setRemap(remap);
    const auto box =
        image.drawTextured(corners, placing.position, MaxInt(right - left, top - bottom), placing.mirrored);
    if (box && Anim::showBorder()) {
        VmGraph::lineColour = DebugColour;
        VmGraph::outlinePolygon();
    }
    return box;
}

// Draws nothing unless both ends can be projected.
void drawFieldLine(Vec3 from, Vec3 to)
{
    Vec2 start;
    Vec2 end;
    VmGraph::lineColour = DebugColour;
    if (PvProjectPoint(from, start) && PvProjectPoint(to, end))
        VmGraph::drawLine(start.x, start.y, end.x, end.y);
}

void drawCross(Vec3 middle, int size)
{
    for (const Vec3 arm : {Vec3(size / 2, 0, 0), Vec3(0, size / 2, 0)})
        drawFieldLine(middle - arm, middle + arm);
}

} // namespace

// Returns the screen row of the figure's top: that of the drawn body's box, or else of the point
// FigureHeight above its position.
int Anim::draw(const PvCamera& camera) const
{
    const LongVec3 fromCamera = position_ - camera.position;
    const BinAngle bearing = fromCamera.heading();
    // A mirrored picture shows the opposite turn, so the difference changes sign: a heading of
    // 5000 and a bearing of 2000 give 3000, or -3000 when mirrored. imageAt wraps negative angles.
    const int viewAngle = isMirrored() ? bearing - heading() : heading() - bearing;
    // Negative when the camera is higher than a standing figure's head. A camera 2000 above that
    // and 1000 away gives about -63 degrees, which is past the limit of 50.
    const int elevation = wrap16(Atan2Angle(fromCamera.xy().approxLength(), FigureHeight - camera.position.z));

    // The lying view also needs a picture for this very angle and frame; without one the upright
    // set is used. The number must come from the same set as the body, or it would not fit the
    // shirt.
    const bool overhead =
        elevation < OverheadElevation && theFigureImages.overheadBodies.array(id_).imageAt(viewAngle, frame_);
    auto& [bodies, numbers, overheadBodies, overheadNumbers] = theFigureImages;
    DBMImage* const body = (overhead ? overheadBodies : bodies).array(id_).imageAt(viewAngle, frame_);
    DBMImage* const number = (overhead ? overheadNumbers : numbers).array(id_).imageAt(viewAngle, frame_);
    // A lying picture turns with the figure, an upright one with the line of sight, so that it
    // faces the camera.
    const Placing placing = {position_, overhead ? heading() : bearing, overhead, isMirrored()};

    Vec2 crown;
    PvProjectPoint(position_ + Vec3(0, 0, FigureHeight), crown);
    if (showBrush() && body) {
        const RemapTable* const colours = theRemaps.forPlayer(hasVisitorsUniform() ? Visitors : HomeTeam, skinTone_);
        if (!colours)
            AssertionFailed("Invalid skinTone value.");
        if (const auto box = drawImage(*body, colours, placing))
            crown = {(box->left + box->right) / 2, box->top};

        // The number goes on after the body, since it lies on top of it. A null table means that
        // no number is drawn.
        const RemapTable* const digits = isMirrored() ? mirroredNumber_ : straightNumber_;
        if (number && digits && theDisplayOptions.textureOn(DisplayOptions::NumberTexture))
            drawImage(*number, digits, placing);
    }
    if (showPoints() || (showBrush() && !body))
        drawSkeleton();
    if (labelFont_)
        drawLabels(crown.x, crown.y);
    return crown.y;
}

void Anim::drawSkeleton() const
{
    constexpr std::pair<BodyPoint, BodyPoint> Bones[] = {
        {RootPoint, NeckPoint},  {RootPoint, RightKnee},     {RootPoint, LeftKnee},
        {NeckPoint, RightElbow}, {NeckPoint, LeftElbow},     {RightKnee, RightFoot},
        {LeftKnee, LeftFoot},    {RightElbow, ThrowingHand}, {LeftElbow, GloveHand},
    };
    constexpr int CrossSize = 60;
    constexpr int MarkSize = 10;

    // Points are taken relative to the root, because position_ already holds where the root is.
    const auto placeOf = [&](BodyPoint point) { return position_ + inField(path().pointFromRoot(frame_, point)); };
    for (const auto& [from, to] : Bones)
        drawFieldLine(placeOf(from), placeOf(to));
    drawCross(position_, CrossSize);
    drawCross(position_ + Vec3(pendingOffset_, 0), MarkSize);
}

void Anim::drawLabels(int middle, int top) const
{
    // Each line moves top up by the font's height before it is written, so later lines stand above
    // earlier ones: from 100 with a height of 8, the first is at 92 and the second at 84.
    const auto write = [&](const std::string& text) {
        top -= labelFont_->height();
        labelFont_->drawTextInColour(text, middle - labelFont_->textWidth(text) / 2, top, DebugColour);
    };
    // Without the cast a negative angle would print with a minus sign; with it, -1 shows as ffff.
    const auto bits = [](BinAngle angle) { return static_cast<std::uint16_t>(angle); };
    if (showAnimPos()) {
        write(fmt::format("({}, {}, {}) [{:04x}, {:04x}, {:04x}]", position_.x, position_.y, position_.z,
                          bits(orientation_.pitch), bits(orientation_.roll), bits(heading())));
    }
    if (showName() && id_ >= 0 && id_ < AnimCount)
        write(fmt::format("{} {}[{}]/{}", AnimNames[id_], frame_, subFrame_, frameCount()));
}

} // namespace ballpark

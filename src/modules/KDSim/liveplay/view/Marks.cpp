/*
 * Writes centred labels and pose text, and draws rings, discs and tilted pictures into the 3D
 * view. Ring and disc share one circle of points built around the origin, which the centre passed
 * beside it puts in place. Colours and the fill switch go through VmGraph's globals and are not
 * put back here.
 */
#include "modules/KDSim/liveplay/view/Marks.h"

#include "engine/Polyvane/PvPolygon.h"
#include "modules/KDSim/stadium/figures/DBMImage.h"

#include <fmt/core.h>

namespace ballpark {

BitmapFont theLabelFont;

namespace {

std::array<Vec3, MaxFreeVertices> circle(int radius)
{
    std::array<Vec3, MaxFreeVertices> points;
    for (int point = 0; point < MaxFreeVertices; ++point)
        points[point] = {Vec2::polar(radius, -point * FullTurn / MaxFreeVertices), 0};
    return points;
}

} // namespace

void drawCentredText(const BitmapFont& font, std::string_view text, int x, int y)
{
    font.drawTextInColour(text, x - font.textWidth(text) / 2, y, MarkColour);
}

std::string describePose(LongVec3 position, Angles3 angles)
{
    // Through the cast a negative angle prints as four hex digits, -1 as ffff, instead of with a
    // minus sign.
    const auto bits = [](BinAngle angle) { return static_cast<std::uint16_t>(angle); };
    return fmt::format("({}, {}, {}) [{:04x}, {:04x}, {:04x}]", position.x, position.y, position.z, bits(angles.pitch),
                       bits(angles.roll), bits(angles.heading));
}

void drawGroundRing(Vec2 centre, int radius, int colour)
{
    VmGraph::lineColour = colour;
    if (PvPreparePolygon(circle(radius), radius, Vec3(centre, 0)) != 0)
        VmGraph::outlinePolygon();
}

void drawGroundDisc(Vec2 centre, int radius, int colour)
{
    VmGraph::lineColour = VmGraph::fillColour = colour;
    VmGraph::fillOn = true;
    PvDrawPolygon(circle(radius), radius, Vec3(centre, 0));
}

void drawPictureAt(DBMImage& picture, Vec3 centre, int width, int tilt, BinAngle heading)
{
    if (picture.width() == 0)
        return;
    // Keeps the picture's proportions: one of 64 by 32 at width 100 becomes 50 high. The test
    // above keeps a zero width out of the division.
    const int height = width * picture.height() / picture.width();
    const Vec3 right(Vec2(width / 2, 0).rotated(heading), 0);
    // At tilt 0 this is half the height straight up; at LyingFlat it is the same length along the
    // ground, toward the heading.
    const Vec3 up(Vec2(0, -MulSin(height / 2, tilt)).rotated(heading), MulCos(height / 2, tilt));
    const Vec3 corners[] = {up - right, up + right, right - up, -right - up};
    picture.drawTextured(corners, centre, MaxInt(width, height));
}

} // namespace ballpark

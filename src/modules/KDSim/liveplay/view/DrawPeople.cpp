/// How the people of live play are drawn, with their labels and markers.

#include "engine/Polyvane/PvCamera.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/fielding/Fielder.h"
#include "modules/KDSim/liveplay/running/Runner.h"
#include "modules/KDSim/liveplay/view/Marks.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/Game.h"

#include <fmt/core.h>

namespace ballpark {
namespace {

/// Pixels.
constexpr int LabelAboveHead = 6;

} // namespace

void Person::updateDepth(Vec3 place)
{
    // The approximate distance from the camera is enough here, as it serves to put the actors in
    // order.
    setDepth(theLens.position().approxDistanceTo(LongVec3(place)));
}

void Person::pushOnto(ActorList& actors)
{
    // Someone invisible never enters the list, so the drawing code needs no test of its own.
    if (!isVisible())
        return;
    updateDepth(body_.position());
    // The list gets a pointer to him and not a copy, so he must stay alive until it has been
    // drawn.
    actors.push(this);
}

std::optional<Vec2> Person::drawFigure() const
{
    // Drawing yields the row of the figure's top, and projecting his position yields the column.
    // Together they make the point above his head from which labels are hung. The result is empty
    // if the position cannot be projected, although the figure has been drawn by then.
    const int top = body_.draw(theLens.camera());
    Vec2 onScreen;
    return PvProjectPoint(body_.position(), onScreen) ? std::optional(Vec2(onScreen.x, top)) : std::nullopt;
}

Vec2 Player::drawLogicLabel(Vec2 top, std::string_view logic, std::string_view detail, int step)
{
    drawCentredText(theGame.font(), fmt::format("{} {} ({}/3)", logic, detail, step), top.x, top.y - LabelAboveHead);
    // The point for the next label, one line higher. With a font 12 pixels high and a top at 100,
    // this text goes to 94, the point returned is at 86, and the next text goes to 80.
    return {top.x, top.y - theGame.font().height() - 2};
}

void Player::drawLabel(unsigned labels, Vec2 top) const
{
    // Each part brings its own leading space, so any mix of the bits can be joined without further
    // separators.
    std::string text;
    if (labels & DisplayOptions::PositionLabel)
        text += fmt::format(" {}", positionCode());
    if (labels & DisplayOptions::NameLabel)
        text += fmt::format(" {} {}", firstName_, lastName_);
    if (labels & DisplayOptions::NumberLabel)
        text += fmt::format(" {}", uniformNumber_);
    drawCentredText(theLabelFont, text, top.x, top.y - LabelAboveHead);
}

void Fielder::draw()
{
    constexpr int PursuitLineColour = 249;
    std::optional<Vec2> top = drawFigure();
    if (!top)
        return;

    if (showLogic()) {
        top = drawLogicLabel(*top, logicName(), actionName(), static_cast<int>(pursuit_));
        Vec2 from;
        // The line runs from the ground under him to the point of the catch, which may be in the
        // air. It is drawn only if both ends can be projected, since otherwise they hold no usable
        // position.
        Vec2 to;
        if ((action_ == CHASE_BALL || action_ == FIELD_BALL) && PvProjectGround(point(), from) &&
            PvProjectPoint(catchPoint_, to)) {
            VmGraph::lineColour = PursuitLineColour;
            VmGraph::drawLine(from.x, from.y, to.x, to.y);
        }
    }
    // The order matters: a selected infielder gets the labels of the selected group, and whoever
    // fits none of the tests belongs to the battery.
    const unsigned group = isSelected()     ? DisplayOptions::SelectedGroup
                           : isInfielder()  ? DisplayOptions::InfieldersGroup
                           : isOutfielder() ? DisplayOptions::OutfieldersGroup
                                            : DisplayOptions::BatteryGroup;
    drawLabel(theDisplayOptions.playerLabels(group), *top);
}

void Runner::draw()
{
    constexpr Vec2 MarkerFromHead{-16, -9};
    std::optional<Vec2> top = drawFigure();
    if (!top)
        return;

    if (showLogic())
        top = drawLogicLabel(*top, logicName(), baseName(), step_);
    const unsigned group = slot_ == OnDeckSlot ? DisplayOptions::OndeckGroup
                           : isBatter()        ? DisplayOptions::BatterGroup
                                               : DisplayOptions::RunnersGroup;
    drawLabel(theDisplayOptions.playerLabels(group), *top);
    if (has(OutMarker)) {
        const DBMImage& marker = theGame.pictures().array(OutMarkerPictures).image(0);
        // The picture is placed by its upper edge, so its height is taken off to leave its foot 9
        // pixels above the point. If the logic label is shown, that point has already moved up,
        // and the marker goes with it.
        marker.draw(top->x + MarkerFromHead.x, top->y + MarkerFromHead.y - marker.height());
    }
}

void FieldTeam::drawSelectedMarker() const
{
    constexpr int DiscRadius = 100;
    constexpr int DiscColour = 3;
    constexpr int ArrowsWidth = 260;
    const Fielder* selected = selectedFielder();
    if (!selected)
        return;
    // The plain disc stands in for the arrows when they are turned off.
    if (!theDisplayOptions.intelliPoint()) {
        drawGroundDisc(selected->point(), DiscRadius, DiscColour);
        return;
    }

    // One arrow shows the way that he faces, and the other the way to the ball.
    DBMArray& arrows = theGame.pictures().array(SelectedFielderPictures);
    const int width = theDisplayOptions.intelliPointMagnify() ? 2 * ArrowsWidth : ArrowsWidth;
    const Vec3 underfoot(selected->point(), 0);
    drawPictureAt(arrows.image(0), underfoot, width, LyingFlat, selected->heading());
    if (theBall.isLoose())
        drawPictureAt(arrows.image(1), underfoot, width, LyingFlat, selected->headingTo(theBall.playPoint()));
}

} // namespace ballpark

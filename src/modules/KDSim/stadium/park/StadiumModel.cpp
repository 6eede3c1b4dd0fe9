/*
 * Loads the selected stadium and draws it as numbered models from its archive. init connects the
 * polygon library's callbacks to the texture, option and crowd objects and then loads; load alone
 * serves for a later change of stadium. When drawing, drawStadium must run with pass 0 before pass
 * 1, since pass 0 works out which section of the stands blocks the view and pass 1 draws that
 * section. The foul poles go through the actor list instead, so that they can be sorted among the
 * players.
 */
#include "modules/KDSim/stadium/park/StadiumModel.h"

#include "engine/Polyvane/ModelFile.h"
#include "engine/Polyvane/PvView.h"
#include "engine/Utility/Reporter.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/ParkConditions.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/TextureFills.h"

#include <algorithm>
#include <utility>

namespace ballpark {

StadiumModel theStadiumModel;

namespace {

void drawModel(int number, Vec2 position = {}, std::span<const std::uint8_t> controls = {})
{
    // The scope lasts through the draw, so that whatever the library reads for the model comes
    // from the stadium's archive.
    const InStadiumArchive inArchive;
    PvModel model;
    model.setModel(number);
    model.setData(controls);
    model.draw({{position, 0}, {}});
}

} // namespace

void StadiumPart::draw()
{
    drawModel(model, position);
}

void StadiumModel::init()
{
    parts_[0].model = FirstPoleModel;
    parts_[1].model = FirstPoleModel + 1;
    models_.makeCurrent();
    thePvFills = {
        .fillPolygon = [] { theTextureFills.fillPolygon(); },
        .drawTexture = [](int number, bool mirrored) { theTextureFills.animate(number, mirrored); },
        .crowdDetail = [] { return theDisplayOptions.crowdDetail(); },
        .groundImage = [](int level) { return theStadiumModel.fillColours(level); },
    };
    load();
}

void StadiumModel::load()
{
    // Comes first, since the pole positions and the walls are taken from fields_.
    readInfo();
    parts_[0].position = fields_.foulPoles[0];
    parts_[1].position = fields_.foulPoles[1];
    // The model numbers are the same constants for each stadium, so what the library holds from
    // the last one must go.
    models_.reset();
    loadWalls(fields_.foulPoles);
    theTextureFills.load();

    ParkConditions& conditions = ParkConditions::current();
    conditions.loadPalettes();
    if (!conditions.isSimMode())
        crowd_.load(conditions.attendance());
}

void StadiumModel::readInfo()
{
    // Cleared first, so that a missing member leaves defaults and not the previous stadium's data.
    fields_ = {};
    const auto info = loadStadiumMember(StadiumInfoName);
    if (!info) {
        AssertionFailed("Error opening INFO.DAT.");
        return;
    }
    const auto result = fields_.read(*info);
    if (result == StadiumFields::ReadResult::OtherVersion)
        AssertionFailed("Wrong stadium file version.");
    else if (result == StadiumFields::ReadResult::Damaged)
        AssertionFailed("Error in stadium file.");
}

void StadiumModel::drawField()
{
    const bool turf = ParkConditions::current().isTurf();
    if (theDisplayOptions.textureOn(DisplayOptions::FieldTexture))
        drawModel(turf ? TurfMowingModel : GrassMowingModel);
    // The order is that of the layers on the ground: the chalk lines come last so that the dirt
    // does not cover them.
    drawModel(WarningTrackModel);
    drawModel(turf ? TurfDirtModel : GrassDirtModel);
    drawModel(turf ? TurfLinesModel : GrassLinesModel);
}

/// The stands that a camera outside the field looks over, to see the ground at the middle of its picture.
std::optional<StandsSector> StadiumModel::sectorInFront()
{
    constexpr int LeastTilt = angleFromDegrees(1);
    const PvCamera* camera = PvView::camera;
    // The distance worked out below grows without limit as the view becomes level, so a camera
    // tilted down by a degree or less has no section in front of it.
    if (!camera || camera->orientation.pitch >= -LeastTilt || insideGround(camera->position))
        return std::nullopt;

    const int fromPlumb = QuarterTurn + camera->orientation.pitch;
    // Height times the tangent of the angle from straight down. From a height of 1000 and a pitch
    // of 60 degrees down, the angle is 30 degrees and the point lies about 577 ahead.
    const int ahead = MulDivSat(camera->position.z, SinFix(fromPlumb), CosFix(fromPlumb));
    const LongVec2 seen = camera->position.xy() + LongVec2::polar(ahead, camera->orientation.heading);
    if (!insideGround(seen))
        return std::nullopt;
    // Going from the seen point back towards the camera, this is where the line leaves the field,
    // and the stands at that spot are the ones in the way.
    const LongVec2 crossing = wayOut(seen, camera->position);
    return sectorAt(crossing.x, crossing.y);
}

void StadiumModel::drawStadium(int pass)
{
    // Kept for pass 1, so that both passes divide the stands by the same section.
    if (pass == 0)
        inFront_ = sectorInFront();
    std::array<std::uint8_t, StandsControlCount> mask{};
    // With section 3 in front, pass 0 hides 3 and shows the others, and pass 1 does the reverse.
    // With none in front, pass 0 shows every section and pass 1 hides every one.
    for (int sector = 0; sector < StandsSectorCount; ++sector)
        mask[sector] = (sector == inFront_) == (pass == 0) ? HiddenPart : 0;
    // From inside, the outside of the dome faces away and is not drawn; from without, it covers the field.
    mask[DomeOutsideControl] = pass == 0 || !theStadiumList.isIndoor() ? HiddenPart : 0;
    if (std::ranges::all_of(mask, [](std::uint8_t control) { return control == HiddenPart; }))
        return;

    const bool textured = theDisplayOptions.textureOn(DisplayOptions::StadiumTexture);
    // The detail level is added to the model number, so the models of each kind must be numbered
    // consecutively by detail.
    const int stands = (textured ? TexturedStandsModel : PlainStandsModel) + theDisplayOptions.stadiumDetail();
    // The library has room for the crowd of only one model at a time.
    if (const int before = std::exchange(standsDrawn_, stands); before != 0 && before != stands)
        models_.reset();
    drawModel(stands, {}, mask);
}

void StadiumModel::pushParts(ActorList& actors)
{
    const LongVec3 eye = PvView::camera ? PvView::camera->position : LongVec3();
    for (StadiumPart& part : parts_) {
        // Measured to the foot of the pole, at height zero.
        part.setDepth(eye.approxDistanceTo({part.position, 0}));
        actors.push(&part);
    }
}

void StadiumModel::outlineZone(int zone)
{
    constexpr int Radius = 10000;
    constexpr int Yellow = 251;
    // An outline may have at most MaxFreeVertices corners, since the copy below does not check the
    // size.
    std::array<Vec3, MaxFreeVertices> corners;
    const auto outline = zoneOutline(zone);
    std::ranges::transform(outline, corners.begin(), [](Vec2 corner) { return Vec3(corner, 0); });

    VmGraph::lineColour = VmGraph::fillColour = Yellow;
    VmGraph::fillOn = false;
    PvDrawPolygon(std::span(corners).first(outline.size()), Radius);
    // Filling is shared drawing state, and it is left on whatever it was before.
    VmGraph::fillOn = true;
}

} // namespace ballpark

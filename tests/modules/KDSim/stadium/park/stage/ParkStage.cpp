/*
 * Sets up a park without a game, draws it into a page of palette indices and turns that page into
 * an image. The constructor registers the volume, the page and this object with the engine's
 * shared state before it scans for parks. After that, enter() picks a park, and the draw calls
 * overwrite the same page, which picture() reads through the current palette. The sky, the stadium
 * model, the lens and the display options are shared objects, so whatever one call leaves in them
 * is there for the next.
 */
#include "modules/KDSim/stadium/park/stage/ParkStage.h"

#include "engine/Graphics/VmGraph.h"
#include "engine/Graphics/VmPalette.h"
#include "engine/Polyvane/PvModel.h"
#include "engine/Utility/files/VolFile.h"
#include "modules/KDSim/stadium/figures/Backdrop.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/SkyBackdrop.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/stadium/park/formats/StadiumFile.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"

#include <algorithm>

namespace ballpark {

ParkStage::ParkStage(platform::Size size) : size_(size), page_(static_cast<std::size_t>(size.width) * size.height)
{
    mainVolume_.open("sim.dat");
    VolFile::setVolume(&mainVolume_);
    VmGraph::setSurface(page_.data(), size.width, size.height, size.width);
    ParkConditions::use(this);
    theStadiumList.scan({});
    showAll(true, DisplayOptions::MaxDetail);

    // Only the fielder in SlotP is posed; the other fielders, the runners and the batter stay
    // empty until a test fills them.
    play.fielders[SlotP] = SeenPerson{{0, 1815}, wrap16(HalfTurn)};
    theLens = {};
    theLens.watch(&play);
    theLens.camera().setViewport({0, 0, size.width, size.height});
    theLens.init();
}

ParkStage::~ParkStage()
{
    // The lens, the conditions and the graphics surface all hold pointers into this object, so
    // each is cleared before the members are destroyed.
    theLens.watch(nullptr);
    ParkConditions::use(nullptr);
    VmGraph::setSurface(nullptr, 0, 0, 0);
}

void ParkStage::enter(int index)
{
    theStadiumList.select(index);
    // The catalogue's surface counts from 0 and this field from 1: an own surface of 0 becomes 1,
    // which isTurf() reports as turf.
    surface = static_cast<int>(theStadiumList.ownSurface()) + 1;
    theStadiumModel.init();
    theSkyBackdrop.load();
}

void ParkStage::showAll(bool textures, int detail)
{
    using enum DisplayOptions::Texture;
    theDisplayOptions.setTexture(FieldTexture | StadiumTexture | SkyTexture, textures);
    theDisplayOptions.setStadiumDetail(detail);
    theDisplayOptions.setCrowdDetail(detail);
}

void ParkStage::loadPalettes()
{
    constexpr const char* Fields[] = {"fatrf.pal", "fglin.pal", "fgchx.pal", "fgcrc.pal"};
    platform::ColorTable colours{};
    VmPalette::readFile(colours, "game.pal");
    VmPalette::loadRange(colours, skyFileName(skyLookOf(weather), "pal"), 67, 13);
    // The clamp keeps the index within the four names: surface 1 reads fatrf.pal, 4 or more reads
    // fgcrc.pal, and 0 or less falls back to the first.
    VmPalette::loadRange(colours, Fields[ClampInt(surface, 1, 4) - 1], 48, 13);
    // Created only now, so that the archive applies to stadium.pal and not to the three reads
    // above.
    const InStadiumArchive inArchive;
    VmPalette::loadRange(colours, "stadium.pal", 144, 96);
    VmPalette::set(colours);
}

void ParkStage::drawPark()
{
    // Later drawing covers earlier drawing, so the order matters: sky, field, target area, first
    // stadium pass, depth-sorted parts, second stadium pass. With poles off the list stays empty
    // and only the sorted step loses its content.
    ActorList actors;
    theSkyBackdrop.draw(theLens.camera());
    theStadiumModel.drawField();
    theLens.drawTargetArea();
    theStadiumModel.drawStadium(0);
    if (poles)
        theStadiumModel.pushParts(actors);
    actors.sortByDepth();
    actors.drawAll();
    theStadiumModel.drawStadium(1);
}

void ParkStage::drawFrame()
{
    theLens.scheduleCut(1);
    theLens.applyView();
    drawPark();
}

int ParkStage::drawFrameOverBareGround(std::uint8_t bare)
{
    theLens.scheduleCut(1);
    theLens.applyView();
    theSkyBackdrop.draw(theLens.camera());
    // The sky leaves the rows under the horizon in the plain ground's colour.
    int horizon = 0;
    // Walks down the leftmost column until it meets the plain ground's colour. If that colour
    // never appears, the result is the page height.
    while (horizon < size_.height && page_[static_cast<std::size_t>(horizon) * size_.width] != PlainGroundColour)
        ++horizon;
    // Must come before the field and stands are drawn. At this point only the sky and ground are
    // on the page, so no pixel of the park that happens to share the colour is changed.
    std::ranges::replace(page_, PlainGroundColour, bare);
    {
        // The mown grass covers the field up to the walls.
        const InStadiumArchive inArchive;
        PvModel field;
        field.setModel(isTurf() ? TurfMowingModel : GrassMowingModel);
        field.draw({});
    }
    theStadiumModel.drawStadium(0);
    theStadiumModel.drawStadium(1);
    return horizon;
}

void ParkStage::drawFrom(LongVec3 eye, LongVec3 point, int zoom)
{
    // Writes straight into the lens's own camera, because drawPark() takes the sky's view from
    // there. The lens is not asked to apply its view, which would replace this one.
    PvCamera& camera = theLens.camera();
    camera.position = eye;
    camera.orientation = {pitchToward(eye, point), 0, eye.headingTo(point)};
    camera.scale = wrap16(zoom);
    camera.select();
    drawPark();
}

void ParkStage::drawBroadcastView()
{
    theBackdrop.load();
    theBackdrop.restore();
}

Vec2 ParkStage::wallAlong(int heading)
{
    int distance = 1000;
    // Halving search from 1000 outward, which relies on the ground being unbroken along the
    // heading. The start itself is not tested, and the steps add up to 16383, so the result lies
    // between 1000 and 17383. With a wall at 6000, 8192 is refused, 4096 gives 5096, 2048 and 1024
    // are refused, and 512, 256, 128 and 8 bring it to exactly 6000.
    for (int step = 8192; step > 0; step /= 2) {
        if (theStadiumModel.insideGround(Vec2::polar(distance + step, heading)))
            distance += step;
    }
    return Vec2::polar(distance, heading);
}

platform::Image ParkStage::picture() const
{
    platform::Image image(size_);
    for (int y = 0; y < size_.height; ++y) {
        // Each byte is looked up in the palette as it is now, so loading other colours changes the
        // picture of an unchanged page. The alpha byte is forced to opaque.
        for (int x = 0; x < size_.width; ++x)
            image.row(y)[x] = 0xFF000000 | VmPalette::entry(page_[y * size_.width + x]).toHex();
    }
    return image;
}

} // namespace ballpark

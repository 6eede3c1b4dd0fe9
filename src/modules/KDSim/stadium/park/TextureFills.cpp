#include "modules/KDSim/stadium/park/TextureFills.h"

#include "engine/Polyvane/PvPolygon.h"
#include "engine/Polyvane/PvView.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/ParkConditions.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"

namespace ballpark {

TextureFills theTextureFills;

namespace {

/// A model may paint its warning track in this colour, which is much the same without its pattern.
constexpr int WarningTrackColour = 3;
constexpr int DrawsPerFrame = 1000;

/// The colours that stand for a pattern which the options have switched off.
void applyOptions()
{
    const int code = VmGraph::fillColour;
    if (isCrowdCode(code) && theDisplayOptions.crowdDetail() == 0) {
        const CrowdColours& colours = theStadiumModel.fields().crowdColours[code - CrowdCode];
        VmGraph::fillColour = colours.fill;
        VmGraph::lineColour = colours.edge;
    } else if (code == DirtCode && !theDisplayOptions.textureOn(DisplayOptions::FieldTexture)) {
        VmGraph::fillColour = VmGraph::lineColour = PlainDirtColour;
    }
}

/// A pattern does not shrink with distance, so there is one for each size at which the fans are seen.
int crowdCodeBySize(int code)
{
    constexpr int SectionWidth = 6492;
    const int size = PvPolygonDepth == 0 ? INT32_MAX : MulDivSat(SectionWidth, PvView::scale, PvPolygonDepth);
    return size < 300 ? FarthestCrowdCode : size < 600 ? FarCrowdCode : size < 900 ? MiddleCrowdCode : code;
}

} // namespace

void TextureFills::load()
{
    groundFills_.load("grndfill.dbm");
    const InStadiumArchive inArchive;
    parkFills_.load("txfill.dbm");
    textureMap_.load("txmap.dbm");
}

void TextureFills::fillPolygon()
{
    applyOptions();
    if (VmGraph::fillOn && VmGraph::fillColour == WarningTrackColour)
        VmGraph::fillColour = WarningTrackCode;

    const int code = VmGraph::fillColour;
    const int patterns = groundFills_.imageCount() + parkFills_.imageCount();
    if (!VmGraph::fillOn || code < FirstTextureCode || code >= FirstTextureCode + patterns) {
        VmGraph::drawPolygon();
        return;
    }
    VmGraph::preparePolygon();
    patternOf(isCrowdCode(code) ? crowdCodeBySize(code) : code).useAsTexture();
}

DBMImage& TextureFills::patternOf(int code)
{
    const bool turf = ParkConditions::current().isTurf();
    switch (code) {
    case LightGrassCode: return groundFills_.image(turf ? TurfFill : LightGrassFill);
    case DarkGrassCode: return groundFills_.image(turf ? TurfFill : DarkGrassFill);
    case DirtCode: return groundFills_.image(DirtFill);
    case WarningTrackCode: return groundFills_.image(WarningTrackFill);
    case ConcreteCode: return parkFills_.image(ConcreteFill);
    case OutskirtsCode: return parkFills_.image(OutskirtsFill);
    case CrowdCode: return parkFills_.image(CrowdFill);
    case OtherCrowdCode: return parkFills_.image(OtherCrowdFill);
    case MiddleCrowdCode: return parkFills_.image(MiddleCrowdFill);
    case FarCrowdCode: return parkFills_.image(FarCrowdFill);
    case FarthestCrowdCode: return parkFills_.image(FarthestCrowdFill);
    default: return parkFills_.image(MinInt(code - WarningTrackCode + FarthestCrowdFill, parkFills_.imageCount() - 1));
    }
}

void TextureFills::animate(int image, bool mirrored)
{
    textureMap_.image(image == 0 ? nextAnimatedImage() : image).mapOnPolygon(mirrored);
}

/// The first frame is image 0, and the others are at the end of the map.
int TextureFills::nextAnimatedImage()
{
    const int frames = theStadiumModel.fields().animatedFrames;
    if (++draws_ >= DrawsPerFrame) {
        draws_ = 0;
        ++frame_;
    }
    if (frame_ > frames)
        frame_ = 0;
    return frame_ == 0 ? 0 : textureMap_.imageCount() + frame_ - frames - 1;
}

} // namespace ballpark

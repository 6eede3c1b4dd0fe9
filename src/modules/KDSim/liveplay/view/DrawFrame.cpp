/// A frame of live play, from the sky to the banner, and the panels round it.

#include "engine/Polyvane/PvCamera.h"
#include "engine/Utility/input/Mouse.h"
#include "engine/Utility/time/FrameTimer.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/ball/Ball.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/liveplay/umpires/UmpireCalls.h"
#include "modules/KDSim/liveplay/view/Marks.h"
#include "modules/KDSim/liveplay/view/Views.h"
#include "modules/KDSim/pitchbat/panels/Panels.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/figures/Anim.h"
#include "modules/KDSim/stadium/park/SkyBackdrop.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/stadium/park/TopViewMap.h"
#include "modules/KDSim/stadium/park/lens/Aim.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/stadium/sound/CrowdVoices.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/Precipitation.h"
#include "modules/KDSim/state/replay/Vcr.h"
#include "platform/System.h"

#include <fmt/core.h>

namespace ballpark {
namespace {

/// Where the camera's target is, how the camera looks at it, and a dot on it.
void drawCameraReadout()
{
    constexpr int Margin = 10;
    constexpr int DotColour = 254;
    const LongVec3 target = aimAt(theLens.targetObject(), camerasView()).point;
    // Whole feet along the ground, since the height is left out and the division drops the
    // fraction.
    const int feetFromHome = target.xy().length() / UnitsPerFoot;
    theLabelFont.drawText(fmt::format("{} {} feet", describePose(target, theLens.angles()), feetFromHome), Margin,
                          Margin);
    Vec2 onScreen;
    // A target that cannot be projected gets no dot, though its text has been drawn.
    if (PvProjectPoint(target.toVec3(), onScreen))
        VmGraph::putPixel(onScreen.x, onScreen.y, DotColour);
}

} // namespace

void Arcade::drawFrame()
{
    // Only the picture depends on being watched. The sound below goes on without it.
    if (platform::isWatched())
        drawPicture();
    if (!theGameSet.isSimMode()) {
        theHecklers.shout();
        theCrowdCueQueue.tick();
    }
    // The listener takes the camera's pose, so what is heard follows the view. While the tape is
    // on, he is given a frame count of zero.
    theGameSound.setListener(theLens.pose(), theVcr.isOn() ? 0 : FrameTimer::frameCount());
}

void Arcade::drawPicture()
{
    // This must come first, because what follows is drawn and projected through the view that it
    // sets.
    theLens.applyView();
    theSkyBackdrop.draw(theLens.camera());
    theStadiumModel.drawField();
    // The marks on the ground come after the field and before the actors, so that the figures
    // stand on top of them.
    theBall.drawCatchZone();
    theFieldTeam.drawSelectedMarker();
    theLens.drawTargetArea();
    // The stadium is drawn in two passes, this one behind the actors and the other, after drawAll,
    // over them.
    theStadiumModel.drawStadium(0);
    // The pointer is the platform's, and the page is not finished: nothing to show yet.
    theMouse.refresh(false);

    // Parts of the stadium share one list with the ball and the people. Only so can a man be in
    // front of one part and behind another once the list is sorted by depth.
    theStadiumModel.pushParts(actors_);
    theBall.pushDrawables(actors_);
    theFieldTeam.pushDrawables(actors_);
    theRunnerTeam.pushDrawables(actors_);
    theUmpireCalls.pushDrawables(actors_);
    actors_.sortByDepth();
    actors_.drawAll();

    theStadiumModel.drawStadium(1);
    theMouse.refresh(false);
    // Comes after the actors and the stadium, so it falls in front of them, but before the banner
    // and the panels, which stay on top.
    thePrecipitation.update(theLens.angles(), false);
    theUmpireCalls.drawBanner();
    if (Anim::showAnimPos())
        drawCameraReadout();
    drawPanels();
}

void Arcade::drawPanels()
{
    theTopViewMap.draw(TopViewMap::LivePlay);
    theScoreboard.draw();
    theInfoPanel.draw();
    thePitchPanel.draw();
}

} // namespace ballpark

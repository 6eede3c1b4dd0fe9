/// Bpi: its frames.

#include "engine/Graphics/VmPalette.h"
#include "engine/Utility/MonoScreen.h"
#include "engine/Utility/time/FrameTimer.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/pitchbat/panels/Panels.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/figures/Backdrop.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/park/TopViewMap.h"
#include "modules/KDSim/stadium/sound/CrowdVoices.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/Precipitation.h"
#include "platform/System.h"

#include <utility>

namespace ballpark {
namespace {

/// Just in front of the camera.
constexpr Vec3 Listener = {0, -900, 0};

void clearDebugStatus()
{
    constexpr int StatusRow = 5;
    theMonoScreen.fillBox(0, StatusRow, MonoScreen::Columns / 2, 1, ' ');
}

void drawSideWindows()
{
    theTopViewMap.draw(TopViewMap::PitchAndBat);
    theScoreboard.draw();
    theInfoPanel.draw();
    thePitchPanel.draw();
}

} // namespace

void Bpi::requestRedraw()
{
    isRedrawDue_ = true;
    isGameListShown_ = false;
    if (isNormalPlay())
        SpriteAnim::invalidateAll();
}

void Bpi::setShowPitchPath(bool on)
{
    showsPitchPath_ = on;
    requestRedraw();
}

/// A frame on which the figures move is always drawn. The two after it are dropped when they are a whole frame late.
bool Bpi::isOnTime()
{
    const std::uint32_t now = VmGraph::tickCount();
    deadline_ = isAnimFrame() ? now : deadline_ + MsPerTick;
    return static_cast<std::int32_t>(now - deadline_) < MsPerTick;
}

void Bpi::paint()
{
    thePitchTicks.advance();
    clearDebugStatus();
    const bool onTime = isOnTime();

    if (isOn() && onTime && !isUnseen_)
        platform::isWatched() ? drawView() : keepPaceUnseen();
    else if (theGameSet.isSimMode() && !isFindingPlay())
        drawSimulatedGame();
    actors_.clear();

    if (onTime)
        FrameTimer::pace(isUnseen_ ? 0 : MsPerTick);
    theGameSound.setListener({Listener, {}}, FrameTimer::frameCount());
}

/// What goes on with each picture, for a game whose pictures nobody sees.
void Bpi::keepPaceUnseen()
{
    theHecklers.shout();
    theCrowdCueQueue.tick();
    isRedrawDue_ = false;
}

void Bpi::drawView()
{
    thePrecipitation.erase();
    theGame.setViewClip();
    // The play found is shown over the figures that the search left on the page.
    if (isRedrawDue_ && !isPlayFound()) {
        theBackdrop.restore();
        SpriteAnim::invalidateAll();
    }
    actors_.sortByDepth();
    actors_.drawAll();
    theDefence.flight().updateMarker(theDefence.pitcher().aimOffset());
    SpriteAnim::composeAll();
    if (showsPitchPath_)
        theDefence.flight().drawPath(theOffence.batter().side());
    drawSideWindows();

    theHecklers.shout();
    theCrowdCueQueue.tick();
    thePrecipitation.update({}, true);
    fadeIn();
}

/// The day's scores over an empty field. They stay as they are for the whole of a game.
void Bpi::drawSimulatedGame()
{
    drawSideWindows();
    if (!std::exchange(isGameListShown_, true)) {
        theGameSet.drawGameList(theGame.font());
        SpriteAnim::composeAll();
    }
    fadeIn();
}

void Bpi::fadeIn()
{
    if (std::exchange(isRedrawDue_, false))
        VmPalette::fadeFromColour(Black, FadeSpeed);
}

} // namespace ballpark

/// Bpi: the loop, and One Pitch Mode.

#include "modules/KDSim/pitchbat/Bpi.h"

#include "engine/Graphics/VmPalette.h"
#include "engine/Utility/Reporter.h"
#include "modules/KDSim/pitchbat/Ball2d.h"
#include "modules/KDSim/pitchbat/CurrentGame.h"
#include "modules/KDSim/pitchbat/PitchMap.h"
#include "modules/KDSim/pitchbat/TurnAtBat.h"
#include "modules/KDSim/pitchbat/UmpireCrew.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/stadium/figures/Backdrop.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/stadium/sound/CrowdVoices.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/state/replay/Vcr.h"
#include "platform/dialogs/MessageBox.h"

#include <utility>

namespace ballpark {

PitchBatSettings thePitchBatSettings;
Random theShowRandom;
TickCounter thePitchTicks;
Bpi theBpi;

namespace {

/// On the game's clock.
constexpr int SecondsPerPitch = 30;
constexpr int SecondsPerBallInPlay = 45;
constexpr int SecondsPerOtherPlay = 20;

constexpr int FontColour = 12;

bool hasInjuredStarter()
{
    return theRosters[Visitors].hasInjuredStarter() || theRosters[HomeTeam].hasInjuredStarter();
}

} // namespace

void Bpi::setup()
{
    theDefence.setup();
    theOffence.setup();
    theUmpireCrew.setUp();
    showPitchesOnMap();
    theHecklers.init();
    theCrowdCueQueue.reset();

    setDevices(input::AllDevices);
    isRedrawDue_ = true;
    returnToNormalPlay();
    if (theGameSet.isSimMode())
        theGameSound.soundsOff();

    theGame.loadSave();
    theShowRandom.seed(theRandom.state());
    if (theGameSet.isNormalOrArcade() || theGameSet.isSimMode()) {
        theGame.saveState();
        theGame.writeSaveFiles();
    }
    loadResources();
}

void Bpi::loadResources()
{
    strings_.load("bpi.str");
    if (!font_.load("bpi.fon"))
        AssertionFailed("Can't load font.  (i.e. no memory)");
    SpriteAnim::loadScripts();
    if (!theGameSet.isSimMode())
        SpriteAnim::loadImages();

    theBackdrop.load();
    VmGraph::clearPage(Black);
    theBackdrop.restore();
    if (theGameSet.isSimMode())
        theGameSet.drawGameList(theGame.font());
}

void Bpi::switchOn()
{
    GameLoop::switchOn();
    theGame.showWindows(true);
    VmGraph::drawPage = VmGraph::backPage;
    theGame.setViewClip();
    if (!theGameSet.isSimMode())
        theBackdrop.load();

    reviewSearch();
    if (isPlayFound())
        theGameUpdates.dropUnshown();
    else
        theGameUpdates.showNew();
    font_.setColors(FontColour, Black);
    font_.setStyle(TextTransparent);
    theGame.saveState();

    // A batter whose turn was cut short by the third out leads off the next inning.
    if (theSituation.ids.runners[BatterSlot] == 0)
        theScoreboard.resetCount();
    else if (theScoreboard.outs() == OutsPerHalf)
        battingRoster().previousBatter();
    theScoreboard.update();

    startPitch();
    handleRequest();
    if (!isOn())
        return;
    if (isNormalPlay()) {
        theGameSound.resumeForGame();
        if (!theGameSet.isSimMode())
            theBackdrop.restore();
    }
    announce();
    tellOfEndlessTurn();
}

/// In batting practice the turn at bat has no end.
void Bpi::tellOfEndlessTurn()
{
    if (theGameSet.isBattingPractice())
        return;
    if (const std::optional<std::string> notice = theTurnAtBat.takeNotice(battingRoster().batter().lastName()))
        platform::messageBox({}, *notice, "Stadium", platform::BoxIcon::Warning);
}

void Bpi::startPitch()
{
    frameCounter_ = -1;
    isFirstStep_ = isRedrawDue_ = true;
    isEndRequested_ = false;
    theSituation.exitCode = BpiExitCode::None;

    theBall2d.reset();
    theDefence.resetForPitch();
    theOffence.startPitch();
    theUmpireCrew.resetForPitch();
    theCrowdCueQueue.clear();
}

void Bpi::switchOff()
{
    if (!isOn())
        return;
    theDefence.storePositions();
    theOffence.handOff();
    actors_.clear();

    // During a search the figures stay on the page, and live play runs unseen behind them.
    if (!isFindingPlay())
        SpriteAnim::hideAll();
    else if (theSituation.exitCode != BpiExitCode::None)
        theGameSet.enterSimMode();
    GameLoop::switchOff();

    if (isBattedBall(theSituation.exitCode))
        theEventLog.addPitching(theDefence.side(), theDefence.pitcher().playerId(), PitchingCode::StrikeThrown);
}

void Bpi::step()
{
    if (std::exchange(isResetRequested_, false)) {
        theGame.saveState();
        switchOff();
        switchOn();
    }
    frameCounter_ = (frameCounter_ + 1) % TicksPerFrame;
    if (isPitchComplete())
        finishPitch();

    update();
    theDefence.lateUpdate();
    theOffence.lateUpdate();
    theBall2d.update();
    theUmpireCrew.step();
    theGameUpdates.showNew();

    if (theRealism.hasOption(OnePitchMode) && theDefence.allFieldersReady() && theOffence.allReady())
        startSearchOrShow();
    if (theSituation.exitCode == BpiExitCode::None && (theOffence.batter().hasFinished() || theGameSet.isSimMode()))
        applyCountRule();
    if (theDefence.pitchUnderway())
        theCrowdSound.fadeMusic();
    isFirstStep_ = false;
    handleRequest();
}

void Bpi::update()
{
    theDefence.update();
    theOffence.update();
    if (theVcr.replayRequested() && theVcr.hasRecording())
        playReplay();
}

void Bpi::playReplay()
{
    switchOff();
    theVcr.playReplay();
    Game::sendSimReset();
    switchOn();
}

bool Bpi::isPitchComplete()
{
    return theDefence.pitchFinished() && theOffence.isDone() && theUmpireCrew.hasCalled();
}

void Bpi::finishPitch()
{
    if (theRealism.hasOption(OnePitchMode) && hasInjuredStarter())
        giveUpSearch();
    keepPitch();
    announce();
    if (showsPitchPath_)
        requestRedraw();
}

void Bpi::keepPitch()
{
    theScoreboard.addTime(SecondsPerPitch);
    theGame.saveState();
}

void Bpi::keepCalledPitch()
{
    if (!isOn() || !isNormalPlay() || !theUmpireCrew.hasCalled())
        return;
    // Between the call and the pitch's end the count has changed, and the save is still that of before the pitch.
    // Strike three and ball four end the turn at bat at once, as they would have when the batter had finished with
    // the pitch: the phase ends, and the call is left for live play.
    if (theSituation.exitCode == BpiExitCode::None)
        applyCountRule();
    if (isEndRequested_)
        handleRequest();
    else
        keepPitch();
}

void Bpi::requestEnd(BpiExitCode code)
{
    theSituation.exitCode = code;
    requestEnd();
}

void Bpi::applyCountRule()
{
    if (theScoreboard.strikes() >= StrikesForOut) {
        // A third strike that has got away from the catcher is loose still, and the batter may run on it.
        const BpiExitCode code = theSituation.exitCode;
        const bool isLoose = code == BpiExitCode::PassedBall || code == BpiExitCode::WildPitch;
        fieldingRoster().pitchScore(PitchScore::Strikeout);
        requestEnd(isLoose ? code : BpiExitCode::Strikeout);
    } else if (theScoreboard.balls() >= BallsForWalk) {
        if (!theDefence.signalsWalk())
            fieldingRoster().pitchScore(PitchScore::Walk);
        requestEnd(theDefence.signalsWalk() ? BpiExitCode::IntentionalWalk : BpiExitCode::Walk);
    }
}

void Bpi::handleRequest()
{
    if (theScoreboard.isFinal() || theGame.isOver()) {
        theGame.stop();
        switchOff();
    } else if (isEndRequested_) {
        theScoreboard.addTime(theSituation.exitCode == BpiExitCode::Swing ? SecondsPerBallInPlay : SecondsPerOtherPlay);
        // Strike three and ball four come before a steal on the same pitch, and ball four before a loose ball.
        if (theSituation.exitCode != BpiExitCode::HitByPitchLow)
            applyCountRule();
        switchOff();
    }
}

// One Pitch Mode.

void Bpi::startSearchOrShow()
{
    if (isNormalPlay()) {
        mode_ = Mode::FindingPlay;
        isUnseen_ = true;
        theGameSound.pauseForGame(false);
        theGame.statusMessage(StatusMessage::FindingPlay);
        crowdReacts(CrowdEvent::QuietBegins);
    } else if (isPlayFound() && std::exchange(isUnseen_, false)) {
        theGameSound.resumeForGame();
    }
}

/// As the phase comes back from live play. A foul ball is no play, and the search goes on.
void Bpi::reviewSearch()
{
    if (!isNormalPlay())
        theGameSet.leaveSimMode();
    const bool wasFoul =
        theSituation.exitCode != BpiExitCode::Pickoff && fieldingRoster().lastPitchResult() == PitchResult::Foul;

    if (!theRealism.hasOption(OnePitchMode) || isPlayFound())
        returnToNormalPlay();
    else if (isFindingPlay() && !wasFoul)
        showPlayFound();
    else if (isFindingPlay() && hasInjuredStarter())
        giveUpSearch();
}

void Bpi::showPlayFound()
{
    theGame.loadState();
    theEventLog.rollBack();
    mode_ = Mode::PlayFound;
    crowdReacts(CrowdEvent::QuietEnds);
    clearPitchOnPanels();
    theGame.statusMessage(StatusMessage::PlayFound);
}

/// Somebody has been hurt, and his manager must be able to do something about it.
void Bpi::giveUpSearch()
{
    VmPalette::fadeToColour(Black, FadeSpeed);
    VmGraph::clearPage(Black);
    theBackdrop.restore();
    returnToNormalPlay();
    theGameSound.resumeForGame();
    requestRedraw();
}

void Bpi::returnToNormalPlay()
{
    mode_ = Mode::NormalPlay;
    isUnseen_ = theGameSet.isSimMode();
    crowdReacts(CrowdEvent::QuietEnds);
}

} // namespace ballpark

/*
 * Ends and pauses the game, and passes requests on to the windows, the sound, the settings and the
 * pilot controls. Each way out calls stop(), which closes the game's own records, and then
 * QuitGame(), which notes the module that runs next for ExitCode() to report. Where a save is
 * kept, the pending call is settled and the save written before stop(), because
 * keepPlayBeforeLeaving() does nothing once isOver_ is set. The pictures, the font and the archive
 * belong to assets_, and callers get references into it.
 */
#include "modules/KDSim/state/Game.h"

#include "engine/Graphics/VmGraph.h"
#include "engine/Polyvane/PvCamera.h"
#include "engine/Utility/input/KeyQueue.h"
#include "engine/Utility/sound/PositionalSound.h"
#include "libraries/Prefstore/Prefstore.h"
#include "libraries/controlmaps/Pilot.h"
#include "modules/KDSim/flow/ControlMenus.h"
#include "modules/KDSim/flow/GameAssets.h"
#include "modules/KDSim/flow/dialogs/Dialogs.h"
#include "modules/KDSim/flow/windows/ChildWindows.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "modules/KDSim/flow/windows/MessageWindow.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/roster/RosterLogs.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/stadium/sound/CrowdSound.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/state/replay/Highlights.h"
#include "modules/KDSim/state/replay/Vcr.h"
#include "platform/Clock.h"
#include "platform/windows/ModuleRecord.h"

namespace ballpark {

using platform::ModuleId;

Game theGame;

namespace {

constexpr VmRect BroadcastView{0, 0, 640, 400};

// Stays at End unless QuitGame() has named another module.
ModuleId theExitCode = ModuleId::End;

} // namespace

// Does not leave by itself: it shuts down graphics and sound and records the module. A later call
// replaces the earlier choice.
ModuleId QuitGame(ModuleId next)
{
    VmGraph::runCleanups();
    theCrowdSound.stopAll();
    PositionalSound::close();
    return theExitCode = next;
}

ModuleId ExitCode()
{
    return theExitCode;
}

Game::Game() : assets_(std::make_unique<GameAssets>()) {}

// Defaulted here, where GameAssets.h is included, since deleting the assets needs their complete
// type.
Game::~Game() = default;

Volume& Game::volume() const
{
    return assets_->volume;
}

DBMFile& Game::pictures() const
{
    return assets_->pictures;
}

BitmapFont& Game::font() const
{
    return assets_->font;
}

// May be called more than once: isOver_ keeps a second call from writing the reel and the report
// again.
void Game::stop()
{
    // Before the set-up is through, the tapes in the folder may still be another game's.
    if (isStarted_ && !isOver_) {
        theHighlights.writeReel();
        if (PitchResultLogOn())
            writePitchResultReport();
    }
    isOver_ = true;
}

void Game::quitProgram()
{
    isQuitting_ = true;
    keepPlayBeforeLeaving();
    writeSaveFiles();
    stop();
    QuitGame(ModuleId::End);
}

void Game::exitToShell()
{
    // Highlights and batting practice leave nothing to resume. Abandoning also gives up ownership
    // of the files, so a later writeSaveFiles() writes none.
    if (theGameSet.isHighlights() || theGameSet.isBattingPractice())
        abandonSaveFiles();
    else {
        keepPlayBeforeLeaving();
        writeSaveFiles();
    }
    stop();
    QuitGame(ModuleId::LeagueShell);
}

/// A game that is left keeps each call that the umpire has made. After strike three, ball four or a hit batter nothing
/// is left to anybody but the batter's walk, so live play settles the call there and then; a play that has been scored
/// is kept as the next pitch would have kept it.
void Game::keepPlayBeforeLeaving()
{
    // Set ahead of the early return, so that showWindows() does nothing from here on, even if
    // there is no play to keep.
    isLeaving_ = true;
    if (!isStarted_ || isOver_ || !theBpi.isNormalPlay())
        return;
    theBpi.keepCalledPitch();
    const bool isPlayDue = theBpi.isRunning() && !theBpi.isOn() && theSituation.exitCode != BpiExitCode::None;
    // Read before settleCallAtThePlate() runs, so that it tells of a play that was already over
    // and not of the call being settled now.
    const bool wasPlayScored = theArcade.isRunning() && !theArcade.isOn();
    const bool isCallSettled = (isPlayDue || theArcade.isOn()) && theArcade.settleCallAtThePlate();
    if (wasPlayScored || isCallSettled)
        saveState();
}

void Game::nextGame()
{
    stop();
    QuitGame(ModuleId::Game);
}

void Game::toStatistics()
{
    stop();
    QuitGame(ModuleId::Tallyman);
}

bool Game::isBetweenPitches()
{
    return theBpi.isOn() && theBpi.isNormalPlay() && !theDefence.pitchUnderway();
}

void Game::idle() const
{
    if (idleCallback_)
        idleCallback_();
}

bool Game::statusMessage(StatusMessage message)
{
    // Only ExitStadium asks a question; the other messages return false. FindingPlay returns at
    // once so that its text stays, while the rest go on to show the normal status again.
    switch (message) {
    case StatusMessage::ExitStadium: return theMainWindow.askYesNo("Exit Stadium?");
    case StatusMessage::FindingPlay: theMainWindow.setStatusText("Finding play..."); return false;
    case StatusMessage::Paused:
        theMainWindow.setStatusText("Paused");
        waitOutPause();
        break;
    case StatusMessage::PlayFound:
    case StatusMessage::Normal: break;
    }
    theMainWindow.showStatus();
    return false;
}

void Game::waitOutPause()
{
    constexpr int NapMs = 10;
    theGameSound.pauseForGame(true);
    // Only a key that is typed during the pause ends it.
    KeyQueue::clear();
    // The pause also ends if something that idle() runs clears isPaused_. Popping the key takes it
    // out of the queue, so it does not reach the game as a command.
    while (isPaused_ && KeyQueue::pop() == TypedKey{}) {
        idle();
        platform::Clock::sleep(NapMs);
    }
    clearPaused();
    theGameSound.resumeForGame();
}

void Game::showWindows(bool view2D)
{
    if (theBpi.isFindingPlay() || isLeaving_)
        return;
    // A simulated game has no 3D view, so it overrides what the caller asked for.
    view2D = view2D || theGameSet.isSimMode();
    arrangeChildWindows(view2D);
    if (MainWindow::configInt(MainWindow::FullScreenKey, 0) != 0)
        theMainWindow.fillDesktop(!view2D);
}

void Game::showPlaySetup()
{
    runPlaySetup(theModule.desktop);
}

void Game::addUpdateText(std::string_view text)
{
    theMessageWindow.addText(text);
}

void Game::clearUpdates()
{
    theMessageWindow.clear();
}

VmRect Game::viewRect() const
{
    // The camera's viewport counts only while live play or the tape is on; otherwise the whole
    // broadcast area is used.
    const bool is3D = (theArcade.isOn() || theVcr.isOn()) && !theGameSet.isSimMode();
    return is3D ? theLens.camera().viewport() : BroadcastView;
}

void Game::setViewClip() const
{
    viewRect().setClip();
}

void Game::setViewport(const VmRect& viewport)
{
    theLens.camera().setViewport(viewport);
}

int Game::configInt(std::string_view section, std::string_view key, int fallback)
{
    return prefstore::readInteger(section, key, fallback);
}

void Game::setConfigInt(std::string_view section, std::string_view key, int value)
{
    prefstore::writeInteger(section, key, value);
    // Committed after each value, so that a setting does not wait for the end of the program.
    prefstore::commit();
}

bool Game::sendSubstitution(Side side, int playerIn, int playerOut)
{
    pilot::ControlSubPlayer(pilotTeamOf(side), playerIn, playerOut);
    return true;
}

bool Game::sendDefensivePositions(FielderSlot fielder, int x, int y)
{
    pilot::ControlPositionDefense(fielder, x, y);
    return true;
}

void Game::sendSimReset()
{
    pilot::ControlSimReset();
}

bool Game::isRemoteTeam(Side side) const
{
    // The pilot is asked only in remote play.
    return isRemotePlay_ && pilot::ControlWhichTeamIsRemote() == pilotTeamOf(side);
}

} // namespace ballpark

/// The module's entry: it opens the stadium's windows, plays one game and takes everything down again.

#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/DosFile.h"
#include "engine/Utility/files/Folders.h"
#include "engine/Utility/time/FrameTimer.h"
#include "league/Rowbase/Ctree/Ctree.h"
#include "modules/KDSim/flow/ControlMenus.h"
#include "modules/KDSim/flow/dialogs/DebugOptions.h"
#include "modules/KDSim/flow/windows/ChildWindows.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "modules/KDSim/flow/windows/MessageWindow.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/figures/SpriteAnim.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/replay/Vcr.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/windows/ModuleRecord.h"

#include <new>

namespace ballpark {

using platform::Cursor;
using platform::ModuleId;
using platform::RQ_INFO;

namespace {

// Shows the reason and gives back the start dialog as the module to go to next, so a caller can
// return the result directly.
ModuleId refuseToStart(std::string_view reason)
{
    platform::messageBox({}, reason, "Initialization Error", platform::BoxIcon::Warning);
    return ModuleId::StartDialog;
}

// Copies what the other functions here rely on into theGame and theModule. A cursor of None means
// that the module keeps the one it has.
void takeRecord(const RQ_INFO& record)
{
    theGame.setRemotePlay(record.remotePlay != 0);
    theModule.desktop = record.desktopWindow;
    if (record.normalCursor != Cursor::None)
        theModule.normalCursor = record.normalCursor;
    if (record.waitCursor != Cursor::None)
        theModule.waitCursor = record.waitCursor;
}

// Must come after takeRecord, since the prompt's owner is the desktop window taken from the
// record.
void SetupPaths()
{
    const std::string programFolder = platform::files::programFolder();
    DosFile::setLocalRoot(programFolder);
    DosFile::setCdRoot(ReadSourceFolder() + "dirozozo\\");
    DosFile::setPromptOwner(theModule.desktop);
    theModule.helpFile = programFolder + "KD98.HLP";
}

void ReadStartupKeys()
{
    // The default of -1 stands for a key that is not there, and leaves the percentage alone. Other
    // values are brought into range, so 150 becomes 100 and -5 becomes 0.
    if (const int percent = Game::configInt("Debug", "StealAdjust", -1); percent != -1)
        thePitchBatSettings.stealAttemptPercent = ClampInt(percent, 0, 100);
    thePitchBatSettings.zulbert = Game::configInt("Sim", "Zulbert", 0) != 0;
    readControlMenuKeys();

    theModule.debugMenu = Game::configInt("Debug", "DebugMenu", 0) != 0;
    // The stored switches are loaded before the dialogs below are run, so that the boxes show the
    // loaded values.
    if (Game::configInt("Debug", "DebugEnabled", 0) != 0) {
        loadDebugSwitches();
        loadLogSwitches();
    }
    theModule.showDebug = Game::configInt("Debug", "ShowDebug", 0) != 0;
    if (theModule.showDebug) {
        runDebugOptions(theModule.desktop);
        runLogFiles(theModule.desktop);
    }
    theTextWindow.followMonoScreen();
}

/// What the module has put into the libraries that outlive it, for as long as it runs.
class Attachments {
public:
    Attachments()
    {
        setRequestHandlers(true);
        theMessageWindow.create();
        theGameUpdates.setDisplay({.add = Game::addUpdateText, .clear = Game::clearUpdates});
    }
    Attachments(const Attachments&) = delete;
    Attachments& operator=(const Attachments&) = delete;

    // Runs on every way out of runSim once the object exists, an exception that is caught further
    // out included. The value that runSim returns has been worked out by then.
    ~Attachments()
    {
        theMainWindow.destroy();
        // The broadcast's scripts and pictures are not kept while a shell runs.
        SpriteAnim::freeScripts();
        theGameUpdates.setDisplay({});
        setRequestHandlers(false);
        QuitGame(ExitCode());
    }
};

// Highlights are only played back. Otherwise theBpi and theArcade take turns until the game is
// over, and with arcadeOnly theArcade has every turn.
void playOut()
{
    if (theGameSet.isHighlights()) {
        theVcr.playHighlights();
        return;
    }
    while (!theGame.isOver()) {
        if (!theGame.arcadeOnly())
            theBpi.run();
        // Asked again because the game may have ended during theBpi's turn, and then there is
        // nothing left for theArcade to run.
        if (!theGame.isOver())
            theArcade.run();
    }
}

void PlayGame()
{
    theGame.setup();
    platform::setCursor(theModule.normalCursor);
    playOut();

    // The order of the tests matters: end is called only for a game that is no highlights reel and
    // has a final score. A game broken off counts as not recorded.
    const bool isRecorded = !theGameSet.isHighlights() && theScoreboard.isFinal() && theGame.end();
    const bool hasStatistics = theGameSet.isNormalOrArcade() || theGameSet.isSimMode();
    // The first case that holds decides where to go. Quitting comes before everything else, and a
    // further game in the set comes before the statistics, so these are reached only after the
    // last one.
    if (theGame.isQuitting())
        QuitGame(ModuleId::End);
    else if (isRecorded && theGameSet.moreGamesRemain())
        theGame.nextGame();
    else if (isRecorded && hasStatistics)
        theGame.toStatistics();
    else
        theGame.exitToShell();
    platform::setCursor(theModule.waitCursor);
}

ModuleId runSim(const RQ_INFO& record)
{
    // The size is compared before any other field is used, because a record of another size may
    // have its fields in other places.
    if (record.size != RQ_INFO::Size)
        return refuseToStart("Bad RQ_INFO struct.");
    SetShutdownRoutine([](int next) { QuitGame(static_cast<ModuleId>(next)); });
    takeRecord(record);
    platform::setCursor(theModule.waitCursor);
    SetupPaths();
    // Without a game to load, an end that was interrupted earlier is finished first and leads to
    // the Tallyman. Only when there was none is the message shown.
    if (!theGameSet.load(theRealism)) {
        if (Game::finishInterruptedEnd())
            return ModuleId::Tallyman;
        AssertionFailed("There is no game to play. Choose one on a quick-play screen and press Start.");
        return ModuleId::LeagueShell;
    }
    theModule.section = theGameSet.isSimMode() ? "Sim" : "Play";

    if (!theMainWindow.create()) {
        // The wait cursor was set above and would otherwise stay up behind the message box.
        platform::setCursor(theModule.normalCursor);
        return refuseToStart("Unable to create program window.");
    }
    // Locals are destroyed in reverse order, so the database outlives the attachments and is still
    // there while their destructor shuts the game down.
    const league::CTree database;
    const Attachments attachments;
    theMainWindow.window().focus();
    FrameTimer::setIdleCallback(FramePump);
    theGame.setIdleCallback(FramePump);
    // Comes before PlayGame, so that the settings and switches are in force when the game is set
    // up.
    ReadStartupKeys();
    PlayGame();
    return ExitCode();
}

} // namespace

} // namespace ballpark

// C linkage and default visibility keep the plain name RunSim visible outside the library. The
// record is dereferenced at once and must not be null.
extern "C" [[gnu::visibility("default")]] platform::ModuleId RunSim(platform::RQ_INFO* record)
{
    try {
        return ballpark::runSim(*record);
    } catch (const std::bad_alloc&) {
        // Out here the stack is given back, so the box can be shown and the game shut down.
        engine::FatalError(engine::NotEnoughMemory);
    }
}

/// The main window's menus and keys, and what their commands do.

#include "engine/Utility/MonoScreen.h"
#include "modules/KDSim/flow/ControlMenus.h"
#include "modules/KDSim/flow/dialogs/DebugOptions.h"
#include "modules/KDSim/flow/dialogs/Dialogs.h"
#include "modules/KDSim/flow/lineup/LineupDialog.h"
#include "modules/KDSim/flow/windows/ChildWindows.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/liveplay/running/RunnerTeam.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/replay/Vcr.h"
#include "platform/controls/Menu.h"
#include "platform/dialogs/FileBox.h"
#include "platform/dialogs/Help.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/windows/MessageLoop.h"

namespace ballpark {

using namespace platform;

namespace {

constexpr int HelpOnPlaying = 34;

constexpr Accelerator presetKey(Key digit, int preset)
{
    // The commands of the presets have consecutive numbers, so preset 9, on Alt+0, gives 40065 + 9
    // = 40074, which is `LastPresetCommand`.
    return {digit, FirstPresetCommand + preset, {.alt = true}};
}

constexpr Accelerator Accelerators[] = {
    {Key::Pause, PauseCommand},    {Key::F1, HelpCommand},
    {Key::F2, GameOptionsCommand}, {Key::F4, ExitStadiumCommand, {.control = true}},
    {Key::F5, ReplayCommand},      {Key::F6, LensCommand},
    {Key::F7, LineupCommand},      {Key::F10, PopupMenuCommand},
    presetKey(Key::Digit1, 0),     presetKey(Key::Digit2, 1),
    presetKey(Key::Digit3, 2),     presetKey(Key::Digit4, 3),
    presetKey(Key::Digit5, 4),     presetKey(Key::Digit6, 5),
    presetKey(Key::Digit7, 6),     presetKey(Key::Digit8, 7),
    presetKey(Key::Digit9, 8),     presetKey(Key::Digit0, 9),
};

bool canPause()
{
    return !theGameSet.isHighlights() && !theGameSet.isSimMode();
}

bool canChangeOptions()
{
    // While `theBpi` is on, the options have to wait for the gap between pitches, because
    // `changeOptions` may switch it off and on again.
    return theGame.isStarted() && (!theBpi.isOn() || Game::isBetweenPitches());
}

bool canOpenLens()
{
    // A lens that is on already is refused, so the command cannot open a second dialog over the
    // first.
    return theGame.isStarted() && !theGameSet.isSimMode() && !theLens.isOn() && !theBpi.isOn();
}

bool canOpenReplay()
{
    // The recording is asked for only while `theBpi` is on. A replay that has been requested
    // already blocks another.
    return theGame.isStarted() && canPause() && !theVcr.replayRequested() &&
           (!theBpi.isOn() || (Game::isBetweenPitches() && theVcr.hasRecording()));
}

/// Somebody who plays a side has its lineup card in his manager's menu.
bool canOpenLineup()
{
    return theGame.isStarted() && theRealism.inputDevice(Visitors) == NoDevice &&
           theRealism.inputDevice(HomeTeam) == NoDevice && !theGameSet.isBattingPractice() &&
           !theGameSet.isHighlights();
}

Menu popupMenu()
{
    // The menu is built anew each time it pops up, so its ticks and grey entries show the present
    // state. The grey ones follow the same tests that `obey` makes.
    const MenuItem pause{PauseCommand, "&Pause\bPause", true, theGame.isPaused()};
    const MenuItem help{HelpCommand, "&Help\bF1"};
    const MenuItem options{GameOptionsCommand, "&Game Options...\bF2", canChangeOptions()};
    const MenuItem replay{ReplayCommand, "&Replay...\bF5", canOpenReplay()};
    const MenuItem lens{LensCommand, "&LENS...\bF6", canOpenLens()};
    const MenuItem lineup{LineupCommand, "&Lineup...\bF7", canOpenLineup()};
    const MenuItem exit{ExitStadiumCommand, "E&xit Stadium\bCtrl+F4"};

    Menu game{pause, {}, help, options, {}, replay, lens, lineup, {}, exit};
    // With the debugging menu on, the full menu is returned for every kind of game, before the
    // shorter ones below are considered. Entries that do not suit the game are then merely grey.
    if (theModule.debugMenu) {
        const Menu debugging{{},
                             {DebugOptionsCommand, "&Debug Options..."},
                             {LogFilesCommand, "Log &Files..."},
                             {ShowDebugCommand, "Show &At Startup", true, theModule.showDebug},
                             {},
                             {LoadPackageCommand, "Load..."},
                             {SavePackageCommand, "Save..."},
                             {},
                             {MonoScreenCommand, "&Mono Screen", true, theTextWindow.window().exists()},
                             {MonoScreenshotCommand, "Mono &Screenshot"},
                             {ForceInjuryCommand, "Force &Injury..."}};
        for (const MenuItem& item : debugging.items())
            game.add(item);
        return game;
    }
    if (theGameSet.isBattingPractice())
        return {pause, {}, help, options, {}, replay, lens, {}, exit};
    if (theGameSet.isHighlights())
        return {help, options, {}, lens, {}, exit};
    // A simulated game offers no pause, replay or lens, which `canPause` and `canOpenLens` refuse
    // there too.
    return theGameSet.isSimMode() ? Menu{help, options, {}, lineup, {}, exit} : game;
}

void changeOptions()
{
    closeControlMenus();
    // The sound stops while the dialog runs. It is resumed before the result is looked at, so that
    // it comes back even when the dialog was not shown.
    theGameSound.pauseForMenu(true);
    const bool wasShown = runGameOptions(theModule.desktop);
    theGameSound.resumeForMenu();
    if (!wasShown)
        return;

    theArcade.pullFieldersInside();
    if (theArcade.isOn()) {
        // The options may have changed who controls which side, so the running play takes up its
        // devices again.
        theFieldTeam.setDevices();
        theRunnerTeam.resetControl();
    } else if (theBpi.isOn() && !theGameSet.isSimMode()) {
        // The reset is sent while `theBpi` is off, and switching it on afterwards makes it start
        // afresh with the new options.
        theBpi.switchOff();
        Game::sendSimReset();
        theBpi.switchOn();
    }
}

void keepCameraForCancel()
{
    // An instant replay has made the copy already, and needs it again when it ends.
    if (!theVcr.isOn() || theGameSet.isHighlights())
        theLens.backupSettings();
}

void selectPreset(int preset)
{
    // In the advanced dialog the player may be typing a preset's name, or be about to store one.
    if (!theGame.isStarted() || (theLens.isOn() && theLens.isAdvanced()))
        return;
    theLens.selectPreset(preset);
    // The choice is stored at once, without waiting for a dialog to be confirmed.
    theLens.saveConfig();
}

FileBoxSpec packageBox(std::string title)
{
    return {.title = std::move(title), .filterName = "KD98 Saves", .pattern = "*.dbg", .defaultExtension = "dbg"};
}

} // namespace

bool MainWindow::takeAccelerator(const Message& message) const
{
    // The command goes to the main window, even if the key was pressed in one of the small ones.
    return translateAccelerator(window(), Accelerators, message);
}

void MainWindow::obey(const msg::Command& command)
{
    // Storing 0, which is `Visibility::Never`, keeps `arrangeChildWindows` from opening the window
    // again. The close commands differ from one window to the next, so at most one matches, and
    // the switch below then has nothing more to do for it.
    for (BitmapWindow* fellow : bitmapWindows()) {
        if (command.id == fellow->closeCommand()) {
            fellow->destroy();
            setConfigInt(fellow->visibilityKey(), 0);
        }
    }
    // Command 40067, for example, selects preset 40067 - 40065 = 2, the one on Alt+3.
    if (command.id >= FirstPresetCommand && command.id <= LastPresetCommand)
        selectPreset(command.id - FirstPresetCommand);

    switch (command.id) {
    // Where pausing is not allowed the command still lifts a pause, so the game cannot be stuck in
    // one.
    case PauseCommand: canPause() ? theGame.togglePaused() : theGame.clearPaused(); break;
    case GameOptionsCommand:
        // The test is needed here as well as in the menu, because a key brings the command without
        // passing the grey entry.
        if (canChangeOptions())
            changeOptions();
        break;
    case ExitStadiumCommand: window().send(msg::Close{}); break;
    case LensCommand:
        if (canOpenLens()) {
            // The copy has to be made before the dialog opens, since the player can change the
            // camera from then on.
            keepCameraForCancel();
            openLensDialog();
        }
        break;
    case ReplayCommand:
        if (canOpenReplay())
            replayPanel_ = openReplayPanel(theModule.desktop);
        break;
    case HelpCommand:
        closeControlMenus();
        showHelp(window(), theModule.helpFile, HelpOnPlaying);
        break;
    case PopupMenuCommand: popUpMenu(command.at); break;
    case LineupCommand:
        // No team is named here, unlike in `openRequestedDialogs`, which passes the side that
        // asked for its card.
        if (canOpenLineup())
            theLineupDialog.show(std::nullopt, StatKind::Batting);
        break;
    // The remaining commands come here, among them those handled above the switch, which
    // `obeyDebugCommand` ignores.
    default: obeyDebugCommand(command.id);
    }
}

void MainWindow::obeyDebugCommand(int command) const
{
    switch (command) {
    case DebugOptionsCommand:
        runDebugOptions(theModule.desktop);
        // The dialog may have switched the debugging screen on or off, and its window has to
        // follow.
        theTextWindow.followMonoScreen();
        break;
    case LogFilesCommand: runLogFiles(theModule.desktop); break;
    case ForceInjuryCommand: runForcedInjury(theModule.desktop); break;
    case LoadPackageCommand:
        if (const auto path = openFileBox(window(), packageBox("Load game:")))
            messageBox(window(), *path, "Ready to load", BoxIcon::Warning);
        break;
    case SavePackageCommand:
        // No path comes back when the player cancels, and nothing is written then.
        if (const auto path = saveFileBox(window(), packageBox("Save game as..."))) {
            messageBox(window(), *path, "Ready to save", BoxIcon::Warning);
            theGame.writeDebugPackage(*path);
        }
        break;
    case MonoScreenCommand:
        // `create` fails when the window is open, which turns this command into a toggle.
        if (!theTextWindow.create())
            theTextWindow.destroy();
        break;
    case CloseMonoCommand: theTextWindow.destroy(); break;
    case MonoScreenshotCommand: theMonoScreen.dump(); break;
    case ShowDebugCommand:
        // The new value is stored as well, so that it holds for the next start.
        theModule.showDebug = !theModule.showDebug;
        Game::setConfigInt("Debug", "ShowDebug", theModule.showDebug);
        break;
    default: break;
    }
}

void MainWindow::popUpMenu(Point at) const
{
    // The control menus are closed first, so that they do not stay open beside this one.
    closeControlMenus();
    popupMenu().popUp(window(), window().toScreen(at));
}

void MainWindow::openLensDialog()
{
    // `openRequestedDialogs` also comes here to change the mode, so a dialog of the other kind may
    // still be open.
    closeLensDialog();
    isLensDialogAdvanced_ = theLens.isAdvanced();
    // Without the qualifier the name would mean this method and not the free function that opens
    // the dialog.
    lensDialog_ = ballpark::openLensDialog(theModule.desktop);
}

} // namespace ballpark

/// What the windows do once a frame.

#include "engine/Graphics/VmGraph.h"
#include "engine/Graphics/VmPalette.h"
#include "libraries/palette/Tintbox.h"
#include "modules/KDSim/flow/ControlMenus.h"
#include "modules/KDSim/flow/dialogs/Dialogs.h"
#include "modules/KDSim/flow/lineup/LineupDialog.h"
#include "modules/KDSim/flow/windows/ChildWindows.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/replay/Vcr.h"
#include "platform/windows/MessageLoop.h"

#include <utility>

namespace ballpark {

using namespace platform;

namespace {

/// The entries that the game gives to the display. Those round them stay the desktop's.
constexpr int FirstSharedColour = 16;
// Entries 16 to 239, as 16 + 224 = 240.
constexpr int SharedColourCount = 224;

/// A display shows a colour that equals one of its fixed ones through that entry, where no fade could reach it.
Color apartFromFixedColours(Color colour)
{
    // The comparison starts after the game's own entries and runs to the end of the system
    // colours.
    for (const Color fixed :
         std::span(Palette::systemColors()).subspan(tintbox::FirstOwnEntry + tintbox::OwnEntryCount)) {
        // The first channel that is not zero, in the order red, green, blue, goes down by one: (0,
        // 255, 0) becomes (0, 254, 0), a difference too small to notice.
        if (colour == fixed)
            --(colour.red != 0 ? colour.red : colour.green != 0 ? colour.green : colour.blue);
    }
    return colour;
}

} // namespace

void FramePump()
{
    theMainWindow.pump();
}

void MainWindow::pump()
{
    // The palette comes first, so that whatever is repainted in this frame has the new colours.
    // The queue is drained last, so that the repaints asked for above can be answered in the same
    // call.
    if (VmPalette::takeChanged())
        takePalette();
    refreshWindows();
    if (theGame.isStarted() && !theGame.isOver())
        openRequestedDialogs();
    refreshControlMenus();
    pilot::ControlPump();
    drainQueue();
}

void MainWindow::takePalette() const
{
    // This is the table that `GameWindow::paint` hands to the surfaces, so a change here reaches
    // the small windows too at their next paint.
    ColorTable& colours = surfaceColours();
    for (unsigned i = tintbox::FirstOwnEntry; i < tintbox::FirstOwnEntry + tintbox::OwnEntryCount; ++i)
        colours[i] = apartFromFixedColours(VmPalette::output()[i]);
    tintbox::palSetColors(FirstSharedColour, std::span(colours).subspan(FirstSharedColour, SharedColourCount));
    window().invalidate();
}

void MainWindow::refreshWindows()
{
    // Reading the flag also clears it, so one pending picture causes one repaint.
    if (std::exchange(VmGraph::showPending, false))
        window().invalidate();
    // Nothing tells whether the text has changed, so the open window is repainted every frame.
    if (theTextWindow.window())
        theTextWindow.window().invalidate();
    for (BitmapWindow* fellow : bitmapWindows())
        fellow->refresh();

    // The order of the tests matters: the flag is not set until the game has started, and then
    // this block runs once.
    if (theGame.isStarted() && !std::exchange(areWindowsShown_, true)) {
        theGame.showWindows(!theGameSet.isHighlights());
        showStatus();
    }
    if (isStatusShown_ && window())
        refreshStatus();
}

void MainWindow::openRequestedDialogs()
{
    const Window desktop = theModule.desktop;
    if (theDefence.takePositioningRequest())
        positioningDialog_ = openDefensivePositioning(desktop);
    if (theDefence.takeMoundVisitRequest())
        moundDialog_ = openVisitMound(desktop);
    if (theDefence.takeLineupRequest())
        theLineupDialog.show(theScoreboard.fieldingTeam(), StatKind::Pitching);
    if (theOffence.takeLineupRequest())
        theLineupDialog.show(theScoreboard.battingTeam(), StatKind::Batting);

    // The handle is kept when the panel has gone, since closing it is what ends the highlights.
    if (theGameSet.isHighlights() && theVcr.isOn() && !replayPanel_)
        replayPanel_ = openReplayPanel(desktop);
    // The dialog is opened anew when the lens has changed between simple and advanced.
    // `openLensDialog` stores the new mode, which stops this from repeating in the next frame.
    if (theLens.isOn() && theLens.isAdvanced() != isLensDialogAdvanced_)
        openLensDialog();
}

void MainWindow::drainQueue() const
{
    while (const std::optional<Message> message = pollMessage()) {
        // The pause is cleared before the program is told to quit, and the messages still waiting
        // are left unread.
        if (message->is<msg::Quit>()) {
            theGame.clearPaused();
            theGame.quitProgram();
            return;
        }
        // A key that was taken as a command is not dispatched as well, or it would act twice.
        if (!takeAccelerator(*message))
            dispatch(*message);
    }
}

} // namespace ballpark

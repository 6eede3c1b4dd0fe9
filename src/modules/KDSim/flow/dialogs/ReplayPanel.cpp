/// The Replay panel: the recorder's transport buttons. A replay is wanted for as long as it is open.

#include "engine/Utility/files/DosFile.h"
#include "modules/KDSim/flow/ControlMenus.h"
#include "modules/KDSim/flow/dialogs/ButtonStrip.h"
#include "modules/KDSim/flow/dialogs/DialogPosition.h"
#include "modules/KDSim/flow/dialogs/Dialogs.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/replay/Tapes.h"
#include "modules/KDSim/state/replay/Vcr.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/FileBox.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/drawing/Art.h"

namespace ballpark {

using namespace platform;
using namespace platform::layout;

namespace {

/// The first eight are in the order of their pictures.
enum ControlId {
    // Eight ids in a row, used as indices twice: Play is 1138, so its picture is 1138 - 1133 = 5
    // and its entry among the transport functions is 1138 - 1135 = 3.
    LoadId = 1133,
    SaveId,
    ToStartId,
    FastReverseId,
    ReverseId,
    PlayId,
    FastForwardId,
    ToEndId,
    SlowId = 1142,
    PauseId,
    PlayShownId,
};

/// A replay shows the 3D view, which hides the Info window: the box takes its place below the view.
constexpr Point BelowTheView{20, 430};

DialogSpec replayDialog()
{
    const auto key = ButtonStrip::button;
    return {
        "Replay",
        column({label(PlayShownId),
                row({row({key(LoadId, "Load tape"), key(SaveId, "Save tape")}).gap(2), spring(),
                     row({key(ToStartId, "Beginning"), key(FastReverseId, "Fast Reverse"), key(ReverseId, "Reverse"),
                          key(PlayId, "Play"), key(FastForwardId, "Fast Play"), key(ToEndId, "End")})
                         .gap(2)}),
                row({checkBox(SlowId, "&Slow"), checkBox(PauseId, "&Pause"), spring(), defaultButton(OkId, "OK")})})};
}

// Loading and saving share the folder and the file type, so a tape saved under the default is
// listed when loading.
FileBoxSpec tapeBox(std::string title)
{
    return {.title = std::move(title),
            .folder = DosFile::localRoot() + std::string(theTapeLibrary.folder()),
            .filterName = "VCR tapes",
            .pattern = "*.tap",
            .defaultExtension = "tap"};
}

// Sends the state of both boxes and not a change, so it can be repeated after any command.
void followCheckBoxes(Dialog panel)
{
    theVcr.setSlow(panel.isChecked(SlowId));
    theVcr.setPause(panel.isChecked(PauseId));
}

// Does nothing while the recorder is off or when the player leaves the file box without a path.
// After loading, the label is renewed, because the tape brings its own play; a failed save is
// reported.
void changeTape(Dialog panel, int command)
{
    if (!theVcr.isOn())
        return;
    closeControlMenus();
    const auto path =
        command == LoadId ? openFileBox(panel, tapeBox("Load tape")) : saveFileBox(panel, tapeBox("Save tape"));
    if (!path)
        return;
    if (command == LoadId) {
        theVcr.loadTape(*path);
        panel.control(PlayShownId).setText(theVcr.playShown());
    } else if (!theVcr.saveTape(*path))
        messageBox(panel, "The tape could not be saved.", "Replay", BoxIcon::Warning);
}

void obey(Dialog panel, int command)
{
    // In the order of the ids from ToStartId to ToEndId, which index it.
    constexpr void (Vcr::*Transport[])() = {&Vcr::toStart, &Vcr::fastReverse, &Vcr::reverse,
                                            &Vcr::play,    &Vcr::fastForward, &Vcr::toEnd};
    // Returns at once after destroying the panel, since the check boxes read at the end would be
    // gone.
    if (command == OkId || command == CancelId) {
        theVcr.setReplayRequested(false);
        theVcr.switchOff();
        theLens.switchOff();
        panel.destroy();
        return;
    }
    if (command == LoadId || command == SaveId)
        changeTape(panel, command);
    else if (command >= ToStartId && command <= ToEndId)
        (theVcr.*Transport[command - ToStartId])();
    // The two boxes have no branch of their own: their clicks take effect here, and a transport
    // button is followed by the same settings.
    followCheckBoxes(panel);
}

} // namespace

Window openReplayPanel(Window owner)
{
    // The drawings are captured by value and so live as long as the handler. The panel is made
    // anew from each message and needs no keeping.
    const auto ReplayDlgProc = [faces = ButtonStrip("replay")](const Message& message) {
        const Dialog panel(message.window);
        keepDialogPosition(message, "VCR", BelowTheView);
        return message.match(
            [&](const msg::InitDialog&) {
                panel.setIcon(loadArt("windows\\tape"));
                panel.control(PlayShownId).setText(theVcr.playShown());
                panel.control(PlayId).focus();
                // Withdrawn again in obey when the panel closes.
                theVcr.setReplayRequested(true);
            },
            [&](const msg::DrawItem& item) { faces.draw(item, item.id - LoadId); },
            [&](const msg::Command& command) { obey(panel, command.id); });
    };
    return Dialog::open(replayDialog(), owner, ReplayDlgProc);
}

} // namespace ballpark

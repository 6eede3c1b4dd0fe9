/// The dialog in which the manager in the field moves his men. They move as he works, and Cancel puts them back.

#include "modules/KDSim/flow/dialogs/ButtonStrip.h"
#include "modules/KDSim/flow/dialogs/DialogPosition.h"
#include "modules/KDSim/flow/dialogs/Dialogs.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/pitchbat/fielding/Defpos.h"
#include "platform/dialogs/Dialog.h"

namespace ballpark {

using namespace platform;
using namespace platform::layout;

namespace {

// The values run on from SlotListId, so UpId is 1156 and DownId 1159. The pictures and the moves
// are looked up by the distance from UpId, and a new id in between would shift both.
enum ControlId { PlayerListId = 1148, SlotListId = 1155, UpId, LeftId, RightId, DownId, CentreId, FirstSetupId = 1162 };

/// The columns of the buttons' drawing, from UpId on.
constexpr int Pictures[] = {0, 2, 3, 1, 4};

/// In the list they follow the two groups.
constexpr FielderSlot MovableFielders[] = {Slot1B, Slot2B, Slot3B, SlotSS, SlotLF, SlotCF, SlotRF};

// One row for each group, in the order of Defpos::Group. An empty name means that the group has no
// such setup. The last row is empty throughout, as a single fielder has none.
constexpr std::string_view SetupNames[][Defpos::SetupCount] = {
    {"Normal", "Guard Lines", "Cut-Off Run", "Double Play"}, {"Normal", "Guard Left", "Guard Right", ""}, {}};

DialogSpec positioningDialog()
{
    const auto key = ButtonStrip::button;
    std::vector<Layout> setups;
    setups.reserve(Defpos::SetupCount);
    // The buttons begin with the infield's names, to match the first entry of the player list.
    // followSelection renames them later.
    for (int setup = 0; setup < Defpos::SetupCount; ++setup)
        setups.push_back(button(FirstSetupId + setup, SetupNames[Defpos::Infield][setup]));
    // The player list must name the two groups first and then the fielders in the order of
    // MovableFielders, because followSelection works from the position alone.
    return {"Defensive Positioning",
            column({grid(2, {label("Current &player:"),
                             dropList(PlayerListId)
                                 .choices({"Infield", "Outfield", "First Base", "Second Base", "Third Base",
                                           "Short Stop", "Leftfield", "Centerfield", "Rightfield"})
                                 .grow(),
                             label("&Custom slot:"),
                             dropList(SlotListId).choices({"None", "Custom 1", "Custom 2", "Custom 3"})}),
                    row({group("Move", {grid(3, {{},
                                                 key(UpId, "Deeper"),
                                                 {},
                                                 key(LeftId, "Left"),
                                                 key(CentreId, "").disabled(),
                                                 key(RightId, "Right"),
                                                 {},
                                                 key(DownId, "Shallower"),
                                                 {}})
                                            .gap(1)}),
                         group("Setup", {grid(2, std::move(setups)).even()})}),
                    okCancel()})};
}

void followSelection(Dialog dialog)
{
    // A list with nothing selected reports a negative number, which is taken as its first entry.
    const int choice = std::max(dialog.list(PlayerListId).selection(), 0);
    // Every choice past the groups is cut down to OneFielder. "Leftfield" is choice 6, and 6 - 2
    // gives entry 4 of MovableFielders, which is SlotLF.
    const auto group = static_cast<Defpos::Group>(std::min<int>(choice, Defpos::OneFielder));
    theDefpos.selectSlot(std::max(dialog.list(SlotListId).selection(), 0));
    if (group == Defpos::OneFielder)
        theDefpos.selectFielder(MovableFielders[choice - Defpos::OneFielder]);
    else
        theDefpos.selectGroup(group);

    // The same buttons serve every group, so their texts and whether they can be pressed have to
    // follow each new selection.
    for (int setup = 0; setup < Defpos::SetupCount; ++setup) {
        dialog.setText(FirstSetupId + setup, SetupNames[group][setup]);
        dialog.setEnabled(FirstSetupId + setup, !SetupNames[group][setup].empty());
    }
}

// The one way out for both answers. OK stores the team's slots while theDefpos is still switched
// on; any other answer puts the backup back after it has been switched off. Both then end the
// positioning in theDefence before the dialog goes.
void close(Dialog dialog, int answer)
{
    if (answer == OkId)
        theDefpos.saveTeamSlots();
    theDefpos.switchOff();
    if (answer != OkId)
        theDefpos.restoreBackup();
    theDefence.endPositioning();
    dialog.end(answer);
}

void obey(Dialog dialog, const msg::Command& command)
{
    // In the order of the ids from UpId to DownId: id 1158 is RightId, and 1158 - 1156 picks
    // moveRight.
    constexpr void (Defpos::*Moves[])() = {&Defpos::moveDeeper, &Defpos::moveLeft, &Defpos::moveRight,
                                           &Defpos::moveShallower};
    // Tested before the ids, so a change in either list goes to followSelection and both lists are
    // read afresh.
    if (command.notice == Notice::SelectionChanged)
        followSelection(dialog);
    else if (command.id >= UpId && command.id <= DownId)
        (theDefpos.*Moves[command.id - UpId])();
    else if (command.id >= FirstSetupId && command.id < FirstSetupId + Defpos::SetupCount)
        theDefpos.applySetup(command.id - FirstSetupId, Defpos::NormalDepth, Defpos::NoShift);
    else if (command.id == OkId || command.id == CancelId)
        close(dialog, command.id);
}

WindowProcedure DefPosDlgProc()
{
    // The faces are loaded once for each dialog and live inside the procedure, so they are there
    // for as long as it can be asked to draw.
    return [faces = ButtonStrip("lens")](const Message& message) {
        const Dialog dialog(message.window);
        // Sees every message before the match below, whether or not a case there handles it.
        keepDialogPosition(message, "DefPos", LowerLeftCorner);
        return message.match(
            [&](const msg::InitDialog&) {
                // Both lists begin at their first entry, the infield and no custom slot, before
                // theDefpos is switched on.
                dialog.list(PlayerListId).select(0);
                dialog.list(SlotListId).select(0);
                theDefpos.switchOn();
            },
            [&](const msg::DrawItem& item) { faces.draw(item, Pictures[item.id - UpId]); },
            [&](const msg::Command& command) { obey(dialog, command); });
    };
}

} // namespace

// Hands the dialog's window back to the caller, where runDefensivePositioning returns nothing. The
// layout and the procedure are the same for both.
Window openDefensivePositioning(Window owner)
{
    return Dialog::open(positioningDialog(), owner, DefPosDlgProc());
}

void runDefensivePositioning(Window owner)
{
    Dialog::run(positioningDialog(), owner, DefPosDlgProc());
}

} // namespace ballpark

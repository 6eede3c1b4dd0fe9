/*
 * Runs the dialog in which a team's lineup is viewed and, for a side that may edit, changed.
 * Messages are sorted by their notice and lead to a change in the card or in the view, after which
 * refresh draws the controls from that state. Changes wait in the card until commit sends them,
 * and loading a team discards those still waiting. The chosen player is kept as an id, with 0 for
 * nobody.
 */
#include "modules/KDSim/flow/lineup/LineupDialog.h"

#include "modules/KDSim/flow/dialogs/DialogPosition.h"
#include "modules/KDSim/flow/lineup/LineupLayout.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/Situation.h"

#include <algorithm>
#include <fmt/format.h>

namespace ballpark {

using namespace lineup;
using platform::CancelId;
using platform::Dialog;
using platform::List;
using platform::Message;
using platform::Notice;
using platform::OkId;
namespace msg = platform::msg;

LineupDialog theLineupDialog;

bool LineupDialog::show(std::optional<Side> side, StatKind kind)
{
    // Granted before the test for an open dialog, so a side can gain the right to edit while the
    // other side's card is showing.
    if (side)
        isEditable_[*side] = true;
    // An open dialog is reused. If it shows this side, the card is loaded afresh and changes not
    // yet sent are lost.
    if (dialog_.exists()) {
        if (side == side_)
            loadTeam();
        return false;
    }

    // These must be set before the window is made, as the InitDialog handler loads and draws the
    // team from them.
    isModal_ = !side;
    side_ = side.value_or(HomeTeam);
    showsRoster_ = false;
    group_ = StatGroup::Ratings;
    kind_ = kind;
    // The procedure holds this and is still called after show has returned from opening a dialog
    // that is not modal, so the object must outlive the window.
    const auto procedure = [this](const Message& message) { return handleMessage(message); };
    if (isModal_)
        Dialog::run(dialogSpec(), theMainWindow.window(), procedure);
    else
        Dialog::open(dialogSpec(), theMainWindow.window(), procedure);
    return true;
}

void LineupDialog::close()
{
    isEditable_ = {};
    theDefence.clearLineupRequest();
    theOffence.closeLineupCard();
    // The member is emptied before the dialog ends, so that commands arriving during the closing
    // are ignored by handleMessage.
    std::exchange(dialog_, {}).end(OkId);
}

const TeamRoster& LineupDialog::roster() const
{
    return theRosters[side_];
}

void LineupDialog::loadTeam()
{
    // A side at bat gets the current batters and runners; the other gets null, which tells the
    // card that it is in the field.
    card_.emplace(roster(), side_ == theScoreboard.battingTeam() ? &theSituation.ids : nullptr);
    refresh();
}

bool LineupDialog::handleMessage(const Message& message)
{
    keepDialogPosition(message, "Lineup");
    return message.match(
        [&](const msg::InitDialog&) {
            dialog_ = Dialog(message.window);
            dialog_.setChecked(FirstGroupId);
            dialog_.setChecked(kind_ == StatKind::Batting ? BattingId : PitchingId);
            loadTeam();
        },
        [&](const msg::Command& command) {
            // Controls may send commands before InitDialog has set the member, or while the dialog
            // closes.
            if (dialog_)
                obey(command);
        });
}

void LineupDialog::obey(const msg::Command& command)
{
    if (command.notice == Notice::Clicked)
        obeyButton(command.id);
    else if (command.notice == Notice::FocusGained)
        clickSlot(command.id);
    if (command.notice != Notice::SelectionChanged)
        return;

    // The row's index in Places is the place in the batting order, and the index chosen in the
    // list is used directly as a Position.
    const auto place = std::ranges::find(Places, command.id, &PlaceIds::position);
    if (place != std::end(Places) && isEditable()) {
        card_->changePosition(static_cast<int>(place - Places),
                              static_cast<Position>(dialog_.list(command.id).selection()));
        // Needed even if the card has ignored the change, since the list would otherwise go on
        // showing the refused position.
        refresh();
    } else if (command.id == PlayersListId || command.id == PitchersListId) {
        // The two lists act as one choice, so picking in one clears the other.
        dialog_.list(command.id == PlayersListId ? PitchersListId : PlayersListId).select(List::NoItem);
        selected_ = static_cast<int>(dialog_.list(command.id).selectedData());
        showSelectedLine();
    }
}

void LineupDialog::obeyButton(int id)
{
    switch (id) {
    // OK sends the changes and then closes as Cancel does. Apply below likewise sends them and
    // then reloads as Undo does.
    case OkId: commit(); [[fallthrough]];
    case CancelId: close(); break;
    case ApplyChangesId: commit(); [[fallthrough]];
    case UndoId: loadTeam(); break;
    case OtherTeamId:
        side_ = opponentOf(side_);
        loadTeam();
        break;
    case ClearFirstId: clearBullpenSlot(LineupCard::FirstBullpen); break;
    case ClearSecondId: clearBullpenSlot(LineupCard::SecondBullpen); break;
    default: changeView(id);
    }
}

void LineupDialog::changeView(int buttonId)
{
    if (buttonId == ViewId)
        showsRoster_ = !showsRoster_;
    else if (buttonId >= FirstGroupId && buttonId <= LastGroupId)
        group_ = static_cast<StatGroup>(buttonId - FirstGroupId);
    else if (buttonId == BattingId || buttonId == PitchingId)
        kind_ = buttonId == BattingId ? StatKind::Batting : StatKind::Pitching;

    // Looking at other figures does not change who is chosen.
    const int selected = selected_;
    // This sets the chosen player to 0, hence the copy taken before it and put back after it.
    refresh();
    selected_ = selected;
    showSelectedLine();
}

void LineupDialog::clearBullpenSlot(LineupCard::PitcherSlot slot)
{
    if (!isEditable())
        return;
    card_->putInSlot(slot, 0);
    refresh();
}

void LineupDialog::clickSlot(int listId)
{
    // A control that is not found gives the size of its table as index, which is how the test
    // below tells that it is neither a place nor a pitcher slot.
    const auto place = static_cast<int>(std::ranges::find(Places, listId, &PlaceIds::batter) - Places);
    const auto slot =
        static_cast<LineupCard::PitcherSlot>(std::ranges::find(Pitchers, listId, &PitcherIds::pitcher) - Pitchers);
    const bool isPlace = place < std::ssize(Places);
    if (!isPlace && slot >= std::ssize(Pitchers))
        return;

    // With nobody chosen, or on a card that may not be edited, a click chooses the man in the
    // slot. Otherwise it puts the chosen man there.
    if (selected_ == 0 || !isEditable()) {
        selected_ = isPlace ? card_->places()[place].id : card_->pitcher(slot);
        showSelectedLine();
        return;
    }
    // The card ignores what it does not allow, so comparing the lists shows whether something
    // happened. If not, there is no refresh and the player stays chosen.
    const std::vector<LineupCard::Change> before = card_->changes();
    isPlace ? card_->putInPlace(place, selected_) : card_->putInSlot(slot, selected_);
    if (card_->changes() != before)
        refresh();
}

void LineupDialog::commit()
{
    // Sent in the order in which they were made, as a later change may concern a man brought in by
    // an earlier one. Note that the man coming in is passed first here.
    for (const LineupCard::Change change : card_->changes())
        Game::sendSubstitution(side_, change.in, change.out);
}

void LineupDialog::refresh()
{
    const Scoreboard& board = theScoreboard;
    selected_ = 0;
    showView(dialog_, showsRoster_);
    dialog_.setText(fmt::format(
        "{} {} {} - {} {}, {} {}, {}, {} Outs", theGameSet.teamName(side_), theGameSet.teamSecondName(side_),
        showsRoster_ ? "Roster" : "Lineup", theGameSet.teamShortName(Visitors), board.runs(Visitors),
        theGameSet.teamShortName(HomeTeam), board.runs(HomeTeam), board.inningText(), board.outs()));
    for (const int id : {HeadingId, RosterHeadingId})
        dialog_.setText(id, headingOf(group_, kind_));
    showSelectedLine();
    showPlaces();
    showPitchers();
    listPlayers();

    for (const int id : {UndoId, ApplyChangesId})
        dialog_.setEnabled(id, !card_->changes().empty());
    dialog_.setEnabled(ClearFirstId, isEditable() && card_->pitcher(LineupCard::FirstBullpen) != 0);
    dialog_.setEnabled(ClearSecondId, isEditable() && card_->pitcher(LineupCard::SecondBullpen) != 0);
    // The modal form belongs to no side and has nothing to hand in, so it is left with Cancel.
    dialog_.setEnabled(OkId, !isModal_);
}

} // namespace ballpark

/*
 * Lays out the lineup dialog and switches between its two views, the lineup and the full roster.
 * Both are created together, stacked in one area, and showView then hides one of them. The
 * controls take their ids from the tables that the dialog's handlers search, so a click can be
 * traced back to its place or slot.
 */
#include "modules/KDSim/flow/lineup/LineupLayout.h"

namespace ballpark::lineup {

using namespace platform;
using namespace platform::layout;

namespace {

/// A heading starts where the text of the list below it does.
constexpr int ListTextInset = 6;

/// Getting the focus makes a substitution, so only a click may give it.
Layout slot(int id)
{
    return listBox(id).lines(1).noTabStop().width(170).grow();
}

// Puts a heading above a list, indented to line up with the list's text.
Layout headed(int headingId, Layout list)
{
    return column({row({space(ListTextInset), label(headingId).grow()}).gap(0), std::move(list)}).gap(2);
}

Layout battingOrder()
{
    std::vector<Layout> cells;
    for (const PlaceIds& ids : Places) {
        // The place number comes from the address of the row in the table, so the loop variable
        // must be a reference. The first row gives 1.
        cells.insert(cells.end(), {label(std::to_string(&ids - Places + 1)), dropList(ids.position).width(58),
                                   slot(ids.batter), label(ids.status).width(40)});
    }
    constexpr std::string_view SlotNames[] = {"CP", "B1", "B2"};
    for (const PitcherIds& ids : Pitchers) {
        // The empty first cell stands where batters have their number and keeps these rows at the
        // grid's four columns. The names above must be in the order of Pitchers.
        cells.insert(cells.end(), {{},
                                   label(SlotNames[&ids - Pitchers]).textAlign(Align::End),
                                   slot(ids.pitcher),
                                   label(ids.warmth).width(40)});
    }
    return group("Batting Order and Pitchers",
                 {grid(4, std::move(cells)).gap(3),
                  buttonRow({button(ClearFirstId, "Clear B&1"), button(ClearSecondId, "Clear B&2")})});
}

Layout lineupView()
{
    return column({group("&Selected Player", {headed(HeadingId, listBox(SelectedLineId).lines(1).noTabStop())}),
                   row({battingOrder(),
                        column({label("&Position Players"), listBox(PlayersListId).width(215).grow()}).gap(2).grow(),
                        column({label("P&itchers"), listBox(PitchersListId).width(215).grow()}).gap(2).grow()})});
}

} // namespace

// The ids of the five figure groups must follow one another in the order of StatGroup, because the
// dialog gets the group by subtracting FirstGroupId. The two radio sets are separate, so choosing
// batting or pitching leaves the group as it is.
DialogSpec dialogSpec()
{
    return {
        "Lineup",
        column({row({row({radio(FirstGroupId, "Rati&ngs"), radio(FirstGroupId + 1, "&Game"),
                          radio(FirstGroupId + 2, "S&eason"), radio(FirstGroupId + 3, "&Career"),
                          radio(LastGroupId, "&Historical")})
                         .radioSet(),
                     spring(), row({radio(BattingId, "Ba&tting"), radio(PitchingId, "Pitc&hing")}).radioSet()}),
                stack({lineupView(), group(RosterGroupId, "&Roster",
                                           {headed(RosterHeadingId, listBox(RosterListId).grow()).grow()})}),
                row({button(ViewId, "&Roster"), button(OtherTeamId, "&Other Team"), spring(), button(UndoId, "Undo"),
                     button(ApplyChangesId, "&Apply"), defaultButton(OkId, "OK"), button(CancelId, "Cancel")})})};
}

void showView(Dialog dialog, bool roster)
{
    // The two views share one area, which the roster's group fills.
    const Rect area = dialog.child(RosterGroupId).bounds();
    // Controls of the lineup view are found by where they lie, so a new one inside the area is
    // switched without being named here. Undo and Apply lie outside it and are therefore named.
    for (const Window control : dialog.children()) {
        const int id = control.id();
        // Tested first, since the roster's own controls also lie in the area and would otherwise
        // be hidden along with the lineup's.
        if (id == RosterGroupId || id == RosterHeadingId || id == RosterListId)
            control.setVisible(roster);
        else if (control.bounds().overlaps(area) || id == UndoId || id == ApplyChangesId)
            control.setVisible(!roster);
    }
    // The button names the view that it leads to, not the one being shown.
    dialog.setText(ViewId, roster ? "&Lineup" : "&Roster");
}

} // namespace ballpark::lineup

/// What a manager learns on a visit to the mound: how his pitcher is doing, who is warm, and who is coming up.

#include "modules/KDSim/flow/dialogs/DialogPosition.h"
#include "modules/KDSim/flow/dialogs/Dialogs.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/PlayerLines.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "platform/dialogs/Dialog.h"

namespace ballpark {

using namespace platform;
using namespace platform::layout;

namespace {

// The two First ids are each the start of a run of six that numbers() counts up: 1169 to 1174 and
// 1182 to 1187. The ids after them, 1175 and 1188, are taken, so a seventh column in either table
// would clash.
enum ControlId { FirstLineId = 1169, FirstCountId = 1182, ResultsBarId = 1193, BattersBarId = 1199, BullpenId = 1219 };

/// The fields of the man on the mound and of the two in the bullpen: name, hand and condition.
constexpr int PitcherIds[][3] = {{1168, 1167, 1175}, {1177, 1176, 1178}, {1180, 1179, 1181}};
// These are listed one by one because 1193, in the middle of them, is the scroll bar.
constexpr int ResultIds[] = {1188, 1189, 1190, 1191, 1192, 1194, 1195, 1196, 1197, 1198};
// A row holds the ids for name, hand and eight figures, in the order in which showBatters fills
// them and batters() heads them.
constexpr int BatterIds[][10] = {{1201, 1220, 1200, 1204, 1205, 1206, 1207, 1208, 1209, 1210},
                                 {1202, 1221, 1211, 1212, 1213, 1214, 1215, 1216, 1217, 1218},
                                 {1203, 1222, 1227, 1228, 1229, 1230, 1231, 1232, 1233, 1234}};

// Indexed by the number of the pitcher's warmth, so the order must follow that enum.
constexpr std::string_view Conditions[] = {"Cold", "Half", "OK", "Tired", "Exh."};
// Indexed by the number of a pitch result. The table of pitch counts in moundDialog uses the same
// order.
constexpr std::string_view ResultCodes[] = {"B", "SS", "CS", "F", "P"};
constexpr int NameWidth = 160;
constexpr int NumberWidth = 36;

Layout field(int id, std::string_view text = {}, int width = NumberWidth)
{
    // The width also tells what the field holds: one of NameWidth is aligned at the start, and the
    // others are centred.
    return label(id, text).boxed().textAlign(width == NameWidth ? Align::Start : Align::Center).width(width);
}

Layout heading(std::string_view text)
{
    return label(text).textAlign(text == "Name" ? Align::Start : Align::Center);
}

// Makes a grid of two rows, titles above values. The grid is filled row by row, so the titles must
// all go in before the first value. The value fields get ids counting up from firstId.
Layout numbers(std::string_view title, int firstId, std::initializer_list<std::pair<std::string_view, int>> columns)
{
    std::vector<Layout> cells;
    for (const auto& [name, value] : columns)
        cells.push_back(heading(name));
    for (const auto& [name, value] : columns)
        cells.push_back(field(firstId++, std::to_string(value)));
    return group(title, {grid(static_cast<int>(columns.size()), std::move(cells)).gap(3)});
}

Layout pitchers(const TeamRoster& roster)
{
    const std::pair<std::string_view, const RosterEntry&> rows[] = {
        {"Pitcher", roster.pitcher()}, {"Bullpen #1", roster.bullpen(0)}, {"Bullpen #2", roster.bullpen(1)}};
    std::vector<Layout> cells{{}, heading("Name"), heading("Hand"), heading("Condition")};
    // The ids move on in step with the rows, so PitcherIds must list the mound first and then the
    // two bullpen slots.
    for (const auto* ids = PitcherIds; const auto& [title, entry] : rows) {
        // Blanks the fields of an empty slot. The text is an argument and so is worked out before
        // this test, which means that name, hand and condition are read for an absent man too.
        const auto ifPresent = [&entry = entry](std::string_view text) { return entry.isPresent() ? text : ""; };
        cells.insert(cells.end(), {label(title), field((*ids)[0], ifPresent(fullName(entry)), NameWidth).grow(),
                                   field((*ids)[1], ifPresent(letterOf(entry.player.throws))),
                                   field((*ids)[2], ifPresent(Conditions[static_cast<int>(entry.status.warmth)]))});
        ++ids;
    }
    return grid(4, std::move(cells)).gap(4);
}

Layout results(const PlayerStatus& pitcher)
{
    std::vector<Layout> fields;
    for (const int id : ResultIds)
        fields.push_back(field(id).grow());
    const int count = pitcher.historyCount();
    // After 25 pitches the range is 0 to 24 and the last argument is 10, the number of fields.
    // Before the first pitch they are 0 to 0 and 1, and the bar is disabled.
    Layout bar = scrollBar(ResultsBarId).range(0, MaxInt(count - 1, 0), ClampInt(count, 1, std::size(ResultIds)));
    return group("Results", {row(std::move(fields)).gap(3), count > 0 ? std::move(bar) : std::move(bar).disabled()});
}

// The fields start empty; showBatters fills them when the dialog opens and after scrolling.
Layout batters()
{
    std::vector<Layout> cells;
    for (const std::string_view name : {"Name", "Hand", "AB", "H", "R", "RBI", "BB", "SO", "CH", "PH"})
        cells.push_back(heading(name));
    for (const auto& ids : BatterIds) {
        for (const int id : ids)
            cells.push_back(field(id, {}, id == ids[0] ? NameWidth : NumberWidth));
    }
    return group(
        "Batters",
        {row({grid(std::size(BatterIds[0]), std::move(cells)).gap(3),
              scrollBar(BattersBarId).vertical().range(0, TeamRoster::LineupSize - 1, std::size(BatterIds))})});
}

DialogSpec moundDialog(const TeamRoster& roster)
{
    // These figures go into the labels when the dialog is built. Scrolling does not renew them,
    // unlike the results and the batters. Innings are shown whole: with three outs to a half, 7
    // outs give 2.
    const PitchingLine& line = roster.pitcher().game.pitching;
    const PlayerStatus& status = roster.pitcher().status;
    const auto& counts = status.resultCounts;
    return {"Visit Mound",
            column({pitchers(roster),
                    row({numbers("Today", FirstLineId,
                                 {{"IP", line.outs / OutsPerHalf},
                                  {"H", line.hits},
                                  {"R", line.runs},
                                  {"ER", line.earnedRuns},
                                  {"BB", line.walks},
                                  {"SO", line.strikeouts}})
                             .grow(),
                         numbers("Pitches", FirstCountId,
                                 {{"B", counts[0]},
                                  {"SS", counts[1]},
                                  {"CS", counts[2]},
                                  {"F", counts[3]},
                                  {"P", counts[4]},
                                  {"Total", status.pitchCount}})
                             .grow()}),
                    results(status), batters(), buttonRow({button(BullpenId, "Bullpen"), defaultButton(OkId, "OK")})})};
}

// Fills the result fields from the scroll position onwards. With 4 pitches and position 0, the
// first four fields get a code; for the others the index has reached the end of the history, and
// PitchResultCount stands for no result, which clears the field.
void showResults(Dialog dialog)
{
    const PlayerStatus& status = fieldingRoster().pitcher().status;
    int pitch = dialog.slider(ResultsBarId).position();
    for (const int id : ResultIds) {
        const int result =
            pitch < status.historyCount() ? static_cast<int>(status.pitchHistory[pitch++]) : PitchResultCount;
        dialog.setText(id, result < PitchResultCount ? ResultCodes[result] : "");
    }
}

void showBatters(Dialog dialog)
{
    int placesOn = dialog.slider(BattersBarId).position();
    for (const auto& ids : BatterIds) {
        const RosterEntry& batter = battingRoster().batter(placesOn++);
        const BattingLine& line = batter.game.batting;
        // Walks along the row's ten ids: two texts and then eight numbers. A figure added or moved
        // here needs the same change in BatterIds and in the headings.
        const int* id = ids;
        dialog.setText(*id++, fullName(batter));
        dialog.setText(*id++, letterOf(batter.player.bats));
        for (const int number : {line.atBats, line.hits, line.runs, line.runsBattedIn, line.walks, line.strikeouts,
                                 batter.skills.at(Skill::Contact), batter.skills.at(Skill::Power)})
            dialog.setNumber(*id++, number);
    }
}

bool VisitMoundDlgProc(const Message& message)
{
    const Dialog dialog(message.window);
    keepDialogPosition(message, "VisitMound");
    if (message.is<msg::InitDialog>()) {
        // The position must be set before showResults reads it below, so that the first display
        // already starts from there.
        dialog.slider(ResultsBarId).setPosition(PlayerStatus::HistoryLength);
        dialog.control(OkId).focus();
    }
    // Either scroll bar redraws both tables, so there is no need to ask which of them moved.
    if (message.is<msg::InitDialog, msg::Scroll>()) {
        showResults(dialog);
        showBatters(dialog);
    }
    // A command ends the visit whichever control it comes from. The bullpen button also asks for
    // the lineup, and does so after the visit has ended.
    return message.match([&](const msg::Command& command) {
        dialog.destroy();
        theDefence.endVisit();
        if (command.id == BullpenId)
            theDefence.requestLineup();
    });
}

} // namespace

// The dialog is opened, not run, so the call returns while it is still on the screen. Its
// procedure fetches the rosters anew each time it redraws, and holds no reference to the one
// passed here.
Window openVisitMound(Window owner)
{
    return Dialog::open(moundDialog(fieldingRoster()), owner,
                        [](const Message& message) { return VisitMoundDlgProc(message); });
}

} // namespace ballpark

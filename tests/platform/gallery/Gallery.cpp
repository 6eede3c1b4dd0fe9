/*
 * Builds a dialog from nested columns, rows and grids, runs it over an owner window and returns
 * one line of text that sums up its controls. The control ids tie the parts together: the layout
 * gives them out, and the filling, drawing and summing code finds the controls again by them. The
 * lists are filled when the init message comes, because the controls must exist by then. The
 * summary is taken while the OK command is handled, when the controls can still be read.
 */
#include "platform/gallery/Gallery.h"

#include "libraries/Showcase/Showcase.h"
#include "platform/drawing/Theme.h"

#include <fmt/format.h>

namespace gallery {
namespace {

using namespace platform;
using namespace platform::layout;

Layout content()
{
    // The grids have two columns, so their cells are written as label, control, label, control.
    const Layout game = column({
        grid(2, {label("&Name:"), edit(NameId, "Opening Day").limit(16).grow(), label("&Park:"),
                 dropList(ParkId).sorted().choices({"Harbor Field", "Alder Park", "Quarry Grounds"})}),
        row({group("Surface", {radio(GrassId, "&Grass"), radio(TurfId, "&Turf"), radio(DirtId, "Dirt").disabled()}),
             group("Rules", {checkBox(HitterId, "&Designated hitter"), checkBox(ErrorsId, "&Errors")})}),
        grid(2, {label("&Innings:"), scrollBar(InningsId).range(1, 11, 3).grow(), label("&Crowd:"),
                 trackBar(CrowdId).range(0, 10, 2)}),
        edit(NotesId,
             "Rain is expected after the seventh inning. The grounds crew has the tarpaulin ready behind third "
             "base, and the umpires will decide whether play goes on.\nBring a coat.")
            .lines(3)
            .readOnly()
            .grow(),
    });
    const Layout players = column({
        label("&Lineup:"),
        listBox(PlayersId).lines(8).width(170).grow(),
        row({picture(LogoId, {60, 36}).boxed(), ownerDrawnButton(BallId, {36, 36}).toolTip("Play ball"), spring(),
             button(ResetId, "&Reset")}),
    });
    return column({row({game, players}).gap(14), okCancel()});
}

void fill(Dialog dialog)
{
    const List players = dialog.list(PlayersId);
    // The tab in each player's text jumps to this stop, which lines the names up after positions
    // of one or two letters.
    players.setTabStops(std::array{30});
    // The count is read before the player is added, so the data runs from 500 for Abbott to 512
    // for Moss. The summary gives this number and not the name.
    for (const char* player : {"CF\tAbbott, J.", "2B\tBell, R.", "RF\tCruz, M.", "1B\tDawes, T.", "LF\tEllery, K.",
                               "3B\tFonseca, A.", "C\tGarrity, P.", "SS\tHale, D.", "P\tIto, S.", "PH\tJensen, L.",
                               "PH\tKato, Y.", "PR\tLowry, B.", "P\tMoss, G."})
        players.add(player, 500 + players.count());
    players.select(0);
    // This list is sorted, so the first entry is Alder Park, though Harbor Field is written first
    // in the layout.
    dialog.list(ParkId).select(0);
    dialog.setChecked(GrassId);
    dialog.setChecked(ErrorsId);

    Image logo(Size{58, 34}, theme::Navy);
    Canvas(logo).fillTriangle({10, 6}, {50, 17}, {10, 28}, theme::Gold);
    dialog.picture(LogoId).setImage(logo);
}

// The face colour goes down first because the round ball leaves the corners of the button
// uncovered.
void drawBall(const msg::DrawItem& item)
{
    item.canvas.fill(item.bounds, theme::Face);
    item.canvas.fillRounded(item.bounds, item.bounds.width, item.selected ? theme::Gold : White);
    item.canvas.outlineRounded(item.bounds, item.bounds.width, theme::Navy, 2);
    // The seams are two more circles of the ball's size, moved 25 to either side and clipped to
    // the middle. On a button 36 wide, their edges come in to about x = 11 and x = 25.
    for (const int side : {-25, 25})
        item.canvas.clipped(item.bounds.inset(5))
            .outlineRounded(item.bounds.moved({side, 0}), item.bounds.width, theme::Red, 2);
}

// Turf counts as chosen only if Grass is off, so two radio buttons left on together would read as
// false.
std::string summaryOf(Dialog dialog, int balls)
{
    return fmt::format("{}, {}, turf {}, hitter {}, errors {}, innings {}, crowd {}, player {}, balls {}",
                       dialog.text(NameId), dialog.list(ParkId).selectedText(),
                       dialog.isChecked(TurfId) && !dialog.isChecked(GrassId), dialog.isChecked(HitterId),
                       dialog.isChecked(ErrorsId), dialog.slider(InningsId).position(),
                       dialog.slider(CrowdId).position(), dialog.list(PlayersId).selectedData(), balls);
}

} // namespace

Window openDesktop()
{
    showcase::initialize({});
    registerClass({.name = "Lawn", .background = Color::hex(0x2f6b3a)});
    return Window::create({.className = "Lawn", .title = "Control gallery", .style = Style::Desktop | Style::Visible});
}

std::string run(Window owner)
{
    std::string summary = "cancelled";
    int balls = 0;
    // The handlers hold the summary and the count by reference, so both must outlive the dialog.
    Dialog::run({"Game Setup", content()}, owner, [&](const Message& message) {
        const Dialog dialog(message.window);
        return message.match([&](const msg::InitDialog&) { fill(dialog); },
                             [](const msg::DrawItem& item) { drawBall(item); },
                             [&](const msg::Command& command) {
                                 // The comparison adds 1 for a press of the ball and 0 for other
                                 // commands.
                                 balls += command.id == BallId;
                                 if (command.id == OkId)
                                     summary = summaryOf(dialog, balls);
                                 // False leaves the command to the dialog as well, which still has
                                 // to close itself on OK.
                                 return false;
                             });
    });
    return summary;
}

} // namespace gallery

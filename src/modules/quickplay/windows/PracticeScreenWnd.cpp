/*
 * Shows the chosen pitcher and batter in two columns over the mode's picture, and runs the dialogs
 * that change them. BatterChosen and PitcherChosen only mark the window for repainting, and
 * paint() then reads both choices afresh from their models. PickControllers goes on to the parent
 * only when both players are chosen.
 */
#include "modules/quickplay/windows/PracticeScreenWnd.h"

#include "modules/quickplay/dialogs/DialogCtr.h"
#include "modules/quickplay/game/PracticeMod.h"
#include "modules/quickplay/models/ChosenPlayerMod.h"
#include "modules/quickplay/models/PathsMod.h"
#include "platform/dialogs/MessageBox.h"

#include <fmt/format.h>

namespace clubhouse {

using namespace platform;

namespace {

constexpr unsigned HeadingColour = 18;
constexpr unsigned LineColour = 20;
// The centres of the columns' lines, 397 and 557, are 160 apart, so lines no wider than this do
// not overlap.
constexpr int ColumnWidth = 160;

constexpr struct Column {
    Point heading;
    Point name;
    Point line;
} PitcherColumn = {{398, 9}, {397, 28}, {397, 44}}, BatterColumn = {{558, 9}, {557, 28}, {557, 44}};

std::string pitchingLine(const PoolEntry& man)
{
    // The average is kept in thousandths: 3450 prints as 3.45ERA.
    return fmt::format("({}-{}, {:.2f}ERA, {}K)", man.wins, man.losses, man.earnedRunAverage / 1000.0, man.strikeouts);
}

std::string battingLine(const PoolEntry& man)
{
    // Thousandths again: 312 prints as 0.312, with its leading zero.
    return fmt::format("({:.3f}, {}HR, {}RBI)", man.battingAverage / 1000.0, man.homeRuns, man.runsBattedIn);
}

} // namespace

PracticeScreenWnd::PracticeScreenWnd(const Services& services, Window mainWindow)
    : ScreenWnd(services, mainWindow, services.mods.get<PracticeMod>())
{
}

void PracticeScreenWnd::create()
{
    mods().get<PathsMod>().setGameKind(GameKind::Practice);
    ScreenWnd::create();
}

bool PracticeScreenWnd::command(Command command)
{
    const DialogCtr dialogs(mods());
    switch (command) {
    case Command::ChangeBatter: dialogs.run(DialogId::Batter, window()); return true;
    case Command::ChangePitcher: dialogs.run(DialogId::Pitcher, window()); return true;
    case Command::ChangeStadium: dialogs.run(DialogId::StadiumAndWeather, window()); return true;
    // True ends the command here, after the warning; false lets obey() post it to the parent.
    case Command::PickControllers: return refuseToStart();
    case Command::BatterChosen:
    case Command::PitcherChosen: window().invalidate(); return true;
    default: return false;
    }
}

bool PracticeScreenWnd::refuseToStart() const
{
    if (mods().get<PracticeMod>().hasBothPlayers())
        return false;
    messageBox(window(), "Please pick both a pitcher and a batter. ", ProductName, BoxIcon::Warning);
    return true;
}

void PracticeScreenWnd::paint(const Canvas& canvas)
{
    ScreenWnd::paint(canvas);
    const auto drawColumn = [&](const Column& column, std::string_view heading, const ChosenPlayerMod& choice,
                                auto lineOf) {
        drawText(canvas, column.heading, heading, hintLettering(Face::VerdanaBold, HeadingColour, 9, 8));
        drawLine(canvas, column.name, choice.playerName());
        // With nobody chosen there is no entry to read figures from, so this line is left out.
        if (choice.player())
            drawLine(canvas, column.line, lineOf(*choice.player()));
    };
    drawColumn(PitcherColumn, "PITCHER", mods().get<PitcherMod>(), pitchingLine);
    drawColumn(BatterColumn, "BATTER", mods().get<BatterMod>(), battingLine);
}

void PracticeScreenWnd::drawLine(const Canvas& canvas, Point at, std::string_view text) const
{
    Lettering lettering = hintLettering(Face::VerdanaBold, LineColour, 8, 7);
    // Goes down one size at most: 8 to 7, or 7 to 6 with large fonts. drawText() leaves sizes
    // below 13 as they are, so the fitting is done here.
    if (services().fonts.font(lettering.face, lettering.size).width(text) > ColumnWidth)
        --lettering.size;
    drawText(canvas, at, text, lettering);
}

} // namespace clubhouse

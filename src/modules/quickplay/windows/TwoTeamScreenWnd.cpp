/*
 * Shows the two teams' names over a preview picture and runs the dialogs that change teams,
 * stadium and weather. The commands that tell of such a change refresh the preview through the
 * mode, then have the window repainted. PickControllers goes on to the parent only if the mode
 * finds two different teams.
 */
#include "modules/quickplay/windows/TwoTeamScreenWnd.h"

#include "modules/quickplay/dialogs/DialogCtr.h"
#include "modules/quickplay/models/PreviewMod.h"
#include "modules/quickplay/models/TeamPairMod.h"
#include "platform/dialogs/MessageBox.h"

namespace clubhouse {

using namespace platform;

namespace {

constexpr unsigned HeadingColour = 18;
constexpr unsigned NameColour = 19;

// Positions are centres, counted from textLeft_: with 333, the home heading is centred on 560.
constexpr struct {
    int side;
    std::string_view heading;
    Point headingAt;
    Point nameAt;
} Columns[] = {
    {league::VisitingSide, "VISITING TEAM", {78, 9}, {76, 35}},
    {league::HomeSide, "HOME TEAM", {227, 9}, {224, 35}},
};

} // namespace

TwoTeamScreenWnd::TwoTeamScreenWnd(const Services& services, Window mainWindow, TwoTeamMod& mode, GameKind kind,
                                   int textLeft)
    : ScreenWnd(services, mainWindow, mode), game_(mode), kind_(kind), textLeft_(textLeft)
{
}

void TwoTeamScreenWnd::create()
{
    mods().get<PathsMod>().setGameKind(kind_);
    // Done before the window is shown, so that the first paint has a preview for the current
    // choices.
    game_->updatePreview();
    ScreenWnd::create();
}

bool TwoTeamScreenWnd::command(Command command)
{
    const DialogCtr dialogs(mods());
    switch (command) {
    case Command::ChangeVisitors: dialogs.run(DialogId::VisitingTeam, window()); return true;
    case Command::ChangeHome: dialogs.run(DialogId::HomeTeam, window()); return true;
    case Command::ChangeStadium: dialogs.run(DialogId::StadiumAndWeather, window()); return true;
    // True ends the command here, after the warning; false lets obey() post it to the parent.
    case Command::PickControllers: return refuseToStart();
    case Command::VisitorsChosen:
    case Command::HomeChosen:
    case Command::StadiumChanged:
    case Command::WeatherChanged:
        game_->updatePreview();
        window().invalidate();
        return true;
    default: return false;
    }
}

bool TwoTeamScreenWnd::refuseToStart() const
{
    if (!game_->pitsATeamAgainstItself())
        return false;
    messageBox(window(), "Please pick two different teams.", ProductName, BoxIcon::Warning);
    return true;
}

void TwoTeamScreenWnd::paint(const Canvas& canvas)
{
    ScreenWnd::paint(canvas);
    // game_ watches the same mode as the base's mode_, which windowProc() tests before it calls
    // paint().
    mods().get<PreviewMod>().picture().draw(canvas, game_->previewPosition());

    const Point strip = {textLeft_, 0};
    for (const auto& [side, heading, headingAt, nameAt] : Columns) {
        drawText(canvas, strip + headingAt, heading, hintLettering(Face::VerdanaBold, HeadingColour, 9, 8));
        drawText(canvas, strip + nameAt, mods().get<TeamPairMod>().teamName(side),
                 hintLettering(Face::Verdana, NameColour, 9, 7));
    }
}

} // namespace clubhouse

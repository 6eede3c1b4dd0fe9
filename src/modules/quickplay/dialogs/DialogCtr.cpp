/*
 * Maps each DialogId to a dialog class, builds that dialog as a local object and runs it. Each
 * gets the same models and the parent window, and nothing is returned to the caller. StadiumPage
 * serves twice: alone as a dialog, and beside the weather as a page of one property sheet.
 */
#include "modules/quickplay/dialogs/DialogCtr.h"

#include "modules/quickplay/dialogs/ControlsDlg.h"
#include "modules/quickplay/dialogs/DifficultyDlg.h"
#include "modules/quickplay/dialogs/PlayerDlg.h"
#include "modules/quickplay/dialogs/StadiumPage.h"
#include "modules/quickplay/dialogs/TeamDlg.h"
#include "modules/quickplay/dialogs/WeatherPage.h"

namespace clubhouse {
namespace {

void runStadiumWeatherSheet(ModLibr& mods, platform::Window parent)
{
    // Both pages are named locals because the sheet works with them while it runs, so they have to
    // live until runPropertySheet() returns.
    StadiumPage stadium(mods, parent);
    WeatherPage weather(mods, parent);
    platform::runPropertySheet({"Stadium/Weather", {stadium.asPage(), weather.asPage()}}, parent);
}

} // namespace

void DialogCtr::run(DialogId id, platform::Window parent) const
{
    // There is no default, so a value outside the enumeration opens nothing.
    switch (id) {
    case DialogId::Stadium: return StadiumPage(mods_, parent).run();
    case DialogId::StadiumAndWeather: return runStadiumWeatherSheet(mods_, parent);
    case DialogId::ExhibitionControls: return ExhibitionControlsDlg(mods_, parent).run();
    case DialogId::PracticeControls: return PracticeControlsDlg(mods_, parent).run();
    case DialogId::HomeTeam: return HomeTeamDlg(mods_, parent).run();
    case DialogId::VisitingTeam: return VisitorTeamDlg(mods_, parent).run();
    case DialogId::Batter: return BatterDlg(mods_, parent).run();
    case DialogId::Pitcher: return PitcherDlg(mods_, parent).run();
    case DialogId::HomeDifficulty: return HomeDifficultyDlg(mods_, parent).run();
    case DialogId::VisitorDifficulty: return VisitorDifficultyDlg(mods_, parent).run();
    case DialogId::PracticeDifficulty: return PracticeDifficultyDlg(mods_, parent).run();
    case DialogId::ArcadeControls: return ArcadeControlsDlg(mods_, parent).run();
    }
}

} // namespace clubhouse

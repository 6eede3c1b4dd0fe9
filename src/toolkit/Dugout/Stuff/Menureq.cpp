#include "toolkit/Dugout/Stuff/Menureq.h"

#include "league/Records/ShellSettings.h"
#include "league/TRV_Sys/League/Team.h"
#include "toolkit/Vm/ErrorBoxes.h"
#include "toolkit/Vm/ShellApp.h"

namespace toolkit {
namespace {

struct Screens {
    std::array<ScreenFunction, ScreenCount> table{}; ///< Null stands for the default screen.
    int number = DefaultScreenNumber;
    ScreenExit exit = nullptr;
};

Screens screens;

void defaultScreen()
{
    constexpr int Layout = 8;
    if (!LeaveScreen(nullptr, DefaultScreenNumber))
        return;
    OpenScreenRequester(DefaultScreenNumber, Layout, true, {});
    theScreenRequester.draw();
}

bool isUsersTeam(const league::Team& team)
{
    constexpr int OneTeamRemoteMode = 3;
    const league::ShellSettings& settings = league::theShellSettings;
    return team.record().control.personControlled &&
           (settings.remoteMode() != OneTeamRemoteMode || team.number() == settings.remoteTeam());
}

} // namespace

ShellRequester theScreenRequester;
PopupRequester theDialogRequester;
MenuBar theMenuBar;

void InitScreens()
{
    screens = {};
}

void SetScreenFunction(int number, ScreenFunction screen)
{
    screens.table.at(number) = screen;
}

bool RunScreen(int number)
{
    if (number < 0 || number >= ScreenCount)
        return false;
    screens.number = number;
    (screens.table[number] ? screens.table[number] : defaultScreen)();
    return true;
}

bool RerunScreen()
{
    return RunScreen(screens.number);
}

int ScreenNumber()
{
    return screens.number;
}

void SetScreenNumber(int number)
{
    screens.number = number;
}

void SetScreenExit(ScreenExit exit)
{
    screens.exit = exit;
}

bool LeaveScreen(ScreenExit newExit, int newScreen)
{
    SetBusyCursor();
    const bool refused = screens.exit && !screens.exit(newExit == screens.exit);
    screens.exit = nullptr;
    if (refused)
        screens.number = newScreen;
    return !refused;
}

void OpenScreenRequester(int screen, int requesterNumber, bool reload, GadgetCallback callback)
{
    SetBusyCursor();
    if (!theScreenRequester.select(requesterNumber, reload))
        ShellFatal(LauncherStrings::ScreenLoad);
    screens.number = screen;
    theScreenRequester.setGadgetCallback(std::move(callback));
}

void OpenDialogRequester(int requesterNumber, bool reload, GadgetCallback callback)
{
    SetBusyCursor();
    if (!theDialogRequester.select(requesterNumber, reload))
        ShellFatal(LauncherStrings::DialogMissing);
    theDialogRequester.setGadgetCallback(std::move(callback));
}

void ShowDialogRequester()
{
    theDialogRequester.draw();
    SetMenuBarActive(false);
    EnableMenuItems(EveryItem, EveryItem, false);
}

MenuBar* ShowMenuBar(int number, bool reload)
{
    return theMenuBar.selectBar(number, reload) ? &theMenuBar : nullptr;
}

void SetMenuBarActive(bool active)
{
    MenuBar::setCurrent(active ? &theMenuBar : nullptr);
    SetNormalCursor();
}

void EnableMenuItems(int menu, int item, bool enable)
{
    theMenuBar.enableChoice(menu, item, enable);
}

void CheckTeamPassword(league::Team& team)
{
    constexpr int PasswordField = 9;
    const std::string& password = team.record().password;
    if (password.empty() || team.claimed())
        team.setClaimed(isUsersTeam(team));
    else if (theDialogRequester.getGadgetText(PasswordField) == password)
        team.setClaimed(true);
    else
        return;
    RerunScreen();
}

} // namespace toolkit

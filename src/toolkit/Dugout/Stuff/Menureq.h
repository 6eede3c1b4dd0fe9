#pragma once

/// A shell module is a set of numbered screens. Each is a function that opens a requester, gives it a callback and a
/// menu bar, and leaves the rest to the input cycles:
///
///     void RosterScreen()
///     {
///         if (!LeaveScreen(leaveRoster, RosterNumber))
///             return;
///         SetScreenExit(leaveRoster);
///         OpenScreenRequester(RosterNumber, RosterLayout, true, onGadget);
///         theScreenRequester.draw();
///         if (MenuBar* bar = ShowMenuBar(RosterBar, true))
///             bar->setChoiceCallback(0, 0, onSave);
///         SetMenuBarActive(true);
///     }

#include "toolkit/Gui/Gadget/requesters/Requester.h"
#include "toolkit/Gui/Menu/MenuBar.h"

namespace league {
class Team;
}

namespace toolkit {

extern ShellRequester theScreenRequester; ///< Over "menu.req".
extern PopupRequester theDialogRequester; ///< Over "dial.req".
extern MenuBar theMenuBar;

constexpr int ScreenCount = 43;
constexpr int DefaultScreenNumber = -1;

using ScreenFunction = void (*)();
/// Asked before another screen takes over, or the same one is entered again. False keeps the screen.
using ScreenExit = bool (*)(bool sameScreen);

/// For a module's start list: every screen is the default one, until the module sets its own.
void InitScreens();
void SetScreenFunction(int number, ScreenFunction screen);

/// False for a number outside the table.
bool RunScreen(int number);
bool RerunScreen();
int ScreenNumber();
void SetScreenNumber(int number);
void SetScreenExit(ScreenExit exit);
/// What every screen does first. When it is refused, the screen returns at once and RerunScreen leads to it later.
bool LeaveScreen(ScreenExit newExit, int newScreen);

/// These two select a layout without drawing it, and are fatal when it cannot be loaded.
void OpenScreenRequester(int screen, int requesterNumber, bool reload, GadgetCallback callback);
void OpenDialogRequester(int requesterNumber, bool reload, GadgetCallback callback);
/// Draws the dialog, which takes the input from the screen and its menus.
void ShowDialogRequester();

/// Selects a bar; null when it cannot be loaded. It is drawn when it is made active.
MenuBar* ShowMenuBar(int number, bool reload);
void SetMenuBarActive(bool active);
/// Either index may be EveryItem.
void EnableMenuItems(int menu, int item, bool enable);

/// Settles whether the user may manage the team, and runs the current screen again. A team that has a password asks
/// for it in a dialog first, as often as the player tries; when the player gives up, `giveUp` is called instead.
void CheckTeamPassword(league::Team& team, std::function<void()> giveUp = {});

} // namespace toolkit

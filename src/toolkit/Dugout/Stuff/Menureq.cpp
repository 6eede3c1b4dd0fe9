/*
 * Runs the shell's screens by number and owns the requesters and the menu bar they share.
 * RunScreen calls the function in the table or the default screen; a screen first calls
 * LeaveScreen, which asks the previous one's exit function, and then opens its requester. Dialogs
 * are opened with their callback and then shown, which switches the menu bar off.
 * CheckTeamPassword drives a small state machine over the shared dialog and reruns the current
 * screen once the team is cleared.
 */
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
    // Asked once by the next LeaveScreen; null when the screen has nothing to say about being
    // left.
    ScreenExit exit = nullptr;
};

Screens screens;

void defaultScreen()
{
    constexpr int Layout = 8;
    // Nothing may be opened before the previous screen has agreed to go.
    if (!LeaveScreen(nullptr, DefaultScreenNumber))
        return;
    OpenScreenRequester(DefaultScreenNumber, Layout, true, {});
    theScreenRequester.draw();
}

/// The password dialog, and the steps by which a team with a password is asked for it.
struct PasswordPrompt {
    static constexpr int Dialog = 30;
    static constexpr int TeamLine = 2;
    static constexpr int Check = 7; ///< The OK button.
    static constexpr int AskAgain = 8;
    static constexpr int Field = 9; ///< Enter in it checks too.
    static constexpr int Cancel = 10;
    static constexpr std::size_t Longest = 8;

    // Idle becomes AskedOnce after a first check without a dialog, and Waiting once the dialog is
    // up. From then on a wrong entry only asks for another.
    enum class State { Idle, AskedOnce, Waiting };

    // Not owned, so the team has to outlive the prompt.
    league::Team* team = nullptr;
    State state = State::Idle;
    std::string password;
    std::function<void()> giveUp;
};

PasswordPrompt prompt;

void promptStep(int input);

void closePasswordDialog()
{
    // Emptied because the first check of the next prompt reads this field before the dialog is
    // shown, and text left over would count as an answer.
    theDialogRequester.setGadgetText(PasswordPrompt::Field, {});
    theDialogRequester.close();
}

void showPasswordDialog()
{
    // Before any screen, a backdrop lies behind the dialog.
    if (!Requester::current())
        theScreenRequester.draw();
    OpenDialogRequester(PasswordPrompt::Dialog, true, [](int id) {
        if (id == PasswordPrompt::Check || id == PasswordPrompt::Field) {
            promptStep(id);
        } else if (id == PasswordPrompt::Cancel) {
            closePasswordDialog();
            // The prompt is reset before giveUp runs, so giveUp may start a new check without
            // having it wiped afterwards.
            const std::function<void()> giveUp = std::exchange(prompt, {}).giveUp;
            if (giveUp)
                giveUp();
        }
    });
    theDialogRequester.setGadgetText(PasswordPrompt::TeamLine,
                                     league::FormatTeamName(*prompt.team) + " are locked by a password.");
    ShowDialogRequester();
    theDialogRequester.clickGadget(PasswordPrompt::Field, true);
}

void promptStep(int input)
{
    using enum PasswordPrompt::State;
    bool match = false;
    if (input == PasswordPrompt::AskAgain)
        prompt.state = AskedOnce;
    else
        match = theDialogRequester.getGadgetText(PasswordPrompt::Field) == prompt.password;

    if (match) {
        closePasswordDialog();
        // Reset before the screen runs again, so that a check started by the screen begins from
        // Idle.
        std::exchange(prompt, {}).team->setClaimed(true);
        RerunScreen();
    } else if (prompt.state == Idle) {
        prompt.state = AskedOnce;
        // Goes round once more through CheckTeamPassword, which reads the password afresh and
        // comes back here as AskedOnce. The callback is moved out and handed over, as that
        // function stores it again.
        CheckTeamPassword(*prompt.team, std::exchange(prompt.giveUp, {}));
    } else if (prompt.state == AskedOnce) {
        prompt.state = Waiting;
        showPasswordDialog();
    } else {
        // Another try, from an empty field. The line has no ground of its own, so the whole dialog is drawn again.
        theDialogRequester.setGadgetText(PasswordPrompt::Field, {});
        theDialogRequester.setGadgetText(PasswordPrompt::TeamLine, "That is not the password. Try again, or Cancel.");
        theDialogRequester.draw();
        theDialogRequester.clickGadget(PasswordPrompt::Field, true);
    }
}

// A team must be controlled by a person; in the remote mode for one team it must also be the team
// that the settings name.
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
    // A number outside the table throws here, whereas RunScreen answers it with false.
    screens.table.at(number) = screen;
}

bool RunScreen(int number)
{
    if (number < 0 || number >= ScreenCount)
        return false;
    // Set before the call, so that ScreenNumber and RerunScreen already mean this screen while it
    // runs.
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
    // The exit function learns whether the next screen has the same exit, and returns false to
    // refuse. It is dropped either way. After a refusal the number is that of the new screen, so a
    // later RerunScreen goes there without asking again.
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
    // While the dialog is up, the menu bar is inactive and all its items are disabled.
    // SetMenuBarActive also brings back the normal cursor after the busy one set on opening.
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

void CheckTeamPassword(league::Team& team, std::function<void()> giveUp)
{
    // Cut to the eight characters that are compared, so a longer stored password is matched by its
    // beginning.
    prompt.password = team.record().password.substr(0, PasswordPrompt::Longest);
    // With no password, or a team already claimed, no dialog is needed: the claim is worked out
    // anew from who controls the team, and the screen carries on.
    if (prompt.password.empty() || team.claimed()) {
        team.setClaimed(isUsersTeam(team));
        prompt = {};
        RerunScreen();
        return;
    }
    prompt.team = &team;
    // Stored before the first step, since promptStep takes the team, the password and the callback
    // from the prompt.
    prompt.giveUp = std::move(giveUp);
    promptStep(PasswordPrompt::Check);
}

} // namespace toolkit

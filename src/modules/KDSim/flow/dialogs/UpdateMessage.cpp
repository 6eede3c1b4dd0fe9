/*
 * Shows a modal message about the game with up to three buttons and returns the button that was
 * chosen. The button mask becomes a list of choices with control ids, the layout is built from
 * that list, and the dialog ends with an id that is looked up in the same list again. A countdown
 * can answer with the first choice, and a command from the dialog stops it. When there is no main
 * window, or the game is quitting or being left, the first choice is returned without a dialog.
 */
#include "engine/Utility/input/PlayerInput.h"
#include "engine/Utility/time/FrameTimer.h"
#include "modules/KDSim/flow/ControlMenus.h"
#include "modules/KDSim/flow/dialogs/DialogPosition.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/GameUpdateMessage.h"
#include "platform/dialogs/Dialog.h"

namespace ballpark {

using namespace platform;
using namespace platform::layout;

namespace {

enum ControlId { TextId = 1016, LeftButtonId, MiddleButtonId, RightButtonId };
constexpr int CloseTimer = 1;

struct Choice {
    GameUpdateMessage::Button button;
    std::string_view caption;
    int id = 0;
};

std::vector<Choice> choicesOf(unsigned buttons)
{
    using enum GameUpdateMessage::Button;
    constexpr std::size_t MaxChoices = 3;
    std::vector<Choice> choices = {{Ok, "OK"}, {Accept, "Accept"}, {Lineup, "Lineup"}, {Cancel, "Cancel"}};
    // A mask of 0 counts as Ok, so a caller that names no buttons still gets one.
    std::erase_if(choices, [&](const Choice& choice) { return (choice.button & (buttons != 0 ? buttons : Ok)) == 0; });
    // The cut falls at the end: with all four bits set, OK, Accept and Lineup stay and Cancel
    // goes.
    choices.resize(std::min(choices.size(), MaxChoices));

    for (Choice& choice : choices)
        choice.id = MiddleButtonId;
    // One choice keeps the middle id, two take left and right, and three use all of them. The ids
    // differ, so show can find the choice by its id.
    if (choices.size() > 1) {
        choices.front().id = LeftButtonId;
        choices.back().id = RightButtonId;
    }
    return choices;
}

DialogSpec messageDialog(std::optional<Side> side, std::string_view text, const std::vector<Choice>& choices)
{
    std::vector<Layout> buttons{spring()};
    // This must stay a reference, as the default button is recognised by its address in the list.
    for (const Choice& choice : choices)
        buttons.push_back(&choice == &choices.front() ? defaultButton(choice.id, choice.caption)
                                                      : button(choice.id, choice.caption));
    buttons.push_back(spring());
    // The text is no tab stop, or its notice of the first focus would stop the countdown.
    return {.title = side ? theGameSet.teamName(*side) + " Update" : "Game Update",
            .content = column({edit(TextId, text).readOnly().lines(7).width(340).noTabStop(), row(std::move(buttons))}),
            .closeBox = false};
}

} // namespace

GameUpdateMessage::Button GameUpdateMessage::show(std::optional<Side> side, const PlayerInput& input, unsigned buttons,
                                                  std::string_view text, int timeOutMs)
{
    const std::vector<Choice> choices = choicesOf(buttons);
    // This comes first, so that menus and the sound listener are left as they are when nothing is
    // shown.
    if (!theMainWindow.window() || theGame.isQuitting() || theGame.isLeaving())
        return choices.front().button;
    closeControlMenus();
    theGameSound.setListener({}, FrameTimer::frameCount());

    const auto UpdateMessageDlgProc = [&](const Message& message) {
        const Dialog dialog(message.window);
        keepDialogPosition(message, "Message");
        return message.match(
            [&](const msg::InitDialog&) {
                if (input.isComputer() || input.devices() == input::AllDevices)
                    dialog.setTimer(CloseTimer, timeOutMs);
            },
            [&](const msg::Timer&) { dialog.end(choices.front().id); },
            [&](const msg::Command& command) {
                // Somebody is reading it.
                dialog.killTimer(CloseTimer);
                // The three button ids follow one another. A command from the text, whose id lies
                // below them, stops the countdown but leaves the dialog open.
                if (command.id >= LeftButtonId && command.id <= RightButtonId)
                    dialog.end(command.id);
            });
    };
    const int id = Dialog::run(messageDialog(side, text, choices), theMainWindow.window(), UpdateMessageDlgProc);
    // An id that belongs to no choice counts as the last one, which is Cancel for a message with
    // OK and Cancel.
    const auto chosen = std::ranges::find(choices, id, &Choice::id);
    return (chosen == choices.end() ? choices.back() : *chosen).button;
}

} // namespace ballpark

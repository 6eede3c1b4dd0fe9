/*
 * Builds the launcher's two dialogs and turns the id that ends each one into a typed answer. A
 * GameChoice is itself the id of its button, while the start dialog looks its id up in the table
 * that its buttons are made from. Each dialog has a small procedure that ends it with the id of a
 * command.
 */
#include "launcher/Dialogs.h"

#include "platform/dialogs/Dialog.h"
#include "platform/windows/Message.h"

#include <algorithm>

namespace launcher {

using namespace platform;
using namespace platform::layout;

namespace {

constexpr int ButtonWidth = 130;
// Named because this button is both the default one and the one that gets the focus.
constexpr int QuickStartId = 202;

/// Row by row.
constexpr struct StartButton {
    int id;
    std::string_view text;
    ModuleId module;
} StartButtons[] = {
    {205, "Shell &Wrapper", ModuleId::Clubhouse},
    {203, "&Head to Head", ModuleId::HeadToHead},
    {102, "&Intro Video", ModuleId::IntroMovie},
    {201, "&Shell", ModuleId::LeagueShell},
    {1002, "&Lineup", ModuleId::Lineup},
    {1001, "&Champ Video", ModuleId::ChampMovie},
    {QuickStartId, "&Quick Start", ModuleId::Game},
    {1003, "&Tallyman", ModuleId::Tallyman},
};

// Ties each choice to its button, so the enum's values cannot change without changing the ids in
// the dialog.
constexpr int idOf(GameChoice choice)
{
    return static_cast<int>(choice);
}

// Ids outside 1007 to 1010 leave the dialog open. A new choice needs an id within that range, or
// the test here has to grow with it.
bool endWithChoice(const Message& message)
{
    return message.match([&](const msg::Command& command) {
        if (command.id >= idOf(GameChoice::Play) && command.id <= idOf(GameChoice::Delete))
            Dialog(message.window).end(command.id);
    });
}

bool endWithButton(const Message& message)
{
    return message.match([&](const msg::InitDialog&) { message.window.child(QuickStartId).focus(); },
                         [&](const msg::Command& command) { Dialog(message.window).end(command.id); });
}

} // namespace

std::optional<GameChoice> runGameInProgressDialog(Window owner)
{
    const DialogSpec spec = {.title = "There is a game in progress.",
                             .content =
                                 grid(2, {defaultButton(idOf(GameChoice::Play), "Play / Watch").width(ButtonWidth),
                                          button(idOf(GameChoice::Simulate), "Simulate"),
                                          button(idOf(GameChoice::SaveForLater), "Save for later"),
                                          button(idOf(GameChoice::Delete), "Delete")})
                                     .even(),
                             .closeBox = false};
    const int id = Dialog::run(spec, owner, endWithChoice);
    // The cast holds because endWithChoice lets only the four choices through; an aborted dialog
    // is the other result.
    return id == Dialog::Aborted ? std::nullopt : std::optional(static_cast<GameChoice>(id));
}

ModuleId runStartDialog(Window owner)
{
    std::vector<Layout> buttons;
    for (const auto& [id, text, module] : StartButtons)
        buttons.push_back((id == QuickStartId ? defaultButton(id, text) : button(id, text)).width(ButtonWidth));
    const DialogSpec spec = {"Welcome To Zizodevu",
                             column({grid(3, std::move(buttons)).even(), space(12),
                                     button(CancelId, "E&xit").width(ButtonWidth).align(Align::Center)})};

    // Id 203 finds HeadToHead. The Exit button's id and an aborted dialog match no row, and so end
    // the program.
    const auto chosen = std::ranges::find(StartButtons, Dialog::run(spec, owner, endWithButton), &StartButton::id);
    return chosen == std::end(StartButtons) ? ModuleId::End : chosen->module;
}

} // namespace launcher

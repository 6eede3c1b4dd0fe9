/*
 * Leads a game through five steps: the home starter, the visiting starter, the two lineups in the
 * same order, and the start of play. A person's step waits for a button, while a computer's step
 * moves on by itself at event 0. advance() prepares the game for the next step and tells the host,
 * which draws its screen and opens this dialog again, so open() has to show any step from the
 * start.
 */
#include "modules/lineup/PregameDialog.h"

#include "modules/lineup/Req/StatGrid.h"
#include "toolkit/Dugout/Stuff/Menureq.h"
#include "toolkit/Vm/ShellApp.h"

namespace lineup {
namespace {

using namespace league;
using namespace toolkit;

constexpr int Layout = 20;
enum GadgetId { Play = 31, Back, Prompt };

struct TeamGadgets {
    int name, starter, positions, batters, hands;
};
/// By side.
constexpr TeamGadgets Teams[] = {{14, 16, 20, 21, 22}, {2, 4, 8, 9, 10}};

struct StepGadgets {
    int accept, edit;
    std::string_view prompt;
};
// Indexed by the step. The last one has Play for both buttons, and handle() deals with Play first,
// so advance() cannot run past it.
constexpr StepGadgets Steps[] = {
    {5, 6, "Home team: accept your starter, or choose another."},
    {17, 18, "Visitors: accept your starter, or choose another."},
    {11, 12, "Home team: accept your lineup, or change it."},
    {23, 24, "Visitors: accept your lineup, or change it."},
    {Play, Play, "The cards are in. Play ball!"},
};

} // namespace

// A blank stands for a missing player, so that the gadget still gets a text.
std::string nameText(const PlayerRecord* player)
{
    return player ? FormatPlayerName(*player, NameOrder::FirstLast) : " ";
}

// The caller picks the hand by a member pointer: throws for a pitcher, bats for a batter.
std::string handText(const PlayerRecord* player, Hand (PlayerRecord::*hand)() const)
{
    const std::string letter = player ? StatCell{ValueType::Hand, static_cast<int>((player->*hand)())}.shown() : "";
    return letter.empty() ? " " : letter;
}

void PregameDialog::open()
{
    OpenDialogRequester(Layout, true, [this](int event) { handle(event); });
    showTeam(VisitingSide);
    showTeam(HomeSide);
    showStep();
    ShowDialogRequester();
    if (!waitsForPerson())
        SetBusyCursor();
    // After a step the dialog is opened again without having been closed, so the handler may still
    // be there. A second one would be added without this check.
    if (tickSlot_ == NoSlot)
        tickSlot_ = theShellApp.addTickHandler(AlwaysCycle);
}

void PregameDialog::showTeam(int side)
{
    const TeamGadgets& ids = Teams[side];
    const Team& team = *matchup_.teams.at(side);
    const PlayerRecord* starter = team.playerById(game_.getStarter(side));
    theDialogRequester.setGadgetText(ids.name, FormatTeamName(team));
    // The starter's gadget takes two texts, first his name and then his hand.
    theDialogRequester.setGadgetText(ids.starter, nameText(starter));
    theDialogRequester.setGadgetText(ids.starter, handText(starter, &PlayerRecord::throws));

    // The lists stay empty until both starters are accepted, as the lineups are filled in only
    // then. One callback serves all three columns and tells them apart by gadget id.
    const auto cellAt = [this, side, &ids, &team](int slot, int column) -> std::optional<ListItem> {
        if (step_ < HomeLineup || slot >= std::ssize(game_.getBattingOrder(side)))
            return std::nullopt;
        const GameRecord::Batter batter = game_.batterAt(side, slot);
        if (column == ids.positions)
            return ListItem{StatCell{ValueType::Position, static_cast<int>(batter.position)}.shown()};
        const PlayerRecord* player = team.playerById(batter.id);
        return ListItem{column == ids.batters ? nameText(player) : handText(player, &PlayerRecord::bats)};
    };
    for (const int column : {ids.positions, ids.batters, ids.hands})
        theDialogRequester.setListCallback(column, cellAt);
}

void PregameDialog::showStep()
{
    for (int step = HomeStarter; step <= Ready; ++step) {
        const bool enabled = step == step_ && waitsForPerson();
        for (const int id : {Steps[step].accept, Steps[step].edit}) {
            theDialogRequester.enableGadget(id, enabled);
            // A button looks the same when it is disabled, so only those that work are shown.
            if (!enabled)
                theDialogRequester.hideGadget(id);
        }
    }
    theDialogRequester.setGadgetText(Prompt,
                                     waitsForPerson() ? Steps[step_].prompt : "The computer is making up its mind.");
}

bool PregameDialog::waitsForPerson() const
{
    // The last step waits for a person even if the computer manages both teams.
    return step_ == Ready || game_.controller(sideOfStep()).code != Controller::Computer;
}

void PregameDialog::handle(int event)
{
    // These two work at any step, so they are tested before the buttons of the current one.
    if (event == Play || event == Back) {
        close();
        host_.finish(event == Play ? platform::ModuleId::Game : platform::ModuleId::LeagueShell);
    } else if (event == Steps[step_].accept || (event == 0 && !waitsForPerson())) {
        advance();
    } else if (event == Steps[step_].edit) {
        // The step stays as it is, so the dialog comes back to it after the edit.
        close();
        host_.edit(sideOfStep(), step_ < HomeLineup ? EditMode::Starter : EditMode::Lineup);
    }
}

/// Each step ends by making ready what the next one shows.
void PregameDialog::advance()
{
    SetBusyCursor();
    // The computer picks the visitors' starter only after the home starter is accepted.
    if (step_ == HomeStarter && game_.isComputerManaged(VisitingSide))
        AutoStarter(game_, VisitingSide, matchup_);
    // Both starters are now known, so both saved lineups can be put in. If the computer manages a
    // side, its lineup is worked out below when its own step comes.
    if (step_ == VisitingStarter) {
        ApplySavedLineup(game_, HomeSide, matchup_);
        ApplySavedLineup(game_, VisitingSide, matchup_);
    }
    // Comes before the next test, which asks for the side of the new step.
    ++step_;
    if ((step_ == HomeLineup || step_ == VisitingLineup) && game_.isComputerManaged(sideOfStep()))
        AutoLineup(game_, sideOfStep(), matchup_);
    host_.gameChanged();
}

void PregameDialog::close()
{
    stopTicks();
    theDialogRequester.close();
}

void PregameDialog::stopTicks()
{
    // The slot is cleared as it is given up, so the next open() adds a handler again.
    theShellApp.removeTickHandler(std::exchange(tickSlot_, NoSlot));
}

} // namespace lineup

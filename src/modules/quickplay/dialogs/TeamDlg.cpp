/*
 * Fills a sorted list with the pool's teams and stores the selected one for one side. Each line
 * carries the team's index in the pool, because sorting separates it from its position.
 */
#include "modules/quickplay/dialogs/TeamDlg.h"

#include "modules/quickplay/models/PlayerPoolMod.h"
#include "modules/quickplay/models/TeamPairMod.h"

namespace clubhouse {

using namespace platform::layout;

namespace {

constexpr int TeamList = 1030;

} // namespace

platform::Layout TeamDlg::content() const
{
    return column({label("Select a team:"), listBox(TeamList).sorted().lines(16).width(240)});
}

void TeamDlg::init()
{
    const PlayerPoolMod& pool = mods().get<PlayerPoolMod>();
    for (int team = 0; team < pool.teamCount(); ++team)
        dialog().list(TeamList).add(pool.teamName(team), team);
    select(TeamList, mods().get<TeamPairMod>().index(side_));
}

void TeamDlg::apply()
{
    TeamPairMod& teams = mods().get<TeamPairMod>();
    // With no selection, the side keeps its present team.
    teams.setIndex(side_, selected(TeamList, teams.index(side_)));
    send(parent(), chosen_);
}

} // namespace clubhouse

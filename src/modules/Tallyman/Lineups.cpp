/*
 * Follows a game's lineups from the starters through the substitutions. The constructor enters the
 * starters; announce holds most changes back, and makeAnnouncedChanges puts the waiting ones into
 * effect in the order in which they stand. A change in effect marks the man's role in the box
 * score, may give him a place among the batters, updates the fielders and tells the pitcher
 * decisions of a reliever.
 */
#include "modules/Tallyman/Lineups.h"

#include "modules/Tallyman/UpdateFailure.h"

#include <algorithm>

namespace tallyman {

using league::SubstitutionEvent;
using league::SubstitutionKind;

namespace {

Role roleOf(const SubstitutionEvent& change)
{
    switch (change.kind) {
    case SubstitutionKind::PinchHitter: return Role::PinchHitter;
    case SubstitutionKind::PinchRunner: return Role::PinchRunner;
    case SubstitutionKind::ReliefPitcher: return roleAt(FieldPosition::Pitcher);
    case SubstitutionKind::Defensive: break;
    }
    // A defensive change names its role by number, from catcher to designated hitter. A pitcher
    // comes in as a ReliefPitcher instead, so a defensive change to pitcher is refused.
    const auto role = static_cast<Role>(change.position);
    RequireConsistent(role >= roleAt(FieldPosition::Catcher) && role <= Role::DesignatedHitter);
    return role;
}

std::optional<FieldPosition> inTheField(int number)
{
    const auto position = static_cast<FieldPosition>(number);
    const bool isFielder = position >= FieldPosition::Pitcher && position <= FieldPosition::RightField;
    return isFielder ? std::optional(position) : std::nullopt;
}

// The main role is the first, except that a place in the field replaces one as hitter or runner: a
// pinch hitter who stays in left field is listed there, and a later move to right does not change
// that. Games are set to 1, not counted up, so further roles add no game.
void play(GameContext& game, int side, RosterLine& line, Role role)
{
    line.played.add(role);
    if (line.role == Role::None || (role < Role::DesignatedHitter && line.role >= Role::DesignatedHitter))
        line.role = role;
    game.linesOf(side, line.id)->batting.edit().games = 1;
    game.lines[side].total.batting.edit().games = 1;
}

} // namespace

Lineups::Lineups(GameContext& game, const league::GameRecordData& start, PitcherDecisions& pitchers)
    : game_(game), pitchers_(pitchers)
{
    for (const int side : BothSides) {
        const league::TeamBlock& team = start.teams[side];
        for (const FieldPosition position : league::AllPositions) {
            fielders_[side][position] = position == FieldPosition::Pitcher ? team.starter : team.fielders[position];
            enterStarter(side, fielders_[side][position], roleAt(position));
        }

        // Quick play allows a designated hitter also to a team that names none.
        const PlayerId hitter = team.fielders[FieldPosition::DesignatedHitter];
        hasDesignatedHitter_[side] = team.options.designatedHitter && league::isPlayer(hitter);
        if (hasDesignatedHitter_[side])
            enterStarter(side, hitter, Role::DesignatedHitter);

        std::vector<TeamGameBlock::Batter>& batters = game.box.teams[side].batters;
        // The slot is the length of the list before the man is added, so an empty list gives 0 to
        // the leadoff man.
        for (const PlayerId id : team.battingOrder)
            batters.push_back({id, static_cast<std::uint8_t>(batters.size())});
    }
}

void Lineups::enterStarter(int side, PlayerId id, Role role)
{
    if (RosterLine* line = game_.box.teams[side].find(id)) {
        line->started.add(role);
        play(game_, side, *line, role);
    }
}

void Lineups::announce(const SubstitutionEvent& change)
{
    // A defensive change without a position is the game's word for one who takes the DH's turn at bat. He plays
    // from now, as the DH.
    if (change.kind == SubstitutionKind::Defensive && change.position == 0) {
        play(game_, change.team, *game_.box.teams[change.team].find(static_cast<PlayerId>(change.player)),
             Role::DesignatedHitter);
        return addBatter(change, std::nullopt);
    }

    std::erase_if(announced_, [&](const SubstitutionEvent& earlier) {
        return earlier.kind == change.kind && earlier.team == change.team && earlier.position == change.position;
    });
    announced_.push_back(change);
}

void Lineups::makeAnnouncedChanges()
{
    for (const SubstitutionEvent& change : announced_)
        make(change);
    announced_.clear();
}

void Lineups::make(const SubstitutionEvent& change)
{
    const int side = change.team;
    const auto id = static_cast<PlayerId>(change.player);
    const Role role = roleOf(change);
    play(game_, side, *game_.box.teams[side].find(id), role);

    const std::optional<FieldPosition> position = inTheField(static_cast<int>(role));
    // With a designated hitter the pitcher does not bat. The batter must be added before fielders_
    // changes, because his slot may be looked up through the man he replaces.
    if (position != FieldPosition::Pitcher || !hasDesignatedHitter_[side])
        addBatter(change, position ? position : inTheField(change.position));
    if (position)
        fielders_[side][*position] = id;
    if (position == FieldPosition::Pitcher)
        pitchers_.relieve(side, id, change.runnersOn);
}

void Lineups::addBatter(const SubstitutionEvent& change, std::optional<FieldPosition> position)
{
    std::vector<TeamGameBlock::Batter>& batters = game_.box.teams[change.team].batters;
    const auto listed = [&](PlayerId id) { return std::ranges::find(batters, id, &TeamGameBlock::Batter::id); };
    const auto id = static_cast<PlayerId>(change.player);
    if (listed(id) != batters.end())
        return;

    // A slot of 0 or more given with the change comes first. Otherwise a new catcher takes over
    // the old catcher's slot, say 7; if the man replaced is not among the batters, the new one is
    // not listed.
    if (change.battingSlot >= 0)
        batters.push_back({id, static_cast<std::uint8_t>(change.battingSlot)});
    else if (const auto replaced = position ? listed(fielders_[change.team][*position]) : batters.end();
             replaced != batters.end())
        batters.push_back({id, replaced->slot});
}

} // namespace tallyman

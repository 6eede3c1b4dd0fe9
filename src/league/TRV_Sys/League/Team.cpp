/*
 * Holds a team's record, standings and roster together, filled either from the tables or from a
 * saved game. The team keeps one flag for its own record, which edit and assign set and save
 * clears, while the roster is asked to save itself separately.
 */
#include "league/TRV_Sys/League/Team.h"

#include <utility>

namespace league {

int Team::load(std::uint8_t number, TTable& teams, XsTable* standings, RTable& rosters)
{
    if (const int result = teams.read(number, record_); result != 0)
        return result;

    // Clearing first keeps the figures of a team loaded earlier from reaching the roster when
    // there are no standings to read.
    standings_ = {};
    const int result = standings ? standings->read(number, standings_) : RecordNotFound;
    if (result != 0 && result != RecordNotFound)
        return result;

    roster_.setCondition(standings_.overall.wins, standings_.overall.losses);
    return roster_.load(number, rosters);
}

int Team::save(TTable& teams, RTable& rosters)
{
    const int result = std::exchange(changed_, false) ? teams.write(record_) : 0;
    return result != 0 ? result : roster_.save(rosters);
}

void Team::loadFromGame(const TeamRecord& team, const RosterRecord& roster)
{
    record_ = team;
    standings_ = {};
    roster_.loadFromRecord(team.number, roster);
}

void Team::assign(const Team& other)
{
    if (this == &other)
        return;
    changed_ = !equals(other);
    if (!changed_)
        return;
    record_ = other.record_;
    standings_ = other.standings_;
    roster_.assign(other.roster_);
}

bool Team::equals(const Team& other) const
{
    // The copy is given our three place numbers, so that one comparison covers all the other
    // fields.
    TeamRecord inOurPlace = other.record_;
    inOurPlace.associationNumber = record_.associationNumber;
    inOurPlace.leagueNumber = record_.leagueNumber;
    inOurPlace.divisionNumber = record_.divisionNumber;
    return inOurPlace == record_ && roster_.equals(other.roster_);
}

TeamRecord& Team::edit()
{
    changed_ = true;
    return record_;
}

bool Team::resolvePlayers(std::span<const PlayerId> ids, std::span<const PlayerRecord*> players) const
{
    bool complete = true;
    for (std::size_t i = 0; i < std::min(ids.size(), players.size()); ++i) {
        players[i] = playerById(ids[i]);
        // An empty place gives a null pointer without making the lineup incomplete. The loop goes
        // on after a missing player, so that the later places are filled too.
        complete = complete && (players[i] || !isPlayer(ids[i]));
    }
    return complete;
}

std::string FormatTeamName(const Team& team)
{
    return team.record().name + " " + team.record().nickname;
}

} // namespace league

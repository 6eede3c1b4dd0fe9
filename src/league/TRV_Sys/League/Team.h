#pragma once

/// A team of the league model: its record, its standings and its roster.

#include "league/TRV_Sys/League/RosterData.h"

namespace league {

class Team {
public:
    /// Without a table of standings, or a record in it, the team has played no game.
    int load(std::uint8_t number, TTable& teams, XsTable* standings, RTable& rosters);
    /// What has changed of its record and its roster.
    int save(TTable& teams, RTable& rosters);
    /// From GameRecord::getTeamRecord and getRosterRecord.
    void loadFromGame(const TeamRecord& team, const RosterRecord& roster);

    /// Marks the team changed if the other differs, and only then copies it. The players and the claim stay.
    void assign(const Team& other);
    /// Where it stands, in its association or in the table, is not compared.
    bool equals(const Team& other) const;

    const TeamRecord& record() const { return record_; }
    /// For changing it in place, which marks the team changed.
    TeamRecord& edit();
    bool changed() const { return changed_; }

    const StandingsRecord& standings() const { return standings_; }
    const RosterData& roster() const { return roster_; }
    RosterData& roster() { return roster_; }

    /// Whether the user has taken it as his.
    bool claimed() const { return claimed_; }
    void setClaimed(bool claimed) { claimed_ = claimed; }

    int number() const { return record_.number; }
    const std::string& teamName() const { return record_.name; }

    const BattingOrder& battingOrderVsLeft() const { return lineups().orderVsLeft; }
    const BattingOrder& battingOrderVsRight() const { return lineups().orderVsRight; }
    const Alignment& fieldersVsLeft() const { return lineups().fieldersVsLeft; }
    const Alignment& fieldersVsRight() const { return lineups().fieldersVsRight; }
    const SavedLineups& lineups() const { return roster_.record().lineups; }
    bool savedAlignmentHasDH() const { return isPlayer(fieldersVsLeft()[FieldPosition::DesignatedHitter]); }
    PlayerId rotationStarter(std::size_t gamesAhead) const { return roster_.rotationStarter(gamesAhead); }

    const PlayerRecord* playerById(PlayerId id) const { return roster_.playerById(id); }
    /// A lineup's players, with none for an empty place. False when one of them is not on the roster.
    bool resolvePlayers(std::span<const PlayerId> ids, std::span<const PlayerRecord*> players) const;
    void releasePlayers() { roster_.releasePlayers(); }

private:
    TeamRecord record_;
    StandingsRecord standings_;
    RosterData roster_;
    bool changed_ = false;
    bool claimed_ = false;
};

/// "Boston Lamplighters".
std::string FormatTeamName(const Team& team);

} // namespace league

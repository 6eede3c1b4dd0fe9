#pragma once

/// The teams and players of the default association, from which every quick game is picked.

#include "league/TRV_Sys/League/Association.h"
#include "modules/quickplay/models/ModBase.h"

namespace clubhouse {

/// Nobody is a short reliever.
enum class PitcherRole { None, Starter, LongReliever, ShortReliever };

/// A player, with last season's line.
struct PoolEntry {
    league::PlayerId id = league::NoPlayer;
    std::string name; ///< "Mercer, Abel"
    int team = 0;     ///< Its index in the pool.
    league::Hand bats = league::Hand::Right;
    league::Hand throws = league::Hand::Right;
    league::FieldPosition position = league::FieldPosition::Pitcher;
    PitcherRole role = PitcherRole::None;
    league::Ratings ratings;

    int homeRuns = 0;
    int runsBattedIn = 0;
    int battingAverage = 0; ///< Thousandths.
    int wins = 0;
    int losses = 0;
    int strikeouts = 0;
    int earnedRunAverage = 0; ///< Thousandths.
};

/// Every player is a batter, pitchers too.
enum class PoolView { Batters, Pitchers };

/// What a list of players is narrowed to. The settings file keeps these numbers.
struct FilterKey {
    static constexpr int AllHands = 4;
    static constexpr int AllPositions = 10;
    static constexpr int AllRoles = 4;
    static constexpr int AllTeams = 63;

    int hand = AllHands; ///< With which a batter bats, or a pitcher throws.
    int position = AllPositions;
    int role = AllRoles;
    int team = AllTeams;
};

/// Empty when the association cannot be opened.
class PlayerPoolMod : public ModBase {
public:
    static constexpr ModId Id = ModId::PlayerPool;

    explicit PlayerPoolMod(ModLibr&);

    const std::string& associationName() const { return association_.baseName(); }
    int teamCount() const { return static_cast<int>(association_.teamList().size()); }
    /// Counted from 0, with its players loaded. Null when there is no such team.
    const league::Team* teamAt(int index) const { return association_.teamAt(index + 1); }
    std::string teamName(int index) const;

    /// Team by team, and in the order of each roster.
    std::vector<const PoolEntry*> filter(PoolView view, const FilterKey& key) const;

private:
    void listPlayers(int team, league::StatSuperFileHandle& statistics);

    league::Association association_;
    std::vector<PoolEntry> entries_;
};

} // namespace clubhouse

#pragma once

/// A game's box score, as its daily statistics file keeps it.

#include "league/Events/Events.h"
#include "league/Records/GameRecordData.h"

#include <vector>

namespace tallyman {

using league::FieldPosition;
using league::PlayerId;

/// What a man did in a game: a position by the scorer's number, or one of these.
enum class Role : std::uint8_t { None = 0, DesignatedHitter = 10, PinchHitter, PinchRunner };

constexpr Role roleAt(FieldPosition position)
{
    return static_cast<Role>(position);
}

struct RoleSet {
    std::uint16_t bits = 0;

    static constexpr int bitOf(Role role) { return 1 << (static_cast<int>(role) - 1); }
    void add(Role role) { bits = static_cast<std::uint16_t>(bits | bitOf(role)); }
    bool has(FieldPosition position) const { return (bits & bitOf(roleAt(position))) != 0; }
    bool isEmpty() const { return bits == 0; }
};

struct RosterLine {
    PlayerId id = league::NoPlayer;
    RoleSet played;
    RoleSet started;
    Role role = Role::None; ///< His first, unless he came in as a pinch player and stayed to field.
    std::uint16_t pitches = 0;
    std::uint16_t strikes = 0;
    std::uint16_t pickedOff = 0;

    /// His season's, this game included.
    std::uint16_t holds = 0;
    std::uint16_t saves = 0;
    std::uint16_t wins = 0;
    std::uint16_t losses = 0;

    void transfer(engine::Transfer& io);
};

struct PitcherStint {
    PlayerId pitcher = league::NoPlayer;
    std::uint16_t outsAtEntry = 0; ///< The game's.
    std::uint16_t battersFaced = 0;
    std::uint16_t outs = 0;

    void transfer(engine::Transfer& io);
};

struct TeamGameBlock {
    static constexpr std::size_t MaxPlayers = league::TeamBlock::RosterSize;
    static constexpr std::size_t MaxNoOutStints = 25;

    struct Batter {
        PlayerId id = league::NoPlayer;
        std::uint8_t slot = 0;
    };

    std::uint8_t teamNumber = 0;
    std::uint8_t totalsId = 0; ///< What the team's own statistics are kept under.
    std::string association;
    std::string name;
    std::string nickname;
    std::string shortName;
    std::array<RosterLine, MaxPlayers> roster{};
    /// These three are in the order of appearance.
    std::vector<Batter> batters;
    std::vector<PlayerId> pitchers;
    std::vector<PitcherStint> noOutStints; ///< "Mercer pitched to two batters in the eighth."
    std::uint16_t runs = 0;
    decltype(league::LineScore::inningRuns) inningRuns{};
    std::uint16_t leftOnBase = 0;
    std::uint16_t doublePlays = 0;
    std::uint16_t triplePlays = 0;

    /// None for a man who is not on the roster.
    const RosterLine* find(PlayerId id) const;
    RosterLine* find(PlayerId id);

    void transfer(engine::Transfer& io);
};

struct GameInfoBlock {
    league::SeasonPhase phase = league::SeasonPhase::Exhibition;
    std::string stadium;
    std::uint16_t seconds = 0;
    engine::DayNumber date;
    std::uint16_t outs = 0;
    league::Weather weather; ///< With only the delays that the game lasted to see.

    void transfer(engine::Transfer& io);
};

struct GameStatsRecord {
    /// Without the scrambler's key.
    static constexpr std::size_t Size = 2696;

    std::array<TeamGameBlock, 2> teams;
    GameInfoBlock info;

    void transfer(engine::Transfer& io);
};

} // namespace tallyman

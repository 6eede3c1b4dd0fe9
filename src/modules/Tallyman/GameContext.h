#pragma once

/// Everything that is made of one game's events: its box score, and a set of statistics for each man and each team.

#include "league/Records/StatLines.h"
#include "modules/Tallyman/BoxScore.h"

#include <optional>

namespace tallyman {

constexpr std::array<int, 2> BothSides = {league::VisitingSide, league::HomeSide};

constexpr int opponentOf(int side)
{
    return side == league::HomeSide ? league::VisitingSide : league::HomeSide;
}

constexpr int OutsInHalfInning = 3;
constexpr int OutsInInning = 2 * OutsInHalfInning;

constexpr int fieldingSideAfter(int outs)
{
    return outs % OutsInInning < OutsInHalfInning ? league::HomeSide : league::VisitingSide;
}

/// A record that comes to be when something is first counted in it.
template <class Line>
class Counted : public std::optional<Line> {
public:
    Line& edit() { return this->has_value() ? **this : this->emplace(); }
    /// All zero when nothing was counted.
    Line counts() const { return this->value_or(Line{}); }
};

template <class Line>
struct Splits {
    Counted<Line> all; ///< Which the splits by place and by month are taken from.
    Counted<Line> vsLeft;
    Counted<Line> scoringPosition;
    Counted<Line> closeAndLate;
};

/// One man's, or one team's.
struct GameLines {
    Counted<league::BattingTotals> batting;
    Splits<league::BattingSplit> battingSplits;
    Counted<league::PitchingTotals> pitching;
    Splits<league::PitchingSplit> pitchingSplits;
    Counted<league::FieldingTotals> fielding;
};

struct TeamLines {
    std::array<GameLines, TeamGameBlock::MaxPlayers> players; ///< In the order of the roster.
    GameLines total;
};

/// What the schedule keeps of a game.
struct DecisionRecord {
    struct Side {
        int runs = 0;
        PlayerId pitcher = league::NoPlayer; ///< The winner or the loser.
        PlayerId saver = league::NoPlayer;
    };

    std::array<Side, 2> sides;
    int innings = 0;
};

struct GameContext {
    GameStatsRecord box;
    int month = 0;
    std::array<TeamLines, 2> lines;
    std::vector<league::InjuryEvent> injuries;
    /// None when the events stop before the game's end.
    std::optional<DecisionRecord> decisions;

    /// None for a man who is not on that side's roster.
    GameLines* linesOf(int side, PlayerId id)
    {
        const RosterLine* line = box.teams[side].find(id);
        return line ? &lines[side].players[line - box.teams[side].roster.data()] : nullptr;
    }
};

} // namespace tallyman

#pragma once

/// The 483 statistics that a column can show. Stat set files keep these numbers.

#include <cstdint>

namespace lineup {

using StatId = std::uint32_t;

namespace stat {

/// The last ones each begin a run, whose order is that of StatCellFiller's tables.
enum : StatId {
    Name = 0,
    NameAgain,
    Team,
    Uniform,
    Position,
    SecondPosition,
    Bats,
    Throws,
    Age,
    Experience,
    RosterStatus,
    Health,
    Freshness,
    Contact,
    Power,
    AtBats = 31,
    Hits = 33,
    HomeRuns = 37,
    RunsBattedIn = 38,
    Walks = 42,
    Strikeouts = 44,

    HittingRatings = 13,
    BattingTotals = 30,
    FieldingTotals = 59,
    BattingSplits = 69,
    PitchingRatings = 213,
    PitchingTotals = 235,
    PitchingSplits = 279,
    Count = 483,
};

constexpr StatId BattingSplitSize = 12;
/// A split by batter or by situation has no wins, innings or earned runs.
constexpr StatId PitchingSplitSizes[] = {11, 11, 11, 20, 20, 11, 20, 20, 20, 20, 20, 20};

} // namespace stat
} // namespace lineup

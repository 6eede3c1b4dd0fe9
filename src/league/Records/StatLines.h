#pragma once

/// The records of the statistics superfile: a key, then counters.

#include "league/Records/Terms.h"

namespace league {

/// The stretch of games that a line adds up.
enum class StatPeriod : std::uint32_t {
    Week = 0x20000,
    Season = 0x20001,
    Career = 0x20002,
    Historical = 0x20003, ///< Last season.
    WeekByOpponent = 0x20010,
    SeasonByOpponent = 0x20011,
};

struct StatKey {
    static constexpr std::size_t Size = 6;
    /// So many bytes of a key select a whole period.
    static constexpr std::size_t PeriodSize = 4;

    StatPeriod period{};
    std::uint16_t id = 0; ///< A player's, or a team's number.

    void transfer(engine::Transfer& io);
    bool operator==(const StatKey&) const = default;
};

using Counter = std::uint16_t;

/// In the at-bats of a line, or the games of a fielding line: there is no such record. Also a rate without a value.
constexpr Counter NoValue = 0xFFFF;

/// What batters did: the player himself, or in a pitcher's line, those who faced him.
struct HittingCounts {
    StatKey key;
    Counter atBats = 0;
    Counter singles = 0;
    Counter doubles = 0;
    Counter triples = 0;
    Counter homeRuns = 0;
    Counter runsBattedIn = 0;
    Counter walks = 0;
    Counter strikeouts = 0;

    bool isEmpty() const { return atBats == NoValue; }
    int hits() const { return singles + doubles + triples + homeRuns; }
    int totalBases() const { return singles + 2 * doubles + 3 * triples + 4 * homeRuns; }
    bool operator==(const HittingCounts&) const = default;
};

/// What both kinds of totals count beyond that.
struct TotalCounts : HittingCounts {
    Counter hitByPitch = 0;
    Counter intentionalWalks = 0;
    Counter sacrificeHits = 0;
    Counter sacrificeFlies = 0;
    Counter games = 0;
    Counter runs = 0;
    Counter stolenBases = 0;
    Counter caughtStealing = 0;

    bool operator==(const TotalCounts&) const = default;
};

struct BattingSplit : HittingCounts {
    static constexpr std::size_t Size = 22;

    void transfer(engine::Transfer& io);
    bool operator==(const BattingSplit&) const = default;
};

struct BattingTotals : TotalCounts {
    static constexpr std::size_t Size = 40;

    Counter groundedIntoDoublePlays = 0;

    void transfer(engine::Transfer& io);
    bool operator==(const BattingTotals&) const = default;
};

struct PitchingSplit : HittingCounts {
    static constexpr std::size_t Size = 36;

    Counter games = 0;
    Counter gamesStarted = 0;
    Counter outs = 0;
    Counter wins = 0;
    Counter losses = 0;
    Counter saves = 0;
    Counter earnedRuns = 0;

    void transfer(engine::Transfer& io);
    bool operator==(const PitchingSplit&) const = default;
};

struct PitchingTotals : TotalCounts {
    static constexpr std::size_t Size = 70;

    Counter gamesStarted = 0;
    Counter gamesFinished = 0;
    Counter outs = 0;
    Counter battersFaced = 0;
    Counter wins = 0;
    Counter losses = 0;
    Counter saves = 0;
    Counter completeGames = 0;
    Counter shutouts = 0;
    Counter qualityStarts = 0;
    Counter earnedRuns = 0;
    Counter inheritedRunners = 0;
    Counter inheritedRunnersScored = 0;
    Counter holds = 0;
    Counter saveOpportunities = 0;
    Counter wildPitches = 0;

    void transfer(engine::Transfer& io);
    bool operator==(const PitchingTotals&) const = default;
};

struct FieldingLine {
    std::uint32_t outsPlayed = 0;
    Counter games = 0;
    Counter putouts = 0;
    Counter assists = 0;
    Counter errors = 0;
    Counter doublePlays = 0;
    Counter passedBalls = 0;

    bool isEmpty() const { return games == NoValue; }
    bool operator==(const FieldingLine&) const = default;
};

struct FieldingTotals {
    static constexpr std::size_t Size = 150;

    StatKey key;
    PerPosition<FieldingLine> positions{};

    void transfer(engine::Transfer& io);
    bool operator==(const FieldingTotals&) const = default;
};

/// Counter by counter, for the five kinds of record; the key stays. A sum wraps, and a difference stops at 0.
template <class Line>
void addCounters(Line& line, const Line& more);
template <class Line>
void subtractCounters(Line& line, const Line& less);

} // namespace league

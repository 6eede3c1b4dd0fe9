/*
 * Builds the short texts that introduce a batter or a pitcher from the figures in his roster
 * entry. Each text has a headline, a line of main numbers and, if there is anything to tell, a
 * line of further tallies. The tallies pass through a filter that drops the zeros, so a man with
 * none gets no empty last line.
 */
#include "modules/KDSim/pitchbat/Introductions.h"

#include "engine/Math/Integer.h"
#include "modules/KDSim/records/Scoreboard.h"

#include <fmt/core.h>

namespace ballpark {
namespace {

constexpr int OutsPerGame = RegulationInnings * OutsPerHalf;

struct Tally {
    int count;
    std::string_view name;
};

/// ", 3 R, 1 HR", leaving out what he has none of.
std::string listOf(std::initializer_list<Tally> tallies)
{
    std::string list;
    for (const auto& [count, name] : tallies) {
        if (count != 0)
            list += fmt::format(", {} {}", count, name);
    }
    return list;
}

/// The same on a line of its own, or nothing.
std::string lineOf(std::initializer_list<Tally> tallies)
{
    const std::string list = listOf(tallies);
    // The list starts with a comma, which is cut off here. ", 2 RBI" becomes "  2 RBI", indented
    // by two spaces like the line above it.
    return list.empty() ? list : " " + list.substr(1) + "\r\n";
}

} // namespace

std::string batterIntroduction(const RosterEntry& batter, std::string_view team, bool hasBeenUp)
{
    const int atBats = batter.season.batting.atBats + batter.game.batting.atBats;
    const int hits = batter.season.batting.hits + batter.game.batting.hits;
    // In thousandths, rounded to the nearest: 2 hits in 3 at bats give (2000 + 1) / 3 = 667,
    // printed as 0.667. Without an at bat there is nothing to divide by, and it is 0.
    const int average = atBats == 0 ? 0 : ClampInt((hits * 1000 + atBats / 2) / atBats, 0, 1000);

    const BattingLine& line = hasBeenUp ? batter.game.batting : batter.season.batting;
    return fmt::format(
        "{} batting for {}\r\n  {}.{:03}, {}-{}{}\r\n{}", batter.lastName(), team, average / 1000, average % 1000,
        line.hits, line.atBats, listOf({{line.runs, "R"}, {line.homeRuns, "HR"}}),
        lineOf({{line.runsBattedIn, "RBI"}, {line.stolenBases, "SB"}, {line.walks, "BB"}, {line.strikeouts, "K"}}));
}

std::string pitcherIntroduction(const RosterEntry& pitcher, std::string_view team)
{
    const int pitches = pitcher.status.pitchCount;
    const PitchingLine& line = pitches > 0 ? pitcher.game.pitching : pitcher.season.pitching;
    // In hundredths of a run, cut off rather than rounded. With 27 outs to a game, 3 earned runs
    // in 20 outs give 8100 / 20 = 405, printed as 4.05, and those 20 outs print as 6.2 innings.
    const int era = line.outs == 0 ? 0 : 100 * line.earnedRuns * OutsPerGame / line.outs;
    const std::string headline = pitches > 0
                                     ? fmt::format("{} PT", pitches)
                                     : fmt::format("{}-{}, {}.{:02} ERA", line.wins, line.losses, era / 100, era % 100);
    return fmt::format(
        "{} pitching for {}\r\n  {}, {}.{} IP\r\n{}", pitcher.lastName(), team, headline, line.outs / OutsPerHalf,
        line.outs % OutsPerHalf,
        lineOf(
            {{line.hits, "H"}, {line.runs, "R"}, {line.earnedRuns, "ER"}, {line.walks, "BB"}, {line.strikeouts, "K"}}));
}

} // namespace ballpark

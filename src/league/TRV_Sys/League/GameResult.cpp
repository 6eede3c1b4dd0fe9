/*
 * Books a finished game's score in one team's standings or in a postseason series. Standings take
 * one side at a time, so a game needs a call for each team. In a series the score is entered
 * before the win is added, and the deciding win also names the winner in the bracket.
 */
#include "league/TRV_Sys/League/GameResult.h"

#include "league/Records/GameRecordData.h"

#include <algorithm>

namespace league {
namespace {

using Bracket = PostseasonRecord::Bracket;
using Series = PostseasonRecord::Series;

constexpr int RegulationInnings = 9;
constexpr int EarlyRounds = 2;
constexpr std::size_t SeriesInBracket = std::tuple_size_v<decltype(Bracket::series)>;
constexpr std::uint8_t SecondTeamsMark = 0x80;

// Below round 2 the quotient of the game number picks the bracket and, in CountInSeries, the
// remainder picks the series. A number past the brackets gives null.
Bracket* bracketOf(PostseasonRecord& postseason, const ScheduleRecord& game)
{
    if (postseason.round >= EarlyRounds)
        return &postseason.brackets.back();
    const std::size_t index = game.gameNumber / SeriesInBracket;
    return index < postseason.brackets.size() ? &postseason.brackets[index] : nullptr;
}

void enterScore(Series& series, const ScheduleRecord& game)
{
    // The wins so far give this game's index, 3 at two wins to one, so the score must go in before
    // the new win is counted.
    const std::size_t gamesBefore = series.wins[0] + series.wins[1];
    if (gamesBefore >= series.homeRuns.size())
        return;
    const auto entry = [](const ScheduleRecord::Side& side, bool isFirstTeam) {
        // The top bit marks the second team, so runs are capped at 127: its 5 runs become 0x85.
        return static_cast<std::uint8_t>(std::min<int>(side.runs, INT8_MAX) | (isFirstTeam ? 0 : SecondTeamsMark));
    };
    const bool firstTeamVisits = game.visitors.team == series.teams[0];
    series.visitorsRuns[gamesBefore] = entry(game.visitors, firstTeamVisits);
    series.homeRuns[gamesBefore] = entry(game.home, !firstTeamVisits);
}

} // namespace

void CountInStandings(StandingsRecord& standings, const GameResult& result, int side, bool inDivision)
{
    const int homeLead = result.game.home.runs - result.game.visitors.runs;
    const bool isHome = side == HomeSide;
    // A level score counts as a win for the home side.
    const bool won = isHome == (homeLead >= 0);
    const auto count = [&](StandingsRecord::Tally& tally, bool applies) {
        if (applies)
            ++(won ? tally.wins : tally.losses);
    };
    count(standings.overall, true);
    count(standings.atHome, isHome);
    count(standings.vsLeft, result.starters[isHome ? VisitingSide : HomeSide] == Hand::Left);
    count(standings.oneRun, std::abs(homeLead) == 1);
    count(standings.extraInnings, result.game.innings > RegulationInnings);
    count(standings.inDivision, inDivision);

    standings.lastResults = static_cast<std::uint16_t>(standings.lastResults << 1 | (won ? 1 : 0));
    // A result against the streak starts it afresh: a win after -3 gives 1, a loss after 4 gives
    // -1.
    const int streak = won ? std::max<int>(standings.streak, 0) + 1 : std::min<int>(standings.streak, 0) - 1;
    standings.streak = static_cast<std::int8_t>(std::clamp<int>(streak, INT8_MIN, INT8_MAX));
}

bool CountInSeries(PostseasonRecord& postseason, const ScheduleRecord& game)
{
    Bracket* bracket = bracketOf(postseason, game);
    if (!bracket)
        return false;
    Series& series = bracket->series[game.gameNumber % SeriesInBracket];
    enterScore(series, game);

    const bool firstTeamVisits = game.visitors.team == series.teams[0];
    const int firstTeamsLead = (game.visitors.runs - game.home.runs) * (firstTeamVisits ? 1 : -1);
    const std::size_t winner = firstTeamsLead >= 0 ? 0 : 1;
    // A best of 7 ends at the fourth win, (7 + 1) / 2. A level score counts for the first team.
    if (++series.wins[winner] < (series.length + 1) / 2)
        return false;

    series.winner = series.teams[winner];
    bracket->winner = series.winner;
    // The last bracket always shows the series that was decided last, which in the end is the final.
    Bracket& last = postseason.brackets.back();
    last.finalists = series.teams;
    last.winner = series.winner;
    last.series.front().wins = series.wins;
    return true;
}

} // namespace league

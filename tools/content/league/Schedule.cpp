/*
 * Turns the divisions and league/season.toml into a dated list of games. The parts named in the
 * source become rounds, sets of series played at the same time, and planSeason repeats each round
 * for the length of a series, one day per game. Days are counted from the opening day, and addDay
 * turns them into dates. Home and road are settled while the rounds are made, so the later steps
 * only copy them.
 */
#include "content/league/Schedule.h"

#include "content/league/Values.h"

#include <map>

namespace content {
namespace {

using engine::DayNumber;
using Teams = std::vector<std::uint8_t>;
using Leagues = std::vector<std::vector<DivisionTeams>>;

constexpr std::size_t MostGamesADay = 24;

struct Series {
    std::uint8_t visitors;
    std::uint8_t home;
};

/// The series that are played at the same time.
using Round = std::vector<Series>;

// In the order of the names that readRounds offers to choice(), whose result is cast to this type.
enum class Part { League, Division, Interleague };

void addSeries(std::vector<Round>& rounds, std::size_t round, Series series, bool exchanged)
{
    // Grows but never shrinks, so divisions added one after another share the rounds of the same
    // number.
    rounds.resize(std::max(rounds.size(), round + 1));
    rounds[round].push_back(exchanged ? Series{series.home, series.visitors} : series);
}

/// Each team meets each other once: one stays put, and the others go round it.
void addRoundRobin(std::vector<Round>& rounds, Teams teams)
{
    require(teams.size() % 2 == 0, "an even number of teams in each division");
    for (std::size_t round = 0; round + 1 < teams.size(); ++round) {
        // Teams 1 2 3 4 give 1 at 4 and 3 at 2, then 3 at 1 and 2 at 4, then 1 at 2 and 4 at 3.
        // The pair with the fixed team changes sides by the round, the other pairs by their place
        // in the row.
        for (std::size_t i = 0; i < teams.size() / 2; ++i)
            addSeries(rounds, round, {teams[i], teams[teams.size() - 1 - i]}, (i == 0 ? round : i) % 2 == 1);
        std::rotate(teams.begin() + 1, teams.end() - 1, teams.end());
    }
}

void addInterleague(std::vector<Round>& rounds, const Teams& ours, const Teams& theirs)
{
    require(ours.size() == theirs.size(), "divisions of one size");
    // Shifting the other side by one each round brings every pair together once: of three, ours[2]
    // meets theirs[2], then theirs[0], then theirs[1].
    for (std::size_t round = 0; round < ours.size(); ++round)
        for (std::size_t i = 0; i < ours.size(); ++i)
            addSeries(rounds, round, {ours[i], theirs[(i + round) % theirs.size()]}, round % 2 == 1);
}

std::vector<Round> roundsOf(Part part, const Leagues& leagues)
{
    std::vector<Round> rounds;
    if (part == Part::Interleague) {
        require(leagues.size() == 2 && leagues[0].size() == leagues[1].size(), "two leagues of as many divisions");
        for (std::size_t division = 0; division < leagues[0].size(); ++division)
            addInterleague(rounds, leagues[0][division], leagues[1][division]);
        return rounds;
    }
    for (const std::vector<DivisionTeams>& divisions : leagues) {
        Teams wholeLeague;
        for (const DivisionTeams& division : divisions) {
            wholeLeague.insert(wholeLeague.end(), division.begin(), division.end());
            if (part == Part::Division)
                addRoundRobin(rounds, division);
        }
        if (part == Part::League)
            addRoundRobin(rounds, wholeLeague);
    }
    return rounds;
}

std::vector<Round> readRounds(const Toml& parts, const Leagues& leagues)
{
    std::vector<Round> season;
    std::map<Part, int> timesPlayed;
    for (const Toml& name : parts.items()) {
        const auto part = static_cast<Part>(name.choice({"league", "division", "interleague"}));
        // The second, fourth and further even listings of a part swap home and road, which evens
        // out the first.
        const bool returnVisit = timesPlayed[part]++ % 2 == 1;
        for (const Round& round : roundsOf(part, leagues)) {
            // Fixed before the loop, since the first addSeries already lengthens the season.
            const std::size_t next = season.size();
            for (const Series& series : round)
                addSeries(season, next, series, returnVisit);
        }
    }
    return season;
}

void addDay(Season& season, const Round& round, int daysAfterOpening)
{
    const engine::Date date =
        DayNumber(season.openingDay.value() + static_cast<std::uint32_t>(daysAfterOpening)).split();
    // The records below are given a month and a day but no year.
    require(date.year == season.openingDay.year(), "a season that ends within its calendar year");
    require(round.size() <= MostGamesADay, "at most 24 games a day");
    std::uint8_t number = 0;
    for (const Series& series : round)
        season.games.push_back({.month = static_cast<std::uint8_t>(date.month),
                                .day = static_cast<std::uint8_t>(date.day),
                                .gameNumber = number++,
                                .visitors = {.team = series.visitors},
                                .home = {.team = series.home}});
}

} // namespace

Leagues teamsByDivision(const TeamTable& table)
{
    Leagues leagues(table.leagues.size());
    const TeamRow* previous = nullptr;
    for (const TeamRow& team : table.teams) {
        require(!previous || previous->league <= team.league, "teams in the order of their leagues");
        // Any change of league or division opens a new group, so the rows of one division must be
        // adjacent. The first row opens one too, which gives back() something to return.
        if (!previous || previous->league != team.league || previous->division != team.division)
            leagues[team.league].emplace_back();
        leagues[team.league].back().push_back(static_cast<std::uint8_t>(team.number));
        previous = &team;
    }
    return leagues;
}

Season planSeason(Build& build, const TeamTable& table)
{
    const Toml source = Toml::load(build, "league/season.toml");
    const Toml opening = source["opening-day"];
    Season season{{source["year"].integer(1900, 2099), opening["month"].integer(1, 12), opening["day"].integer(1, 31)}};
    const int seriesLength = source["games-in-a-series"].integer(1, 7);
    const int seriesInARow = source["series-between-days-off"].integer(1, 99);

    const std::vector<Round> rounds = readRounds(source["parts"], teamsByDivision(table));
    int day = 0;
    int played = 0;
    for (const Round& round : rounds) {
        for (int game = 0; game < seriesLength; ++game)
            addDay(season, round, day++);
        // With three games in a series and two series in a row, the rounds take days 0 to 2 and 3
        // to 5, day 6 is off, and the next round starts on day 7.
        if (++played % seriesInARow == 0)
            ++day;
        // Half is rounded down: of 11 rounds, the break follows the fifth. It comes on top of a
        // day off that falls there.
        if (played == std::ssize(rounds) / 2)
            day += source["midsummer-break"].integer(0, 14);
    }
    return season;
}

} // namespace content

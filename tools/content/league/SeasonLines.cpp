/*
 * Makes up a season's batting, pitching and fielding lines from a player's ratings. Batting and
 * pitching share one path: ratings become odds, playTrip draws each trip to the plate from them,
 * and the result goes into the totals and into the splits that it falls in. Events too rare to be
 * played out are drawn afterwards from the finished totals, so they must follow the last trip.
 * Fielding is not played out at all, but scaled from the time spent at each position. All of it
 * uses one stream of random numbers, so adding or moving a draw changes everything after it.
 */
#include "content/league/SeasonLines.h"

#include "content/league/Values.h"

#include <cmath>
#include <numeric>

namespace content {
namespace {

using namespace league;

constexpr int OutsPerGame = 27;

/// The chances of a trip to the plate. What is left is an out in the field.
struct Odds {
    double walk;
    double strikeout;
    double single;
    double twoBagger;
    double triple;
    double homeRun;
};

/// The chances that a fielder has in nine innings.
struct Chances {
    double putouts;
    double assists;
    double errors;
    double doublePlays;
};

// Nine innings are 27 outs, so a shortstop with 100 full games can expect about 300 assists.
constexpr PerPosition<Chances> ChancesAt = {{{
    {0.6, 1.2, 0.08, 0.09},  // P
    {6.6, 0.5, 0.06, 0.06},  // C
    {8.6, 0.7, 0.06, 0.80},  // 1B
    {2.0, 2.9, 0.09, 0.64},  // 2B
    {0.7, 1.9, 0.14, 0.17},  // 3B
    {1.5, 3.0, 0.13, 0.60},  // SS
    {2.0, 0.07, 0.04, 0.01}, // LF
    {2.6, 0.06, 0.04, 0.01}, // CF
    {2.1, 0.08, 0.05, 0.02}, // RF
}}};

// A chance of 0 or less never comes true and one of 1 or more always does, so callers may pass
// formulas that run past either end. A number is drawn in every case.
bool happens(double chance)
{
    return uniformDraw() < chance;
}

// Draws once per try, so the result lies between 0 and tries, and counts drawn out of a total
// cannot exceed it.
Counter timesIn(int tries, double chance)
{
    Counter times = 0;
    for (int i = 0; i < tries; ++i)
        times += happens(chance);
    return times;
}

// The spread is half the square root: 100 expected gives a deviation of 5. What is expected must
// not be negative, because of the root; 0 gives 0.
Counter about(double expected)
{
    return static_cast<Counter>(std::max(std::lround(expected + std::sqrt(expected) * bellDraw() / 2), 0L));
}

Odds oddsOf(const Ratings& batter)
{
    // Contact 50 and power 39 are the neutral point. With speed 50 as well, the odds are 0.087
    // walk, 0.175 strikeout, 0.16 single, 0.044 double, 0.005 triple and 0.0215 home run, which
    // leaves 0.5075 for outs in the field.
    const double contact = batter.contact - 50;
    const double power = batter.power / 39.0;
    return {.walk = 0.062 + 0.025 * power + 0.0005 * contact,
            .strikeout = 0.15 - 0.0032 * contact + 0.025 * power,
            .single = 0.178 + 0.0012 * contact - 0.018 * power,
            .twoBagger = 0.032 + 0.0003 * contact + 0.012 * power,
            .triple = 0.0001 * batter.speed,
            .homeRun = 0.009 * power + 0.0125 * power * power};
}

Odds oddsAgainst(const PlayerRecordData& pitcher)
{
    const Ratings& his = pitcher.current;
    // The divisor is fixed, so a pitch rated 0 pulls the mean down.
    const double fourPitches = std::accumulate(his.pitches.begin(), his.pitches.end(), 0) / 4.0;
    // A mean of 65, movement 50 and an arm of 70 make 0. A mean of 71 with movement 56 makes (12 +
    // 6) / 3 = 6, so hittable is 0.934 and the chance of a single falls from 0.16 to about 0.149.
    const double stuff = (2 * (fourPitches - 65) + (pitcher.movement - 50) + (his.arm - 70) / 2.0) / 3;
    const double hittable = 1 - 0.011 * stuff;
    return {.walk = 0.088 - 0.0016 * (his.control - 55),
            .strikeout = 0.17 + 0.003 * stuff + 0.0015 * (his.arm - 70),
            .single = 0.16 * hittable,
            .twoBagger = 0.045 * hittable,
            .triple = 0.005,
            .homeRun = 0.026 * hittable * hittable};
}

/// One trip to the plate, as a line of its own.
BattingSplit tripToThePlate(const Odds& odds, bool runnersOn)
{
    const struct {
        double chance;
        Counter HittingCounts::*counter;
        int drivesIn; ///< With runners in scoring position.
    } results[] = {{odds.walk, &HittingCounts::walks, 0},     {odds.strikeout, &HittingCounts::strikeouts, 0},
                   {odds.single, &HittingCounts::singles, 1}, {odds.twoBagger, &HittingCounts::doubles, 2},
                   {odds.triple, &HittingCounts::triples, 2}, {odds.homeRun, &HittingCounts::homeRuns, 2}};

    BattingSplit trip;
    double draw = uniformDraw();
    // Each chance is taken off the draw until it drops below zero. With the odds 0.087 and 0.175
    // in front, a draw of 0.2 leaves 0.113 and then -0.062, a strikeout. A draw that outlasts the
    // table is an out in the field.
    const auto result = std::ranges::find_if(results, [&](const auto& one) { return (draw -= one.chance) < 0; });
    const bool fielded = result == std::end(results);
    if (!fielded)
        trip.*result->counter = 1;
    trip.atBats = trip.walks == 0;
    // When the ball was fielded, result points past the table and must not be read. A home run
    // adds the batter himself below, so it drives in 3 with runners on and 1 without.
    const int drivenIn = !runnersOn ? 0 : fielded ? happens(0.14) : result->drivesIn;
    trip.runsBattedIn = static_cast<Counter>(drivenIn + trip.homeRuns);
    return trip;
}

/// The splits that a whole game counts in.
std::vector<Split> splitsOfGame(int game, const Usage& usage)
{
    // Spreads the games evenly over the months. As game stays below usage.games, the result stays
    // below MonthCount.
    const int month = game * static_cast<int>(Situations::MonthCount) / usage.games;
    std::vector splits = {static_cast<Split>(static_cast<int>(Split::April) + month)};
    if (game % 2 == 0)
        splits.push_back(Split::AtHome);
    return splits;
}

/// Counter by counter, since a career makes millions of these.
void addTrip(HittingCounts& line, const BattingSplit& trip)
{
    // These are the counters that tripToThePlate sets. One that is set there but not listed here
    // would be lost.
    constexpr Counter HittingCounts::*Counters[] = {
        &HittingCounts::atBats,   &HittingCounts::singles,      &HittingCounts::doubles, &HittingCounts::triples,
        &HittingCounts::homeRuns, &HittingCounts::runsBattedIn, &HittingCounts::walks,   &HittingCounts::strikeouts};
    for (const auto counter : Counters)
        line.*counter = static_cast<Counter>(line.*counter + trip.*counter);
}

/// Plays one trip, and counts it in the totals and in the splits of the game and those that it falls in.
BattingSplit playTrip(auto& lines, const Odds& odds, const std::vector<Split>& splitsOfGame)
{
    // The three are drawn independently, so a trip may count in several of these splits or in
    // none. Runners on base affect only the runs driven in.
    const bool runnersOn = happens(0.27);
    const bool vsLeft = happens(0.3);
    const bool closeAndLate = happens(0.15);

    const BattingSplit trip = tripToThePlate(odds, runnersOn);
    const auto addTo = [&](Split split) { addTrip(lines.splits[static_cast<std::size_t>(split)], trip); };
    addTrip(lines.totals, trip);
    std::ranges::for_each(splitsOfGame, addTo);
    for (const auto& [falls, split] : {std::pair(runnersOn, Split::ScoringPosition), std::pair(vsLeft, Split::VsLeft),
                                       std::pair(closeAndLate, Split::CloseAndLate)})
        if (falls)
            addTo(split);
    return trip;
}

void addRareEvents(TotalCounts& line, double stealRate)
{
    // Home runs, doubles and triples are left out, so steals are tried after singles and walks. At
    // a rate of 0.055, 100 such times give about 5.5 steals and 2.4 times caught.
    const int onFirst = line.singles + line.walks;
    line.hitByPitch = timesIn(line.atBats, 0.009);
    line.intentionalWalks = timesIn(line.walks, 0.07);
    line.sacrificeHits = timesIn(line.atBats, 0.006);
    line.sacrificeFlies = timesIn(line.atBats, 0.009);
    line.stolenBases = timesIn(onFirst, stealRate);
    line.caughtStealing = timesIn(onFirst, 0.006 + stealRate / 3);
}

/// One game on the mound: all of a split's counters but those of the batters.
PitchingSplit pitchGame(SeasonLines<PitchingTotals, PitchingSplit>& lines, const Odds& odds, int outsWanted,
                        const std::vector<Split>& splits)
{
    PitchingSplit game;
    game.games = 1;
    // A trip adds one out or none, so the game ends on exactly outsWanted, which decideStart
    // relies on to recognize a complete game.
    while (game.outs < outsWanted) {
        const BattingSplit trip = playTrip(lines, odds, splits);
        // Some runners are doubled up or caught stealing.
        const bool reached = trip.hits() + trip.walks > 0;
        game.outs += reached ? trip.homeRuns == 0 && happens(0.1) : 1;
        // Runs are drawn by the kind of hit, without following runners around the bases. A home
        // run costs one run for certain and a second one half of the time.
        game.earnedRuns += trip.homeRuns;
        if (reached)
            game.earnedRuns += happens(trip.homeRuns ? 0.5 : trip.walks ? 0.2 : trip.singles ? 0.24 : 0.45);
    }
    return game;
}

void decideStart(PitchingSplit& game, PitchingTotals& totals)
{
    game.gamesStarted = 1;
    // Three runs in 18 outs are 4.5 per nine innings, which makes a win 0.93 - 0.45 = 0.48 likely
    // once there is a decision. The outs cannot be 0, since pitchingSeason asks for at least one.
    const double runsPerNine = static_cast<double>(game.earnedRuns) * OutsPerGame / game.outs;
    const bool complete = game.outs == OutsPerGame;
    // A complete game always gets a decision, and a scoreless start that gets one is a win.
    if (complete || happens(0.72))
        (game.earnedRuns == 0 || happens(0.93 - 0.1 * runsPerNine) ? game.wins : game.losses) = 1;
    totals.completeGames += complete;
    totals.shutouts += complete && game.earnedRuns == 0;
    totals.qualityStarts += game.outs >= 18 && game.earnedRuns <= 3;
}

void decideRelief(PitchingSplit& game, PitchingTotals& totals, const Usage& usage)
{
    // The lead is held without a run, or in 60 of 100 cases with one. In a save situation that
    // decides the save; otherwise it opens the way to a win or, failing that, a hold. A loss needs
    // a lead that was not held.
    const bool held = game.earnedRuns == 0 || (game.earnedRuns == 1 && happens(0.6));
    if (happens(usage.saveChances)) {
        ++totals.saveOpportunities;
        game.saves = held;
    } else if (held) {
        game.wins = happens(0.08);
        totals.holds += game.wins == 0 && happens(0.2);
    }
    game.losses = !held && happens(0.25);
    totals.gamesFinished += game.saves != 0 || happens(0.25);
    totals.inheritedRunners += timesIn(2, 0.28);
}

} // namespace

SeasonLines<BattingTotals, BattingSplit> battingSeason(const PlayerRecordData& batter, const Usage& usage)
{
    SeasonLines<BattingTotals, BattingSplit> lines;
    const Odds odds = oddsOf(batter.current);
    for (int game = 0; game < usage.games; ++game) {
        const std::vector<Split> splits = splitsOfGame(game, usage);
        // The draw rounds at random, so the average is kept: 4.3 a game gives four trips in 70 of
        // 100 games and five in the rest.
        for (auto trips = static_cast<int>(usage.perGame + uniformDraw()); trips > 0; --trips)
            playTrip(lines, odds, splits);
    }

    BattingTotals& totals = lines.totals;
    const double speed = batter.current.speed / 50.0;
    // The cube sets fast men far apart: speed 50 gives a rate of 0.055, and speed 100 gives 0.44.
    addRareEvents(totals, 0.055 * speed * speed * speed);
    totals.games = static_cast<Counter>(usage.games);
    // A home run always scores the batter, so those are counted in full and taken out of the
    // tries.
    totals.runs = totals.homeRuns + timesIn(totals.hits() - totals.homeRuns + totals.walks, 0.22 + 0.1 * speed);
    totals.groundedIntoDoublePlays = timesIn(totals.atBats, 0.034 - 0.012 * speed);
    return lines;
}

SeasonLines<PitchingTotals, PitchingSplit> pitchingSeason(const PlayerRecordData& pitcher, const Usage& usage)
{
    SeasonLines<PitchingTotals, PitchingSplit> lines;
    PitchingTotals& totals = lines.totals;
    PitchingSplit season;
    const Odds odds = oddsAgainst(pitcher);
    for (int number = 0; number < usage.games; ++number) {
        const std::vector<Split> splits = splitsOfGame(number, usage);
        const auto outsWanted = static_cast<int>(std::lround(usage.perGame * (1 + bellDraw() / 4)));
        // The clamp keeps at least one out, by which decideStart divides, and no more than a full
        // game.
        PitchingSplit game = pitchGame(lines, odds, std::clamp(outsWanted, 1, OutsPerGame), splits);
        // The starts come first, so a man who does both has them in the earlier months.
        if (number < usage.starts)
            decideStart(game, totals);
        else
            decideRelief(game, totals, usage);
        // The trips are already in the totals and splits through playTrip. This adds the rest,
        // such as outs, runs and decisions, which pitchGame and the decide functions left in game.
        addCounters(season, game);
        for (const Split split : splits)
            addCounters(lines.splits[static_cast<std::size_t>(split)], game);
    }

    addRareEvents(totals, 0.14 - 0.0013 * pitcher.current.holdRunners);
    totals.games = season.games;
    totals.gamesStarted = season.gamesStarted;
    totals.outs = season.outs;
    totals.wins = season.wins;
    totals.losses = season.losses;
    totals.saves = season.saves;
    totals.earnedRuns = season.earnedRuns;
    totals.runs = totals.earnedRuns + timesIn(totals.earnedRuns, 0.09);
    // Has to follow addRareEvents, which sets three of these five counters.
    totals.battersFaced =
        totals.atBats + totals.walks + totals.hitByPitch + totals.sacrificeHits + totals.sacrificeFlies;
    totals.inheritedRunnersScored = timesIn(totals.inheritedRunners, 0.32);
    totals.wildPitches = timesIn(totals.walks, 0.09);
    return lines;
}

FieldingTotals fieldingSeason(const PlayerRecordData& player, const Usage& usage)
{
    const bool pitcher = player.primaryPosition == FieldPosition::Pitcher;
    // A fielder is credited with 26 outs for a start and 4 for coming in later: 150 games with 140
    // starts make 3640 + 40 = 3680 outs.
    const double allOuts = pitcher ? usage.games * usage.perGame : usage.starts * 26 + (usage.games - usage.starts) * 4;
    FieldingTotals totals;
    for (const FieldPosition position : AllPositions) {
        // The career's division of games among positions stands for this season's too. gamesPlayed
        // must not be 0.
        const double share = static_cast<double>(player.gamesAt[position]) / player.gamesPlayed;
        const double games = share * allOuts / OutsPerGame;
        // A rating of 60 gives 1, the errors of the table, and 90 gives half of them. Ratings must
        // not pass 120, or about() would be given a negative number.
        const double clumsiness = (120 - player.current.fielding[position]) / 60.0;
        const Chances& chances = ChancesAt[position];
        FieldingLine& line = totals.positions[position];
        line.outsPlayed = static_cast<std::uint32_t>(share * allOuts);
        line.games = static_cast<Counter>(share * usage.games);
        line.putouts = about(games * chances.putouts);
        line.assists = about(games * chances.assists);
        line.errors = about(games * chances.errors * clumsiness);
        line.doublePlays = about(games * chances.doublePlays);
        line.passedBalls = position == FieldPosition::Catcher ? about(games * 0.07 * clumsiness) : 0;
    }
    return totals;
}

} // namespace content

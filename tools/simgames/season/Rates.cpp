/*
 * Adds up the events of many games and turns the sums into rates for one team and one game, or
 * into averages with denominators of their own. All games feed a single tally, and the rates are
 * worked out from it at each call, so they can be read at any point between games.
 */
#include "simgames/season/Rates.h"

#include <fmt/format.h>

namespace simgames {

using namespace league;

namespace {

// Nine innings of two halves, with three outs in each half.
constexpr int RegulationOuts = 54;

} // namespace

void LeagueTotals::addGame(std::span<const std::uint8_t> stream)
{
    for (const EventRecord& event : readEvents(stream).records)
        tally_.add(event);
    ++games_;
    // More than 54 outs take a tenth inning; nine full innings, at exactly 54, do not count.
    extraInningGames_ += readExitGame(stream).value_or(ExitGameEvent{}).outs > RegulationOuts;
}

std::vector<Rate> LeagueTotals::rates() const
{
    using enum BattingCode;
    const auto count = [&](BattingCode code) { return countOf(tally_.batting, code); };
    const auto perGame = [&](int total) { return ratio(total, 2 * games_); };
    const int hits = tally_.hits();
    // The hits already give each hit one base, so only the extra bases are added: a single, a
    // double and a home run make 3 + 1 + 3 = 7.
    const int totalBases = hits + count(Double) + 2 * count(Triple) + 3 * count(HomeRun);
    // A sacrifice fly is put in play but is no at-bat, so it is added: 34 at-bats, 7 strikeouts, 1
    // home run and 1 sacrifice fly leave 27.
    const int ballsInPlay = count(AtBat) - count(Strikeout) - count(HomeRun) + count(SacrificeFly);
    // The figures after the measured one are 1997, the lowest and the highest, in that order. The
    // side-by-side table picks out runs, walks and strikeouts by these very names.
    return {
        {"runs", perGame(count(Run)), 4.77, 3.69, 5.14},
        {"hits", perGame(hits), 9.15, 8.19, 9.33},
        {"doubles", perGame(count(Double)), 1.77, 1.25, 1.89},
        {"triples", perGame(count(Triple)), .195, .159, .278},
        {"home runs", perGame(count(HomeRun)), 1.02, .576, 1.395},
        {"walks", perGame(count(Walk)), 3.46, 2.89, 3.75},
        {"strikeouts", perGame(count(Strikeout)), 6.61, 4.75, 8.82},
        {"stolen bases", perGame(count(StolenBase)), .73, .455, .852},
        {"caught stealing", perGame(count(CaughtStealing)), .345, .171, .423},
        {"hit batters", perGame(count(HitByPitch)), .32, .156, .408},
        {"errors", perGame(countOf(tally_.fielding, FieldingCode::Error)), .714, .565, .959},
        {"double plays", perGame(countOf(tally_.team, TeamCode::DoublePlay)), .938, .825, .985},
        {"batting average", ratio(hits, count(AtBat)), .267, .244, .271},
        {"slugging", ratio(totalBases, count(AtBat)), .419, .354, .437},
        {"average on balls in play", ratio(hits - count(HomeRun), ballsInPlay), .301, .272, .303},
        {"earned share of runs", ratio(countOf(tally_.team, TeamCode::EarnedRun), count(Run)), .912, .875, .926},
    };
}

std::vector<std::pair<std::string_view, double>> LeagueTotals::otherRates() const
{
    std::vector<std::pair<std::string_view, double>> others = {
        {"pitches", countOf(tally_.pitching, PitchingCode::PitchThrown)},
        {"relievers", countOf(tally_.substitutions, SubstitutionKind::ReliefPitcher)},
        {"pinch hitters", countOf(tally_.substitutions, SubstitutionKind::PinchHitter)},
        {"sacrifice hits", countOf(tally_.batting, BattingCode::SacrificeHit)},
        {"sacrifice flies", countOf(tally_.batting, BattingCode::SacrificeFly)},
        {"wild pitches", countOf(tally_.pitching, PitchingCode::WildPitch)},
        {"passed balls", countOf(tally_.fielding, FieldingCode::PassedBall)},
        {"injuries", tally_.injuries},
        {"extra innings", 2 * extraInningGames_},
    };
    // Extra innings were doubled above because they belong to the game and not to each team: 3
    // such games in 30 give 6 / 60 = .1.
    for (auto& [name, count] : others)
        count = ratio(count, 2 * games_);
    return others;
}

std::string LeagueTotals::report() const
{
    std::string text =
        fmt::format("{:<26}{:>8}{:>8}   1970 to 2019\n", fmt::format("{} games", games_), "here", "1997");
    // The range is tested before rounding, so .2436 prints as .244 and is still outside a low of
    // .244.
    for (const Rate& rate : rates()) {
        text += fmt::format("{:<26}{:8.3f}{:8.3f}   {:.3f} to {:.3f}{}\n", rate.name, rate.measured, rate.real,
                            rate.low, rate.high, rate.isRealistic() ? "" : "   outside");
    }

    for (const auto& [name, rate] : otherRates())
        text += fmt::format("{:<26}{:8.3f}\n", name, rate);
    return text;
}

} // namespace simgames

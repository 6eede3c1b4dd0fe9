/*
 * Turns counted statistics into the figures that are shown. Counts go through rate, which scales
 * them to thousandths and gives none for a divisor of 0, and ofLine then blanks the figure of an
 * empty line. Pitching totals are recast as a split for the earned run average and the winning
 * percentage, so that each has one formula for both kinds of line. Nothing here keeps state.
 */
#include "league/TRV_Sys/League/Statistics.h"

namespace league {
namespace {

constexpr int OutsPerInning = 3;
constexpr int OutsPerGame = 27;

Figure rate(std::int64_t count, std::int64_t divisor)
{
    // Half the divisor is added so that the division rounds to the nearest: 2 of 3 gives (2000 +
    // 1) / 3 = 667, where plain division would give 666.
    return divisor > 0 ? Figure((count * 1000 + divisor / 2) / divisor) : std::nullopt;
}

Figure rateOrEndless(std::int64_t count, std::int64_t divisor, int endless)
{
    // With 0 over 0 there is nothing to show, so only a count above 0 is endless.
    return divisor == 0 && count > 0 ? endless : rate(count, divisor);
}

Figure ofLine(const auto& line, Figure figure)
{
    // The figure is an argument and so is worked out before this test. Every formula passed in
    // must therefore cope with a line of zeros.
    return line.isEmpty() ? std::nullopt : figure;
}

Figure perNine(const auto& line, int count, int endless = EndlessRate)
{
    // Outs stand in for innings, so that thirds count exactly: 3 earned runs in 20 outs are 81 *
    // 1000 / 20 = 4050, or 4.05. The count is widened first to keep the product from overflowing.
    return ofLine(line, rateOrEndless(std::int64_t{count} * OutsPerGame, line.outs, endless));
}

Figure sum(Figure a, Figure b)
{
    // A batter who has only walked has an on-base average but no slugging average, and so gets no
    // sum.
    return a && b ? Figure(*a + *b) : std::nullopt;
}

int extraBases(const HittingCounts& line)
{
    // A single adds 0, a double 1, a triple 2 and a home run 3.
    return line.totalBases() - line.hits();
}

PitchingSplit asSplit(const PitchingTotals& totals)
{
    // The values go in by position and must keep to the order in which PitchingSplit takes them.
    return {totals,      totals.games,  totals.gamesStarted, totals.outs,
            totals.wins, totals.losses, totals.saves,        totals.earnedRuns};
}

template <class SplitLine>
SplitLine opposite(const SplitLine& split, SplitLine totals)
{
    if (split.isEmpty() || totals.isEmpty())
        return split;
    // The totals came by value, so the caller's line stays as it was.
    subtractCounters(totals, split);
    return totals;
}

} // namespace

Figure Hits(const HittingCounts& line)
{
    return ofLine(line, line.hits());
}

Figure TotalBases(const HittingCounts& line)
{
    return ofLine(line, line.totalBases());
}

Figure BattingAverage(const HittingCounts& line)
{
    return ofLine(line, rate(line.hits(), line.atBats));
}

Figure SluggingAverage(const HittingCounts& line)
{
    return ofLine(line, rate(line.totalBases(), line.atBats));
}

Figure OnBaseAverage(const HittingCounts& split)
{
    // The conversion selects the overload for TotalCounts. Without it this function would call
    // itself without end.
    return OnBaseAverage(TotalCounts{split});
}

Figure OnBaseAverage(const TotalCounts& line)
{
    const int freePasses = line.walks + line.hitByPitch;
    // Walks and hit batters count above and below the line, sacrifice flies only below: 50 hits
    // and 25 free passes in 180 at-bats with 5 flies are 75 / 210, or 357.
    return ofLine(line, rate(line.hits() + freePasses, line.atBats + freePasses + line.sacrificeFlies));
}

Figure OnBasePlusSlugging(const HittingCounts& split)
{
    return sum(OnBaseAverage(split), SluggingAverage(split));
}

Figure OnBasePlusSlugging(const TotalCounts& line)
{
    return sum(OnBaseAverage(line), SluggingAverage(line));
}

Figure IsolatedPower(const BattingTotals& line)
{
    return ofLine(line, rate(extraBases(line), line.atBats));
}

Figure SecondaryAverage(const BattingTotals& line)
{
    return ofLine(line, rate(extraBases(line) + line.stolenBases + line.walks, line.atBats));
}

Figure TotalAverage(const BattingTotals& line)
{
    const int bases = line.totalBases() + line.walks + line.hitByPitch + line.stolenBases;
    const int outs = line.atBats - line.hits() + line.caughtStealing + line.groundedIntoDoublePlays;
    return ofLine(line, rate(bases, outs));
}

Figure PlateAppearances(const BattingTotals& line)
{
    return ofLine(line, line.atBats + line.walks + line.hitByPitch + line.sacrificeHits + line.sacrificeFlies);
}

Figure RunsCreated(const BattingTotals& line)
{
    const int chances = line.atBats + line.walks;
    // This division does not go through rate, so it needs its own test for 0. The result is in
    // whole runs, cut and not rounded: 150 hits, 50 walks, 250 total bases and 550 at-bats give
    // 200 * 250 / 600 = 83.
    if (chances == 0)
        return std::nullopt;
    return ofLine(line, static_cast<int>(std::int64_t{line.hits() + line.walks} * line.totalBases() / chances));
}

Figure StrikeoutsPerWalk(const BattingTotals& line)
{
    // Without walks a batter's figure is blank, whereas a pitcher's is EndlessRate once he has a
    // strikeout.
    return ofLine(line, rate(line.strikeouts, line.walks));
}

Figure EarnedRunAverage(const PitchingSplit& line)
{
    return perNine(line, line.earnedRuns, EndlessEarnedRunAverage);
}

Figure EarnedRunAverage(const PitchingTotals& line)
{
    return EarnedRunAverage(asSplit(line));
}

Figure WinningPercentage(const PitchingSplit& line)
{
    return ofLine(line, rate(line.wins, line.wins + line.losses));
}

Figure WinningPercentage(const PitchingTotals& line)
{
    return WinningPercentage(asSplit(line));
}

Figure WalksAndHitsPerInning(const PitchingTotals& line)
{
    const int runners = line.hits() + line.walks;
    const int innings = line.outs / OutsPerInning;
    // With 20 outs there are 6 innings, so 8 runners give 8000 / 6 = 1333. One or two outs make no
    // inning and are treated like none: endless with a runner, blank without.
    return ofLine(line, innings > 0 ? runners * 1000 / innings : rateOrEndless(runners, 0, EndlessRate));
}

Figure StrikeoutsPerNine(const PitchingTotals& line)
{
    return perNine(line, line.strikeouts);
}

Figure WalksPerNine(const PitchingTotals& line)
{
    return perNine(line, line.walks);
}

Figure HitsPerNine(const PitchingTotals& line)
{
    return perNine(line, line.hits());
}

Figure StrikeoutsPerWalk(const PitchingTotals& line)
{
    return ofLine(line, rateOrEndless(line.strikeouts, line.walks, EndlessRate));
}

Figure SavePercentage(const PitchingTotals& line)
{
    return ofLine(line, rate(line.saves, line.saveOpportunities));
}

Figure FieldingPercentage(const FieldingLine& line)
{
    return ofLine(line, rate(line.putouts + line.assists, line.putouts + line.assists + line.errors));
}

Figure RangeFactor(const FieldingLine& line)
{
    return ofLine(line, rate((line.putouts + line.assists) * OutsPerGame, line.outsPlayed));
}

Figure TotalChances(const FieldingLine& line)
{
    return ofLine(line, line.putouts + line.assists + line.errors);
}

BattingSplit OppositeSplit(const BattingSplit& split, const BattingTotals& totals)
{
    return opposite(split, BattingSplit{totals});
}

PitchingSplit OppositeSplit(const PitchingSplit& split, const PitchingTotals& totals)
{
    return opposite(split, asSplit(totals));
}

} // namespace league

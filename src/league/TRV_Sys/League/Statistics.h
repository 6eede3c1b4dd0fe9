#pragma once

/// What the shells work out from one line of statistics. Rates are in thousandths, rounded: .345 is 345.

#include "league/Records/StatLines.h"

#include <optional>

namespace league {

/// None when the line is empty or there is nothing to divide by; the lists show a blank.
using Figure = std::optional<int>;

/// What a pitcher who has got nobody out has for his earned run average, and for his other rates.
constexpr int EndlessEarnedRunAverage = 999'999;
constexpr int EndlessRate = 9999;

// Of a batter, or of those who faced a pitcher.
Figure Hits(const HittingCounts& line);
Figure TotalBases(const HittingCounts& line);
Figure BattingAverage(const HittingCounts& line);
Figure SluggingAverage(const HittingCounts& line);
/// A split counts neither hit batters nor sacrifice flies.
Figure OnBaseAverage(const HittingCounts& split);
Figure OnBaseAverage(const TotalCounts& line);
Figure OnBasePlusSlugging(const HittingCounts& split);
Figure OnBasePlusSlugging(const TotalCounts& line);

Figure IsolatedPower(const BattingTotals& line);
Figure SecondaryAverage(const BattingTotals& line);
Figure TotalAverage(const BattingTotals& line);
Figure PlateAppearances(const BattingTotals& line);
Figure RunsCreated(const BattingTotals& line);
Figure StrikeoutsPerWalk(const BattingTotals& line);

Figure EarnedRunAverage(const PitchingSplit& line);
Figure EarnedRunAverage(const PitchingTotals& line);
Figure WinningPercentage(const PitchingSplit& line);
Figure WinningPercentage(const PitchingTotals& line);
/// Over whole innings only, and not rounded.
Figure WalksAndHitsPerInning(const PitchingTotals& line);
Figure StrikeoutsPerNine(const PitchingTotals& line);
Figure WalksPerNine(const PitchingTotals& line);
Figure HitsPerNine(const PitchingTotals& line);
Figure StrikeoutsPerWalk(const PitchingTotals& line);
Figure SavePercentage(const PitchingTotals& line);

Figure FieldingPercentage(const FieldingLine& line);
Figure RangeFactor(const FieldingLine& line);
Figure TotalChances(const FieldingLine& line);

/// The totals less a split: what he did against right-handers, from what he did against left-handers. When either is
/// empty, the split as it is.
BattingSplit OppositeSplit(const BattingSplit& split, const BattingTotals& totals);
PitchingSplit OppositeSplit(const PitchingSplit& split, const PitchingTotals& totals);

} // namespace league

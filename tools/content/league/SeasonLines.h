#pragma once

/// Makes up one player's season, a trip to the plate at a time, from odds that follow his ratings.

#include "league/Records/PlayerRecordData.h"
#include "league/Rowbase/Ctree/StatSuperFile.h"

namespace content {

struct Usage {
    int games = 0;
    int starts = 0;
    double perGame = 0;     ///< A batter's trips to the plate, or a pitcher's outs.
    double saveChances = 0; ///< The share of his games that he came into with a lead to save.
};

template <class Totals, class SplitLine>
struct SeasonLines {
    Totals totals;
    std::array<SplitLine, league::SplitCount> splits;
};

SeasonLines<league::BattingTotals, league::BattingSplit> battingSeason(const league::PlayerRecordData& batter,
                                                                       const Usage& usage);
SeasonLines<league::PitchingTotals, league::PitchingSplit> pitchingSeason(const league::PlayerRecordData& pitcher,
                                                                          const Usage& usage);
league::FieldingTotals fieldingSeason(const league::PlayerRecordData& player, const Usage& usage);

} // namespace content

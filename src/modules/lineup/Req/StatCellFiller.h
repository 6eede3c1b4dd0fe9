#pragma once

/// Turns a statistic's id into one player's cell.

#include "league/Rowbase/Ctree/StatSuperFile.h"
#include "league/TRV_Sys/League/Team.h"
#include "modules/lineup/Req/StatGrid.h"
#include "modules/lineup/Req/StatIds.h"

namespace lineup {

/// Where a list's values come from.
struct StatSource {
    league::StatSuperFileHandle* statistics = nullptr;
    const league::Team* team = nullptr;
    engine::DayNumber today;
    /// Shows what a player may become and what he is worth, in place of what he is.
    bool ratingView = false;
};

class StatCellFiller {
public:
    StatCellFiller(const StatSource& source, const league::PlayerRecord& player, league::StatPeriod period)
        : source_(source), player_(player), period_(period)
    {
    }

    StatCell cell(StatId id);

private:
    StatCell personal(StatId id) const;
    StatCell worth(StatId id) const;
    StatCell hittingRating(StatId index) const;
    StatCell pitchingRating(StatId index) const;
    StatCell battingTotal(StatId index);
    StatCell fieldingTotal(StatId index);
    StatCell battingSplit(StatId index);
    StatCell pitchingTotal(StatId index);
    StatCell pitchingSplit(StatId index);

    const league::Ratings& ratings() const;
    /// Read once for all of his cells.
    template <class Line>
    std::optional<Line> line(league::StatType type);
    template <class SplitLine, class Totals>
    std::optional<SplitLine> splitLine(league::StatType totals, std::size_t group);

    const StatSource& source_;
    const league::PlayerRecord& player_;
    league::StatPeriod period_;
    std::map<league::StatType, platform::Bytes> records_;
};

/// Whether the best value of a statistic is its lowest.
bool isSmallerFirst(StatId id);

} // namespace lineup

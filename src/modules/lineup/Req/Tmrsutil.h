#pragma once

/// What a screen needs to fill, head and sort a list of players' statistics.

#include "league/TRV_Sys/League/Association.h"
#include "modules/lineup/Req/StatCellFiller.h"
#include "modules/lineup/Req/StatSet.h"
#include "toolkit/Gui/Gadget/requesters/Requester.h"

namespace lineup {

/// The groups of "rostext.dat".
enum class RosterTexts { Periods, Labels, ShortNames, LongNames };

/// Always that many, and empty when the file lacks them.
std::vector<std::string> readRosterTexts(RosterTexts group, int count);

class StatListContext {
public:
    /// A row holds its player's id after the cells that are shown.
    static constexpr int IdColumn = ListColumns;

    StatListContext() = default;
    StatListContext(const StatListContext&) = delete;
    StatListContext& operator=(const StatListContext&) = delete;
    ~StatListContext() { unbind(); }

    /// For another association than the bound one, opens its statistics and reads the stat sets afresh.
    void bind(league::Association& association, const league::Team& team);
    void unbind();

    StatSetSlots& slots() { return slots_; }
    StatSet& set() { return slots_[StatSetSlots::LineupSlot]; }
    StatColumns& columns() { return set().columns[group]; }

    void fillRow(StatGrid& grid, const league::PlayerRecord& player, league::StatPeriod period,
                 const StatColumns& ids) const;
    void sort(StatGrid& grid);

    /// Labels a row of buttons with the statistics' short names, and turns on the one at `selected`, if any.
    void drawHeaders(toolkit::Requester& requester, int firstGadget, std::span<const StatId> ids,
                     int selected = -1) const;
    /// Empty for an id that no statistic has.
    std::string shortName(StatId id) const { return id < shortNames_.size() ? shortNames_[id] : ""; }
    std::string longName(StatId id) const { return id < longNames_.size() ? longNames_[id] : ""; }

    bool ratingView() const { return source_.ratingView; }
    void setRatingView(bool on) { source_.ratingView = on; }

    StatGroup group = Hitting;
    int sortColumn = 0;

private:
    league::Association* association_ = nullptr;
    StatSource source_;
    StatSetSlots slots_;
    std::vector<std::string> shortNames_;
    std::vector<std::string> longNames_;
};

} // namespace lineup

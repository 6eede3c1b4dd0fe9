/*
 * Ties a list of players to an association's statistics: bind() opens them and reads names and
 * stat sets, after which rows can be filled, headed and sorted. The context keeps plain pointers
 * to the association and the team, so both must outlive its use of them.
 */
#include "modules/lineup/Req/Tmrsutil.h"

#include "engine/Utility/streams/TextTable.h"
#include "engine/Utility/streams/VolumeAwareReader.h"

namespace lineup {

std::vector<std::string> readRosterTexts(RosterTexts group, int count)
{
    engine::VolumeAwareReader file;
    file.open("rostext.dat");
    return engine::TextTable::readGroup(file, static_cast<int>(group), count).value_or(std::vector<std::string>(count));
}

void StatListContext::bind(league::Association& association, const league::Team& team)
{
    // Set before the early return, so another team of the same association takes effect without
    // opening the statistics again.
    source_.team = &team;
    if (association_ == &association)
        return;
    unbind();
    association_ = &association;
    source_.today = association.currentDate();
    source_.statistics = &association.openStats("STATS");
    source_.statistics->openTotals();
    source_.statistics->openBattingSplits();
    source_.statistics->openPitchingSplits();

    shortNames_ = readRosterTexts(RosterTexts::ShortNames, stat::Count);
    longNames_ = readRosterTexts(RosterTexts::LongNames, stat::Count);
    slots_.readConfiguration();
}

void StatListContext::unbind()
{
    // Nothing is closed unless something is bound, so repeated calls and the destructor do no
    // harm.
    if (association_)
        association_->closeStats();
    association_ = nullptr;
    source_.statistics = nullptr;
}

void StatListContext::fillRow(StatGrid& grid, const league::PlayerRecord& player, league::StatPeriod period,
                              const StatColumns& ids) const
{
    StatCellFiller filler(source_, player, period);
    const int row = grid.addRow();
    for (int column = 0; column < ListColumns; ++column)
        grid.set(row, column, filler.cell(ids[column]));
    grid.set(row, IdColumn, {ValueType::Number, player.id()});
}

void StatListContext::sort(StatGrid& grid)
{
    constexpr int ByName = 2;
    const int key = sortColumn + 1;
    // Keys count from 1 because the sign carries the direction, which 0 could not: column 0
    // becomes 1, or -1 when smaller values come first. Equal rows are ordered by key 2, the name.
    grid.sort(std::array{isSmallerFirst(columns().at(sortColumn)) ? -key : key, ByName});
}

void StatListContext::drawHeaders(toolkit::Requester& requester, int firstGadget, std::span<const StatId> ids,
                                  int selected) const
{
    for (int place = 0; place < std::ssize(ids); ++place) {
        requester.setGadgetText(firstGadget + place, shortName(ids[place]));
        requester.setButtonChecked(firstGadget + place, place == selected);
    }
}

} // namespace lineup

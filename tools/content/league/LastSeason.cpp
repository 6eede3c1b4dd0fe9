#include "content/league/LastSeason.h"

#include "content/league/SeasonLines.h"
#include "content/league/Values.h"
#include "league/Records/Paths.h"
#include "league/TRV_Sys/League/generator/Dice.h"

namespace content {
namespace {

using namespace league;

// Games, starts, and trips to the plate or outs in each game.
constexpr Usage EveryDay{148, 144, 4.2};
constexpr Usage EveryDayCatcher{128, 122, 3.9};
constexpr Usage AgainstRight{122, 104, 3.7};
constexpr Usage AgainstLeft{88, 52, 2.8};
constexpr Usage OffTheBench{62, 26, 2.1};
constexpr Usage Rotation[] = {{33, 33, 20.6}, {32, 32, 19.4}, {31, 31, 18.4}, {30, 30, 17.4}, {26, 24, 15.4}};
constexpr Usage Closer{64, 0, 3.2, 0.62};
constexpr Usage SetupMan{68, 0, 3.4, 0.06};
constexpr Usage LongMan{38, 5, 6.2, 0.02};

bool contains(const auto& ids, PlayerId id)
{
    return std::ranges::count(ids, id) > 0;
}

Usage fieldersUsage(const Team& team, const PlayerRecord& player)
{
    const bool vsLeft = contains(team.fieldersVsLeft(), player.id());
    const bool vsRight = contains(team.fieldersVsRight(), player.id());
    if (vsLeft && vsRight)
        return player.primaryPosition() == FieldPosition::Catcher ? EveryDayCatcher : EveryDay;
    return vsRight ? AgainstRight : vsLeft ? AgainstLeft : OffTheBench;
}

Usage pitchersUsage(const PitchingStaff& staff, PlayerId id)
{
    if (contains(staff.rotation, id))
        return Rotation[std::ranges::find(staff.rotation, id) - staff.rotation.begin()];
    return id == staff.closers.front() ? Closer : contains(staff.longRelievers, id) ? LongMan : SetupMan;
}

/// Nobody plays exactly as much as his job says.
Usage varied(Usage usage)
{
    const int percent = RandomRange(86, 106);
    usage.games = usage.games * percent / 100;
    usage.starts = usage.starts * percent / 100;
    return usage;
}

void requireDone(bool done)
{
    require(done, "a statistics file that can be written");
}

template <class Totals, class SplitLine>
void write(StatSuperFileHandle& file, PlayerId id, StatType type, const SeasonLines<Totals, SplitLine>& lines)
{
    requireDone(file.writeRecord(lines.totals, StatPeriod::Historical, id, type) == 0);
    for (std::size_t i = 0; i < lines.splits.size(); ++i)
        requireDone(
            file.writeRecord(lines.splits[i], StatPeriod::Historical, id, splitOf(type, static_cast<Split>(i))) == 0);
}

void writePlayer(StatSuperFileHandle& file, const Team& team, const PlayerRecord& player)
{
    const PlayerId id = player.id();
    Usage usage =
        varied(player.isPitcher() ? pitchersUsage(team.roster().record().staff, id) : fieldersUsage(team, player));
    requireDone(
        file.writeRecord(fieldingSeason(player.data(), usage), StatPeriod::Historical, id, StatType::Fielding) == 0);
    if (player.isPitcher()) {
        write(file, id, StatType::Pitching, pitchingSeason(player.data(), usage));
        if (team.savedAlignmentHasDH())
            return;
        usage.perGame = usage.starts > usage.games / 2 ? 2.2 : 0.1;
    }
    write(file, id, StatType::Batting, battingSeason(player.data(), usage));
}

} // namespace

void buildLastSeason(Build& build, const TeamTable& table, const std::vector<Team>& teams)
{
    const std::string path = product(build, StatisticsPath(table.file));
    StatSuperFileHandle file;
    requireDone(CTree::closeFile(CTree::createSuperFile(path)) == 0 && file.open(path) >= 0);
    for (int type = 0; type < StatTypeCount; ++type)
        requireDone(file.superFile().selectTable(static_cast<StatType>(type))->createMember(path) >= 0);

    for (const Team& team : teams)
        for (const RosterSlot& slot : std::span(team.roster().record().slots).first(RosterRecord::ActiveEnd))
            writePlayer(file, team, *team.playerById(slot.id));
    requireDone(file.closeTotals());
}

} // namespace content

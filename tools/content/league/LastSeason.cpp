/*
 * Makes up statistics for the active players and writes them to a new statistics superfile. A
 * player's place in the lineups or on the staff gives a Usage, chance varies it, and playSeason()
 * turns it into a Book of fielding, pitching and batting lines. One pass over the teams draws and
 * writes every last season and keeps it in a map; a second builds each career on top of it. The
 * tables must exist before the first record is written.
 */
#include "content/league/LastSeason.h"

#include "content/league/SeasonLines.h"
#include "content/league/Values.h"
#include "league/Records/Paths.h"
#include "league/TRV_Sys/League/generator/Dice.h"

#include <map>
#include <optional>

namespace content {
namespace {

using namespace league;

// Games, starts, and trips to the plate or outs in each game.
constexpr Usage EveryDay{148, 144, 4.2};
constexpr Usage EveryDayCatcher{128, 122, 3.9};
constexpr Usage AgainstRight{122, 104, 3.7};
constexpr Usage AgainstLeft{88, 52, 2.8};
constexpr Usage OffTheBench{62, 26, 2.1};
// Indexed by the pitcher's place in the rotation, so the staff may name no more starters than
// there are entries. The first has 33 games of 20.6 outs, about 680 outs or 227 innings.
constexpr Usage Rotation[] = {{33, 33, 20.6}, {32, 32, 19.4}, {31, 31, 18.4}, {30, 30, 17.4}, {26, 24, 15.4}};
constexpr Usage Closer{64, 0, 3.2, 0.62};
constexpr Usage SetupMan{68, 0, 3.4, 0.06};
constexpr Usage LongMan{38, 5, 6.2, 0.02};

bool contains(const auto& ids, PlayerId id)
{
    return std::ranges::count(ids, id) > 0;
}

// A fielder in both lineups plays every day, and one in neither comes off the bench. Only the
// everyday job treats catchers differently.
Usage fieldersUsage(const Team& team, const PlayerRecord& player)
{
    const bool vsLeft = contains(team.fieldersVsLeft(), player.id());
    const bool vsRight = contains(team.fieldersVsRight(), player.id());
    if (vsLeft && vsRight)
        return player.primaryPosition() == FieldPosition::Catcher ? EveryDayCatcher : EveryDay;
    return vsRight ? AgainstRight : vsLeft ? AgainstLeft : OffTheBench;
}

// The first match decides: rotation, then closer, then long relief. Only the first of the closers
// gets that job; another one, or a pitcher on none of the lists, counts as a setup man unless he
// is a long reliever.
Usage pitchersUsage(const PitchingStaff& staff, PlayerId id)
{
    if (contains(staff.rotation, id))
        return Rotation[std::ranges::find(staff.rotation, id) - staff.rotation.begin()];
    return id == staff.closers.front() ? Closer : contains(staff.longRelievers, id) ? LongMan : SetupMan;
}

/// Nobody plays exactly as much as his job says.
Usage varied(Usage usage)
{
    // One draw serves both numbers, so starts never outgrow games. An everyday player's 148 games
    // end up between 127 and 157.
    const int percent = RandomRange(86, 106);
    usage.games = usage.games * percent / 100;
    usage.starts = usage.starts * percent / 100;
    return usage;
}

void requireDone(bool done)
{
    require(done, "a statistics file that can be written");
}

// The totals go under the type itself and each split under the type that splitOf() makes from its
// index, so the splits must be in the order of the Split values.
template <class Totals, class SplitLine>
void write(StatSuperFileHandle& file, StatPeriod period, PlayerId id, StatType type,
           const SeasonLines<Totals, SplitLine>& lines)
{
    requireDone(file.writeRecord(lines.totals, period, id, type) == 0);
    for (std::size_t i = 0; i < lines.splits.size(); ++i)
        requireDone(file.writeRecord(lines.splits[i], period, id, splitOf(type, static_cast<Split>(i))) == 0);
}

template <class Totals, class SplitLine>
void add(SeasonLines<Totals, SplitLine>& lines, const SeasonLines<Totals, SplitLine>& more)
{
    addCounters(lines.totals, more.totals);
    for (std::size_t i = 0; i < lines.splits.size(); ++i)
        addCounters(lines.splits[i], more.splits[i]);
}

/// What a player did, and how much he was used in doing it.
struct Book {
    Usage usage;
    // The same as the usage above, except that a pitcher who bats gets his own number of trips to
    // the plate, since his usage counts outs.
    Usage batting;
    FieldingTotals fielding;
    // Empty for a fielder. The batting below is empty for a pitcher whose team uses the designated
    // hitter.
    std::optional<SeasonLines<PitchingTotals, PitchingSplit>> pitching;
    std::optional<SeasonLines<BattingTotals, BattingSplit>> hitting;
};

/// A pitcher bats only where his league has no designated hitter.
Book playSeason(const Team& team, const PlayerRecord& player, const Usage& usage)
{
    Book book{.usage = usage, .batting = usage, .fielding = fieldingSeason(player.data(), usage)};
    if (player.isPitcher()) {
        book.pitching = pitchingSeason(player.data(), usage);
        if (team.savedAlignmentHasDH())
            return book;
        // Whoever starts more than half of his games bats like a starter. A long man with 5 starts
        // in 38 games stays at 0.1.
        book.batting.perGame = usage.starts > usage.games / 2 ? 2.2 : 0.1;
    }
    book.hitting = battingSeason(player.data(), book.batting);
    return book;
}

Book lastSeason(const Team& team, const PlayerRecord& player)
{
    const PlayerId id = player.id();
    return playSeason(
        team, player,
        varied(player.isPitcher() ? pitchersUsage(team.roster().record().staff, id) : fieldersUsage(team, player)));
}

void write(StatSuperFileHandle& file, StatPeriod period, PlayerId id, const Book& book)
{
    requireDone(file.writeRecord(book.fielding, period, id, StatType::Fielding) == 0);
    if (book.pitching)
        write(file, period, id, StatType::Pitching, *book.pitching);
    if (book.hitting)
        write(file, period, id, StatType::Batting, *book.hitting);
}

/// The seasons before the last one, in the job that he has now, as many games as his record gives his career; and
/// then the last one.
Book career(const Team& team, const PlayerRecord& player, const Book& last)
{
    // With 500 games on his record and 148 last season, 352 are left for the earlier years. When
    // nothing is left, the career is just the last season, even if that has more games than the
    // record.
    const int earlierGames = player.data().gamesPlayed - last.usage.games;
    if (earlierGames <= 0)
        return last;
    Usage usage = last.usage;
    // Starts keep their share of the games: 144 of 148 become 342 of 352. This has to come before
    // the games are overwritten. The divisor cannot be 0, as the smallest job has 26 games and
    // varied() leaves at least 22.
    usage.starts = usage.starts * earlierGames / usage.games;
    usage.games = earlierGames;
    Book book = playSeason(team, player, usage);
    addCounters(book.fielding, last.fielding);
    // The same team and player went through playSeason() both times, so whatever is present here
    // is present in the last season too.
    if (book.pitching)
        add(*book.pitching, *last.pitching);
    if (book.hitting)
        add(*book.hitting, *last.hitting);
    return book;
}

} // namespace

void buildLastSeason(Build& build, const TeamTable& table, const std::vector<Team>& teams)
{
    const std::string path = product(build, StatisticsPath(table.file));
    StatSuperFileHandle file;
    // The superfile is created empty and closed, and then opened again through the handle that
    // does all the writing.
    requireDone(CTree::closeFile(CTree::createSuperFile(path)) == 0 && file.open(path) >= 0);
    for (int type = 0; type < StatTypeCount; ++type)
        requireDone(file.superFile().selectTable(static_cast<StatType>(type))->createMember(path) >= 0);

    // Both passes use this walk, so the second finds an entry in the map for every player. Each
    // active slot has to name a player whom the team knows, because the result is dereferenced
    // unchecked.
    const auto activePlayers = [&](const auto& each) {
        for (const Team& team : teams)
            for (const RosterSlot& slot : std::span(team.roster().record().slots).first(RosterRecord::ActiveEnd))
                each(team, *team.playerById(slot.id));
    };
    std::map<PlayerId, Book> lastSeasons;
    activePlayers([&](const Team& team, const PlayerRecord& player) {
        const Book& last = lastSeasons[player.id()] = lastSeason(team, player);
        write(file, StatPeriod::Historical, player.id(), last);
    });
    // After every last season, so that those are drawn as they always were.
    activePlayers([&](const Team& team, const PlayerRecord& player) {
        write(file, StatPeriod::Career, player.id(), career(team, player, lastSeasons.at(player.id())));
    });
    requireDone(file.closeTotals());
}

} // namespace content

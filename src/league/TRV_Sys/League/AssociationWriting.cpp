/// The side of an association that changes its files, which only the statistics updater uses.

#include "league/Records/GameRecordData.h"
#include "league/TRV_Sys/League/Association.h"

#include <utility>

namespace league {
namespace {

// The stage range is inclusive at both ends; recordResult counts a game in a series only within
// it.
constexpr int LastPostseasonStage = 17;

} // namespace

int Association::save()
{
    // Leagues are loaded only in Mode::Whole, so after any other mode this writes nothing and
    // returns 0.
    if (leagues_.empty())
        return 0;
    ATable table;
    StructureTables tables;
    if (table.openMember(superFilePath()) < 0 || !tables.open(superFilePath(), scrambler_))
        return Failure;
    table.setScrambler(scrambler_);

    // The record is written only if edit() marked it, and the mark is cleared in the same step.
    // The leagues follow until one returns something other than 0.
    int result = std::exchange(changed_, false) ? table.write(record_) : 0;
    for (auto league = leagues_.begin(); result == 0 && league != leagues_.end(); ++league)
        result = league->save(tables);
    // Closed by hand rather than by the destructor, so that the result of the commit can be
    // returned. A write error takes precedence over it.
    const int committed = table.close();
    return result != 0 ? result : committed;
}

bool Association::advanceDate(bool moveOn)
{
    if (!schedule().isDayComplete(currentDate()))
        return false;
    if (!moveOn)
        return true;
    // The date is changed through edit(), because save() would otherwise skip the record.
    edit().currentDate = currentDate().nextDay();
    return save() == 0;
}

int Association::assignTeam(const Team& team, int number)
{
    // The copy is assigned into the existing object, so pointers in teams_ stay valid.
    Team* ours = teamNumbered(number);
    if (!ours)
        return 0;
    *ours = team;
    return number;
}

bool Association::saveTeamPlayers(Team& team)
{
    const bool openedHere = openPlayerFile();
    const bool saved = team.roster().savePlayers(playerFile_);
    if (openedHere)
        closePlayerFile();
    return saved;
}

// Picks one of the result tables by member pointer and makes all of them on first use. The
// scrambler is set before the member is opened, and opening one that is already open changes
// nothing, so callers can use this before every access.
template <class Table>
Table& Association::opened(Table ResultTables::*member)
{
    if (!resultTables_)
        resultTables_.emplace();
    Table& table = *resultTables_.*member;
    table.setScrambler(scrambler_);
    table.openMember(superFilePath());
    return table;
}

int Association::addTransaction(const TransactionRecord& transaction)
{
    return opened(&ResultTables::transactions).write(transaction) == 0 ? transaction.kind : Failure;
}

int Association::recordResults(std::span<const GameResult> results)
{
    bool areWritten = true;
    // The &= keeps going after a failure, so one bad result does not hold back the rest.
    for (const GameResult& result : results)
        areWritten &= recordResult(result);
    return areWritten ? 0 : Failure;
}

bool Association::recordResult(GameResult result)
{
    // This check makes it harmless to hand in the same results twice: the game counts neither in a
    // series nor in the standings again.
    const std::optional<ScheduleRecord> scheduled = schedule().find(result.game);
    if (scheduled && IsPlayed(*scheduled))
        return true;

    // A game that is not in the schedule skips this write but is still counted below.
    bool isWritten = !scheduled || schedule().recordResult(result.game) == 0;
    if (phase() >= AssociationRecord::FirstPostseasonStage && phase() <= LastPostseasonStage)
        isWritten &= recordInSeries(result.game);
    if (!result.game.inSeries) {
        isWritten &= recordInStandings(result, VisitingSide);
        isWritten &= recordInStandings(result, HomeSide);
    }
    return isWritten;
}

bool Association::recordInSeries(const ScheduleRecord& game)
{
    PoTable& table = opened(&ResultTables::postseason);
    PostseasonRecord postseason;
    if (table.read(postseason.number, postseason) != 0)
        return false;
    // The updated series is stored before any games are dropped, so a failed write leaves the
    // schedule as it was.
    const bool isDecided = CountInSeries(postseason, game);
    if (table.write(postseason) != 0)
        return false;
    return !isDecided || schedule().dropSeriesGames(game.visitors.team, game.home.team) == 0;
}

bool Association::recordInStandings(const GameResult& result, int side)
{
    const Team* visitors = teamNumbered(result.game.visitors.team);
    const Team* home = teamNumbered(result.game.home.team);
    // Both numbers are compared, since division 1 of one league is not division 1 of another. If
    // either team is unknown, the game counts as outside the division.
    const bool inDivision = visitors && home && visitors->record().leagueNumber == home->record().leagueNumber &&
                            visitors->record().divisionNumber == home->record().divisionNumber;

    XsTable& table = opened(&ResultTables::standings);
    StandingsRecord standings{.teamNumber = (side == HomeSide ? result.game.home : result.game.visitors).team};
    // A team without a standings record yet starts from the fresh one above, which already carries
    // its number; other errors stop here.
    if (const int search = table.read(standings.teamNumber, standings); search != 0 && search != RecordNotFound)
        return false;
    CountInStandings(standings, result, side, inDivision);
    return table.write(standings) == 0;
}

} // namespace league

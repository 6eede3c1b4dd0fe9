/*
 * Prepares and turns days of the default association through its own files. Each entry point opens
 * the association for itself, so a call sees what earlier ones have saved. A day starts with
 * writeLeagueDay and ends with advanceLeagueDate, once its games are played. Failures go through
 * require, which throws.
 */
#include "modules/support/LeagueDay.h"

#include "league/TRV_Sys/League/ComposeGame.h"

#include <map>
#include <stdexcept>

namespace support {

using namespace league;

namespace {

void require(bool holds, const char* what)
{
    if (!holds)
        throw std::runtime_error(what);
}

void open(Association& association)
{
    require(association.open(AssociationFolder, DefaultAssociation, Association::Mode::Whole) == 0,
            "the default association cannot be opened");
}

void clearLineups(GameRecord& game, const Association& association, std::size_t rotationTurn)
{
    for (const int side : {VisitingSide, HomeSide}) {
        // The starter is set for the same turn, so a game without lineups still has its pitcher.
        game.setStarter(side, association.teamNumbered(game.teamNumber(side))->rotationStarter(rotationTurn));
        game.setBattingOrder(side, {});
        game.setFielders(side, {});
    }
}

} // namespace

std::vector<StoredGame> writeLeagueDay(const LeagueDayPlan& plan)
{
    Association association;
    open(association);
    // Games are appended one by one below, so an old file would keep its games in front of the new
    // ones.
    DeleteGameFile(GameFile::In);
    DeleteGameFile(GameFile::Out);

    std::map<int, std::size_t> gamesInPark;
    for (const ScheduleRecord& scheduled : association.schedule().gamesOn(association.currentDate())) {
        if (IsPlayed(scheduled))
            continue;
        // Counts the home team's games of the day: the first gets turn 0 and a second one turn 1,
        // so another starter pitches.
        const std::size_t turn = gamesInPark[scheduled.home.team]++;
        std::optional<GameRecord> game = ComposeGame(association, {.visitors = scheduled.visitors.team,
                                                                   .home = scheduled.home.team,
                                                                   .type = plan.type,
                                                                   .phase = SeasonPhase::RegularSeason,
                                                                   .rotationTurn = turn,
                                                                   .gameNumber = scheduled.gameNumber});
        require(game.has_value(), "the default association lacks a team or a player");
        if (!plan.withLineups)
            clearLineups(*game, association, turn);
        if (plan.adjust)
            plan.adjust(game->data());
        require(game->appendTo(GameFile::In), "game.in cannot be written");
    }
    return ReadGames(GameFileName(GameFile::In));
}

void thinSchedule(int gamesADay)
{
    Association association;
    open(association);
    STable& games = association.schedule().table();
    // A result other than 0 ends the walk. With gamesADay 2, numbers 0 and 1 stay; from 2 on, the
    // first condition fails and the record is erased.
    for (int result = games.firstInSet(0); result == 0; result = games.nextInSet())
        require(games.record().gameNumber < gamesADay || games.erase() == 0, "the schedule cannot be written");
    require(games.close() == 0, "the schedule cannot be written");
}

bool advanceLeagueDate()
{
    Association association;
    open(association);
    return association.advanceDate(true);
}

} // namespace support

/*
 * Builds the record of a game from two teams of an association and a plan. ComposeGame loads both
 * teams' players, sets the occasion and the place, fills a block for each side and finally chooses
 * starters and lineups. Each step relies on the ones before it: the weather needs the month, and
 * the lineups need both blocks. The result is empty if a team does not exist or its players do not
 * load.
 */
#include "league/TRV_Sys/League/ComposeGame.h"

#include "league/Records/Climate.h"
#include "league/TRV_Sys/League/TeamColours.h"
#include "league/TRV_Sys/League/lineups/AutoLineup.h"

namespace league {
namespace {

constexpr std::uint8_t RoomTemperature = 72;

// Copies the slots up to ActiveEnd place for place, then packs the active reserves behind them. If
// the first two reserves are inactive and the third is active, the third lands at place ActiveEnd.
// Places left over keep the cleared values.
void fillRoster(TeamBlock& block, const RosterRecord& roster)
{
    block.roster = {};
    block.uniformNumbers = {};
    std::size_t place = 0;
    for (const RosterSlot& slot : std::span(roster.slots).first(RosterRecord::ReserveEnd)) {
        // The reserves who may dress close ranks, and take their numbers with them.
        if (place >= RosterRecord::ActiveEnd && !slot.isActive())
            continue;
        block.roster[place] = slot.id;
        block.uniformNumbers[place] = slot.uniformNumber;
        ++place;
    }
    block.lineups = roster.lineups;
    block.staff = roster.staff;
}

void setOccasion(GameRecordData& game, const GamePlan& plan, const Association& association)
{
    // A plan without a date is played on the association's current day.
    const engine::DayNumber day = plan.date.value_or(association.currentDate());
    const engine::Date date = day.split();
    game.type = plan.type;
    game.phase = plan.phase;
    game.month = static_cast<std::uint8_t>(date.month);
    game.name = ExhibitionName;
    // Only league play carries a date and a name of its own; other games keep the exhibition name,
    // though their month is set for the weather.
    if (isLeaguePlay(plan.phase)) {
        game.name = LeagueGameName(association.baseName(), date.month, date.day, plan.gameNumber);
        game.date = {.day = day, .gameNumber = plan.gameNumber};
    }
}

void setPlace(GameRecordData& game, const TeamRecord& home)
{
    game.stadium = home.stadium.fileName;
    game.turf = home.stadium.turf;
    // These values stand when the climate data has no entry for the home city.
    game.weather = {.temperature = RoomTemperature, .rainKind = Weather::NoRain};

    const Climate climate = Climate::load();
    if (const CityClimate* city = climate.city(home.city)) {
        // A month outside the table takes the nearest one in it: anything before FirstMonth reads
        // index 0.
        const int month = std::clamp<int>(game.month, CityClimate::FirstMonth, CityClimate::LastMonth);
        game.weather.temperature = city->temperature[static_cast<std::size_t>(month - CityClimate::FirstMonth)];
        game.altitude = city->altitude;
    }
}

void setLineups(GameRecord& game, Matchup& matchup)
{
    // Each lineup depends on the other side's starter.
    for (const int side : {HomeSide, VisitingSide})
        AutoStarter(game, side, matchup);
    // This loop cannot be joined with the one above, or the first side would get its lineup before
    // the other had a starter. AutoLineup comes second and so works on a game that
    // ApplySavedLineup has been through.
    for (const int side : {HomeSide, VisitingSide}) {
        ApplySavedLineup(game, side, matchup);
        AutoLineup(game, side, matchup);
    }
}

} // namespace

void FillTeamBlock(GameRecord& game, int side, const Team& team, std::string_view association)
{
    TeamBlock& block = game.block(side);
    // The cast assigns only the TeamProfile part of the block; the remaining fields are set one by
    // one below.
    static_cast<TeamProfile&>(block) = team.record();
    block.association = association;
    block.colours = TeamColours::ramp(team.record().colours, side == HomeSide ? ColourBlock::Home : ColourBlock::Road);
    block.starter = team.rotationStarter(0);
    fillRoster(block, team.roster().record());
}

std::optional<GameRecord> ComposeGame(Association& association, const GamePlan& plan)
{
    // The plan holds positions in the team list, counted from 1, not team numbers.
    Team* visitors = association.teamAt(plan.visitors);
    Team* home = association.teamAt(plan.home);
    if (!visitors || !home || !association.loadTeamPlayers(*visitors) || !association.loadTeamPlayers(*home))
        return std::nullopt;

    GameRecord game;
    setOccasion(game.data(), plan, association);
    setPlace(game.data(), home->record());

    Matchup matchup{{&association, &association}, {visitors, home}};
    for (const int side : {VisitingSide, HomeSide}) {
        const Team& team = *matchup.teams.at(side);
        FillTeamBlock(game, side, team, association.baseName());
        // FillTeamBlock has put the starter for turn 0 in the block; this names the one for the
        // plan's turn.
        game.setStarter(side, team.rotationStarter(plan.rotationTurn));
        // Without a choice in the plan, the home team's saved alignment decides on the designated
        // hitter for both sides.
        game.block(side).options = {.injuries = true,
                                    .fatigue = true,
                                    .designatedHitter = plan.designatedHitter.value_or(home->savedAlignmentHasDH()),
                                    .useRatings = true,
                                    .fieldingErrors = true,
                                    .baseStealing = true};
    }
    setLineups(game, matchup);
    return game;
}

} // namespace league

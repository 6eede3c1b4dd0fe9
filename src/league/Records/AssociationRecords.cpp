/*
 * One transfer per record serves both loading and saving, so the order of the calls in it is the
 * file format. Moving a field, or changing its type or a padding, shifts what comes after it, and
 * the bytes must still add up to the record's Size.
 */
#include "league/Records/AssociationRecords.h"

#include "league/Records/Codec.h"

namespace league {

void SuperFileHeader::transfer(engine::Transfer& io)
{
    // The constant needs a variable to pass through io; on loading, the number read lands here and
    // is dropped.
    std::uint32_t request = Request;
    io(request).padding(5)(key1, key2, protection);
}

void AssociationRecord::transfer(engine::Transfer& io)
{
    io(number, kind, seasonStage, afterStage, injuries, fatigue, afterFatigue);
    transferDate(io, startDate);
    transferDate(io, currentDate);
    io.text(name, 33).text(trophy, 33)(leagues, tail);
}

void LeagueRecord::transfer(engine::Transfer& io)
{
    io(number, afterNumber).text(name, 33).text(shortName, 5)(divisions, tail);
}

void DivisionRecord::transfer(engine::Transfer& io)
{
    io(number, afterNumber).text(name, 17)(teams);
}

void StandingsRecord::transfer(engine::Transfer& io)
{
    io(teamNumber);
    for (Tally* tally : {&overall, &atHome, &vsLeft, &oneRun, &extraInnings, &inDivision})
        io(tally->wins, tally->losses);
    io(streak, lastResults);
}

void ScheduleRecord::transfer(engine::Transfer& io)
{
    // The padding byte belongs to the key: with month and day it makes the three bytes of
    // DayKeySize, and gameNumber is the fourth of KeySize.
    io.padding(1)(month, day, gameNumber);
    for (Side* side : {&visitors, &home})
        io(side->decisionPitcher, side->team, side->runs);
    io(savingPitcher, status, inSeries, innings);
}

void TransactionRecord::normalise()
{
    // The three values of these kinds each mean something else.
    constexpr std::uint8_t KindsInFixedOrder[] = {6, 7};
    if (std::ranges::count(KindsInFixedOrder, kind) != 0)
        return;
    for (Party& party : parties) {
        // Each run between zeros is sorted by itself: {9, 4, 0} becomes {4, 9, 0}, and {9, 0, 4}
        // stays as it is.
        for (auto run = party.players.begin(); run != party.players.end();) {
            const auto gap = std::find(run, party.players.end(), 0);
            std::sort(run, gap);
            run = gap == party.players.end() ? gap : gap + 1;
        }
    }
}

void TransactionRecord::transfer(engine::Transfer& io)
{
    transferDate(io.padding(2), date);
    for (Party& party : parties)
        io(party.players, party.team);
    io(kind);
}

void PostseasonRecord::transfer(engine::Transfer& io)
{
    io(number, round, afterRound);
    for (Bracket& bracket : brackets) {
        io(bracket.head, bracket.finalists, bracket.afterFinalists, bracket.winner);
        for (Series& series : bracket.series)
            io(series.length, series.winner, series.teams, series.wins, series.visitorsRuns, series.homeRuns);
    }
}

} // namespace league

/*
 * Lays out the parts of a game record. Each transfer lists its fields in the order of their bytes,
 * and the same list serves loading and saving, so moving, adding or dropping a field changes the
 * file format in both directions.
 */
#include "league/Records/GameRecordData.h"

#include "league/Records/Codec.h"

namespace league {

void TeamBlock::transfer(engine::Transfer& io)
{
    io(number, associationNumber, leagueNumber, divisionNumber, control.manageOnly, control.personControlled);
    transferControlCode(io, control.managing);
    io(control.computerManaged);
    transferPlayingLevels(io);
    transferAppearance(io);
    io(stadium.turf, afterSurface);
    io(roster, battingOrder, fielders, lineups, starter, staff, uniformNumbers);
    io.text(association, BaseNameSize);
    io(controller.code, options.injuries, options.fatigue, options.designatedHitter, options.useRatings,
       options.fieldingErrors, options.baseStealing, options.pitchToCenter);
}

// Kept apart from the rest of the block so that these bytes can be transferred alone: 96 of the
// 203 are colours, 32 shades of three bytes.
void TeamBlock::transferAppearance(engine::Transfer& io)
{
    transferNames(io);
    io(colours);
}

void Weather::transfer(engine::Transfer& io)
{
    transferCode(io, windDirection, WindDirection::InFromRight, WindDirection::InFromCenter);
    io(windSpeed);
    transferCode(io, sky, Sky::RainoutPossible, Sky::Clear);
    io(temperature, rainKind, rainStart, rainLength);
    // The limit is also the replacement: a stored count of 9 loads as 4, which still fits the two
    // delay arrays.
    transferCode(io, delayCount, MaxDelays, MaxDelays);
    io(delayTimes, delayMinutes);
}

void GameInfo::transfer(engine::Transfer& io)
{
    io(teams, weather, seed, type, phase, month, battingPractice, onePitchMode);
    io.text(stadium, BaseNameSize).text(name, 14);
    io(turf, altitude);
}

void DifficultyBlock::transfer(engine::Transfer& io)
{
    io(batSize, playerRelativeMove, fielderSpeed, gloveSize, pitchSpeed, singleFielder, singleBaserunner, smartMove,
       smartThrow);
}

void GameDifficulty::transfer(engine::Transfer& io)
{
    // Two sides of nine four-byte values make the 72 bytes.
    io(sides);
}

void GameDate::transfer(engine::Transfer& io)
{
    transferDate(io, day);
    io(afterDay, gameNumber, tail);
}

} // namespace league

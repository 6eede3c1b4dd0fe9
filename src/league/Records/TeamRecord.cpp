/*
 * Lays a team out as 256 bytes, with the runs that a game's record stores alike kept in
 * TeamProfile's methods.
 */
#include "league/Records/TeamRecord.h"

#include "league/Records/Codec.h"

namespace league {

void transferControlCode(engine::Transfer& io, ControlCode& code)
{
    transferCode(io, code, ControlCode::Computer, ControlCode::Computer);
}

void TeamProfile::transferPlayingLevels(engine::Transfer& io)
{
    for (ControlCode* code : {&control.pitching, &control.batting, &control.fielding, &control.running})
        transferControlCode(io, *code);
}

void TeamProfile::transferNames(engine::Transfer& io)
{
    io.text(name, 17).text(nickname, 17).text(manager, 17).text(shortName, 5).text(password, 9);
    io.text(stadium.name, 33).text(stadium.fileName, BaseNameSize);
}

void TeamRecord::transfer(engine::Transfer& io)
{
    // The runs take 5, 8, 1 + 4, 107 and 131 bytes, 256 together. Their order is the format and
    // differs from that of the members: stadium.turf comes after the colours, far from the
    // stadium's names.
    io(number, associationNumber, leagueNumber, divisionNumber, city);
    io(control.manageOnly, control.computerManaged, afterFlags, control.personControlled);
    transferControlCode(io, control.managing);
    transferPlayingLevels(io);
    transferNames(io);
    io(colours.sets, colours.tail, stadium.turf, afterSurface, tail);
}

} // namespace league

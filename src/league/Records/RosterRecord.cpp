/*
 * Reads and writes a team's roster as 294 bytes, the order of the calls being the file's format.
 */
#include "league/Records/RosterRecord.h"

#include "engine/Utility/memory/MemBuf.h"

namespace league {

void SavedLineups::transfer(engine::Transfer& io)
{
    io(orderVsLeft, orderVsRight, fieldersVsLeft, fieldersVsRight);
}

void PitchingStaff::transfer(engine::Transfer& io)
{
    io(rotation, longRelievers, middleRelievers, setupRelievers, closers);
}

void RosterRecord::transfer(engine::Transfer& io)
{
    io(teamNumber, rotationIndex);
    for (RosterSlot& slot : std::span(slots).first(ReserveEnd))
        io(slot.uniformNumber);
    // A status follows the id in places 25 to 39 alone, so this run takes 62 x 2 + 15 x 2 = 154
    // bytes.
    for (std::size_t i = 0; i < SlotCount; ++i) {
        io(slots[i].id);
        if (i >= ActiveEnd && i < ReserveEnd)
            io(slots[i].status);
    }
    io(lineups, staff);
}

} // namespace league

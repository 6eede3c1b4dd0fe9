/*
 * One transfer serves both saving and loading, so its order of fields is the saved layout.
 */
#include "modules/KDSim/state/Situation.h"

#include "engine/Utility/memory/MemBuf.h"

namespace ballpark {

Situation theSituation;

void Situation::transfer(Transfer& io)
{
    io.within(exitCode, BpiExitCode::None, BpiExitCode::HitByPitchHigh);
    // The flag takes a 32-bit integer in the buffer, not a single byte.
    io(ball.position, ball.direction, ball.speed, ball.spin).as<std::int32_t>(batsLeft);
    io.within(pickoffThrower, NoFielder, SlotLF).within(pickoffBase, NoBase, HomePlate);
    io(runsWithPitch, ids.fielders, ids.runners, strikeoutBatter, fielderPositions, runnerPositions);
}

bool Situation::save(MemBuf& buffer) const
{
    return buffer.put(*this);
}

bool Situation::load(MemBuf& buffer)
{
    return buffer.get(*this);
}

} // namespace ballpark

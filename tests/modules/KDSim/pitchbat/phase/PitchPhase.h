#pragma once

/// A real game, watched frame by frame while the pitch and bat phase runs.

#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/pitchbat/Ball2d.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/support/Stadium.h"
#include "support/Home.h"

namespace ballpark {

using support::Script;

class PitchPhase : public support::Stadium {
protected:
    /// Lines of "PB.INI", before the game starts.
    static void tune(std::string_view lines) { support::writeText("PB.INI", "[PlayBalance]\n" + std::string(lines)); }

    /// Calls `look` once after each of the phase's frames, the last of a pitch included, until it gives true. A pitch
    /// that takes more than half a minute has stalled.
    static void watchUntil(Script& player, std::string_view what, const std::function<bool()>& look)
    {
        constexpr int LongestPitch = 30 * 1000 / MsPerTick;
        constexpr int LongestWaitMs = 60 * 60 * 1000;
        int lastFrame = thePitchTicks.count();
        int pitchBegan = lastFrame;
        const auto eachFrame = [&] {
            const int frame = thePitchTicks.count();
            if (std::exchange(lastFrame, frame) == frame)
                return false;
            if (theDefence.pitchFinished() || !theBpi.isOn())
                pitchBegan = frame;
            return frame - pitchBegan > LongestPitch || look();
        };
        player.waitUntil(eachFrame, what, LongestWaitMs);
        ASSERT_LE(lastFrame - pitchBegan, LongestPitch) << "a pitch stalled before " << what;
    }

    static RosterEntry& editable(const RosterEntry& entry) { return const_cast<RosterEntry&>(entry); }
};

} // namespace ballpark

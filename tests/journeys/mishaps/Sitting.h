#pragma once

/// One run of the whole program, in a process of its own, with a player who says yes to everything.

#include "journeys/mishaps/FaultyDisk.h"

#include <string>
#include <vector>

namespace mishaps {

struct Plan {
    /// What he presses in the start dialog, the first time; with nothing, he leaves at once. He leaves when it comes
    /// back.
    std::string startButton;
    /// In quick play he leaves at once, or else starts an arcade game and stays for a few pitches.
    bool startsArcadeGame = false;
    /// He leaves a resumed game as soon as it is on the screen.
    bool onlyLooksAtGame = false;
    Fault fault;
};

struct Sitting {
    enum class End { Failure, Killed, ProgramEnded, InQuickPlay, InGame, InStartDialog, OfferedGameAgain };

    End end = End::Failure;
    bool wasOfferedGame = false;
    DiskActivity disk;
    /// The message boxes, but for the one about the league shell, which the game comes without.
    int warnings = 0;
    /// Their texts, and what went wrong.
    char log[2000] = {};
};

Sitting sit(const Plan& plan);

} // namespace mishaps

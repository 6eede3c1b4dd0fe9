#pragma once

/// The changes of players that the computer proposes between pitches. It makes them itself for a side that it manages,
/// and otherwise asks the person. The answers of a pitch are kept, so that One Pitch Mode can play it again without
/// asking twice.

#include "modules/KDSim/Baseball.h"

#include <array>
#include <string_view>

namespace ballpark {

class ManagerQuestions {
public:
    /// Before each pitch's first question.
    void rewind() { place_ = 0; }

    /// For the side in the field.
    void proposeDefensiveSubs(Side side);
    void proposePitchingChanges(Side side);
    /// For the side at bat: a pinch hitter, a reliever to warm up, and pinch runners.
    void proposePinchPlayers(Side side);
    /// For either. True when somebody was replaced.
    bool proposeInjuryReplacements(Side side);

private:
    static constexpr int Capacity = 16;

    bool ask(Side side, std::string_view text);
    bool proposePinchHitter(Side side);
    void proposePinchRunner(Side side, Base base);
    void proposeRelief(Side side);

    std::array<bool, Capacity> answers_{};
    int place_ = 0;
};

/// When a person who makes his own changes has a man in the game who cannot go on, tells him so and gives true.
bool demandForcedSubstitution(Side side);

} // namespace ballpark

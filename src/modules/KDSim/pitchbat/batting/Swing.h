#pragma once

/// What the batter makes of a pitch, which is all that the bat's meeting with the ball depends on.

#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"

namespace ballpark {

/// The first four are in the order of the tuning keys.
enum class SwingMode { Power, Normal, Contact, Bunt, Undecided };
enum class SwingHeight { Low, Middle, High };
enum class SwingReach { Inside, Middle, Outside };
enum class CheckSwing { None, Held, Failed };

/// Where the bat is in a frame of the swing.
enum class SwingPhase { None, Starting, InZone, Past, FollowThrough };

struct Swing {
    /// The computer's decision. A person makes his own.
    bool willSwing = false;
    SwingMode mode = SwingMode::Undecided;
    SwingHeight height = SwingHeight::Middle;
    SwingReach reach = SwingReach::Middle;
    CheckSwing check = CheckSwing::None;
    /// Where he thinks that the pitch is.
    Vec2 location;
    int timingError = 0;
    Angles3 angles;
    int speed = 0; ///< In mph.

    bool isBunt() const { return mode == SwingMode::Bunt; }
    /// He chops at a low pitch, unless he is swinging for power, and the bat gets there two frames sooner.
    bool isChop() const
    {
        return height == SwingHeight::Low && (mode == SwingMode::Normal || mode == SwingMode::Contact);
    }

    SwingPhase phaseAt(int frame) const
    {
        constexpr int FollowThroughFrame = 7;
        const int sinceStart = frame - (isChop() ? 1 : 3);
        if (sinceStart >= 0 && sinceStart < 3)
            return static_cast<SwingPhase>(static_cast<int>(SwingPhase::Starting) + sinceStart);
        return frame == FollowThroughFrame ? SwingPhase::FollowThrough : SwingPhase::None;
    }
};

} // namespace ballpark

#pragma once

/// What the batter makes of a pitch, which is all that the bat's meeting with the ball depends on.

#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"

#include <iterator>

namespace ballpark {

/// The first four are in the order of the tuning keys.
enum class SwingMode { Power, Normal, Contact, Bunt, Undecided };
enum class SwingHeight { Low, Middle, High };
enum class SwingReach { Inside, Middle, Outside };
enum class CheckSwing { None, Held, Failed };

/// Where the bat is in a frame of the swing.
enum class SwingPhase { None, Starting, InZone, Past, FollowThrough };

struct Swing {
    /// Every swing but the chop starts on this frame of its script, and a swing that is taken back ends there.
    static constexpr int StartFrame = 2;

    /// The computer's decision. A person makes his own.
    bool willSwing = false;
    SwingMode mode = SwingMode::Undecided;
    SwingHeight height = SwingHeight::Middle;
    SwingReach reach = SwingReach::Middle;
    CheckSwing check = CheckSwing::None;
    /// Where he thinks that the pitch is.
    Vec2 location;
    int timingError = 0; ///< In thousandths of a second.
    Angles3 angles;
    int speed = 0; ///< In mph.

    bool isBunt() const { return mode == SwingMode::Bunt; }
    /// He chops at a low pitch, unless he is swinging for power, and the bat gets there two frames sooner.
    bool isChop() const
    {
        return height == SwingHeight::Low && (mode == SwingMode::Normal || mode == SwingMode::Contact);
    }

    int startFrame() const { return isChop() ? 0 : StartFrame; }

    SwingPhase phaseAt(int frame) const
    {
        constexpr int FollowThroughFrame = 7;
        constexpr SwingPhase Passing[] = {SwingPhase::None, SwingPhase::Starting, SwingPhase::InZone, SwingPhase::Past};
        const int sinceStart = frame - startFrame();
        if (sinceStart >= 0 && sinceStart < std::ssize(Passing))
            return Passing[sinceStart];
        return frame == FollowThroughFrame ? SwingPhase::FollowThrough : SwingPhase::None;
    }
};

} // namespace ballpark

#pragma once

/// Who has handled the ball in this play, for the assists and the double play.

#include "modules/KDSim/records/RecordsObjects.h"

#include <array>

namespace ballpark {

class AssistTracker {
public:
    void reset() { *this = {}; }
    void touch(FielderSlot fielder) { touched_[fielder] = true; }
    /// To all who have handled the ball since the last putout, except this man.
    void creditAssists(FielderSlot fielder);
    void putout(FielderSlot fielder);
    /// A double play does not go on through an error.
    void breakChain();
    /// `groundedBatter` is the batter's id if he hit a ball that was not caught, and otherwise 0.
    void endOfPlay(int groundedBatter) const;

private:
    std::array<bool, FielderCount> touched_{};
    std::array<bool, FielderCount> participants_{};
    int putouts_ = 0;
};

} // namespace ballpark

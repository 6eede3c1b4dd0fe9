#pragma once

/// What a fielder is doing just now, as against the job that the logic table gave him for the play.

#include "modules/KDSim/Baseball.h"

namespace ballpark {

enum ActionCode : int {
    DO_LOGIC,
    GET_READY,
    CHASE_BALL, ///< He goes after the ball too, in case it gets by the man who is to field it.
    FIELD_BALL,
    THROW_BALL,
    STEP_ON_1B,
    STEP_ON_2B,
    STEP_ON_3B,
    STEP_ON_HOME,
    TAG_AT_1B,
    TAG_AT_2B,
    TAG_AT_3B,
    TAG_AT_HOME,
    RUN_DOWN,
    TO_DUGOUT,
    HOLD_AT_1B,
    HOLD_AT_2B,
    HOLD_AT_3B,
    HOLD_AT_HOME,
};
constexpr int ActionCodeCount = HOLD_AT_HOME + 1;

/// For the actions that come in fours: `atFirst` is the one at first base.
constexpr ActionCode actionAt(ActionCode atFirst, Base base)
{
    return static_cast<ActionCode>(atFirst + int{base});
}

} // namespace ballpark

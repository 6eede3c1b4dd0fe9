#pragma once

/// Where the umpires stand for a pitch: the same in the broadcast view as when the ball is put in play.

#include "engine/Math/Vec.h"

namespace ballpark {

struct UmpirePost {
    Vec2 spot;
    int heading;
};

/// The four bases in their order, then the two foul lines, which are manned only in the postseason.
inline constexpr UmpirePost UmpirePosts[] = {
    {{2758, 2758}, 0x6000},  // first base
    {{450, 4800}, 0x7A00},   // second base
    {{-2758, 2758}, 0xA000}, // third base
    {{0, -225}, 0},          // home plate
    {{4879, 4879}, 0x6000},  // the right-field line
    {{-4879, 4879}, 0xA000}, // the left-field line
};

} // namespace ballpark

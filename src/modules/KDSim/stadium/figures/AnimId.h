#pragma once

/// The actions of the figures on the field. An id is also the index of the action's motion path, and of its array in
/// each sprite archive. CHR is the catcher, INF an infielder, OUT an outfielder, OIF either, RUN a runner, BAT the
/// batter, UMP a field umpire and HUMP the one at home plate.

#include <string_view>

namespace ballpark {

enum AnimId : int {
    CHR_CATCH_DIVE,
    CHR_CATCH_POPUP,
    CHR_LONG_CATCH_POPUP,
    CHR_SCOOP,
    CHR_LEAP_TO_CATCH,
    INF_LEAP_TO_CATCH,
    OIF_CATCH_POPFLY,
    OIF_LONG_CATCH_POPFLY,
    OIF_HIGH_CATCH_POPFLY,
    OIF_DIVE_TO_CATCH,
    OIF_SCOOP,
    INF_1B_STRETCH_TO_SCOOP,
    INF_1B_STRETCH_TO_CATCH,
    OIF_RUNNING_SCOOP,
    INF_CATCH_TAG_SLIDE,
    CHR_TAG_SLIDE,
    CHR_RUNNING_TAG,
    CHR_COLLIDE_RUNNER,
    INF_TAG_SLIDE,
    OIF_RUNNING_TAG,
    CHR_GET_UP,
    CHR_RUN,
    CHR_CROUCH,
    CHR_STAND,
    CHR_SET,
    CHR_STANDING_THROW,
    CHR_RUN_DOWN,
    CHR_FLIP_THROW,
    CHR_GET_UP_DIVE,
    INF_RUN_DOWN,
    INF_FLIP_THROW,
    OIF_GET_UP_DIVE,
    OIF_RUN,
    OIF_SET,
    OIF_HARD_THROW,
    OIF_RUNNING_THROW,
    OIF_SIDEARM_THROW,
    INF_UNDERHAND_TOSS,
    OUT_GET_UP_WALL_SMASH,
    OUT_SMASH_INTO_WALL,
    RUN_COLLIDE_CATCHER,
    RUN_GET_UP_FOOT_SLIDE,
    RUN_GET_UP_DIVE,
    RUN_READY,
    RUN_STAND,
    RUN_RUN,
    RUN_FOOT_SLIDE,
    RUN_DIVE,
    BAT_BUNT,
    BAT_SWING,
    UMP_FAIR_FLY,
    UMP_RAISES_ARM,
    UMP_CIRCLE_BASES,
    UMP_TROTS,
    UMP_OUT_AT_BASE,
    UMP_OUT_AT_HOME,
    UMP_SET,
    UMP_SAFE_AT_HOME,
    HUMP_FAIR_FLY,
    HUMP_RAISES_ARM,
    HUMP_CIRCLE_BASES,
    HUMP_TROTS,
    HUMP_OUT_AT_BASE,
    HUMP_OUT_AT_HOME,
    HUMP_SET,
    HUMP_SAFE_AT_HOME,
};
constexpr int AnimCount = HUMP_SAFE_AT_HOME + 1;

/// As the debug label shows them.
constexpr std::string_view AnimNames[AnimCount] = {
    "CHR_CATCH_DIVE (cdivch)",
    "CHR_CATCH_POPUP (cpopup)",
    "CHR_LONG_CATCH_POPUP (cpopud)",
    "CHR_SCOOP (cpscop)",
    "CHR_LEAP_TO_CATCH (clpctc)",
    "INF_LEAP_TO_CATCH (ilpctc)",
    "OIF_CATCH_POPFLY (oictwo)",
    "OIF_LONG_CATCH_POPFLY (oicpop)",
    "OIF_HIGH_CATCH_POPFLY (oihpop)",
    "OIF_DIVE_TO_CATCH (oidivc)",
    "OIF_SCOOP (oiscop)",
    "INF_1B_STRETCH_TO_SCOOP (i1bscp)",
    "INF_1B_STRETCH_TO_CATCH (i1bstr)",
    "OIF_RUNNING_SCOOP (oilowc)",
    "INF_CATCH_TAG_SLIDE (i1btag)",
    "CHR_TAG_SLIDE (cblktg)",
    "CHR_RUNNING_TAG (caldrn)",
    "CHR_COLLIDE_RUNNER (ccrash)",
    "INF_TAG_SLIDE (itagsl)",
    "OIF_RUNNING_TAG (oildrn)",
    "CHR_GET_UP (cgetup)",
    "CHR_RUN (crunnr)",
    "CHR_CROUCH (csetc_)",
    "CHR_STAND (cstand)",
    "CHR_SET (cset__)",
    "CHR_STANDING_THROW (cthrow)",
    "CHR_RUN_DOWN (carmup)",
    "CHR_FLIP_THROW (cflipr)",
    "CHR_GET_UP_DIVE (cgtuph)",
    "INF_RUN_DOWN (iarmup)",
    "INF_FLIP_THROW (iflipr)",
    "OIF_GET_UP_DIVE (oigtup)",
    "OIF_RUN (oirunr)",
    "OIF_SET (oiset_)",
    "OIF_HARD_THROW (oihdth)",
    "OIF_RUNNING_THROW (oirndn)",
    "OIF_SIDEARM_THROW (oithrp)",
    "INF_UNDERHAND_TOSS (i2uflp)",
    "OUT_GET_UP_WALL_SMASH (owgtup)",
    "OUT_SMASH_INTO_WALL (owlsms)",
    "RUN_COLLIDE_CATCHER (rcrash)",
    "RUN_GET_UP_FOOT_SLIDE (rgtupf)",
    "RUN_GET_UP_DIVE (rgtuph)",
    "RUN_READY (rsetr_)",
    "RUN_STAND (rsets_)",
    "RUN_RUN (runner)",
    "RUN_FOOT_SLIDE (rslidf)",
    "RUN_DIVE (rslidh)",
    "BAT_BUNT (bbuntl)",
    "BAT_SWING (bnorml)",
    "UMP_FAIR_FLY (ufairf)",
    "UMP_RAISES_ARM (uhomer)",
    "UMP_CIRCLE_BASES (uhomey)",
    "UMP_TROTS (umptrt)",
    "UMP_OUT_AT_BASE (uoutbs)",
    "UMP_OUT_AT_HOME (uouthm)",
    "UMP_SET (uset__)",
    "UMP_SAFE_AT_HOME (usafhm)",
    "HUMP_FAIR_FLY (hfairf)",
    "HUMP_RAISES_ARM (hhomer)",
    "HUMP_CIRCLE_BASES (hhomey)",
    "HUMP_TROTS (hmptrt)",
    "HUMP_OUT_AT_BASE (houtbs)",
    "HUMP_OUT_AT_HOME (houthm)",
    "HUMP_SET (hset__)",
    "HUMP_SAFE_AT_HOME (hsafhm)",
};

/// A run goes at the runner's own speed, whatever its path says.
constexpr bool isRun(AnimId id)
{
    return id == CHR_RUN || id == CHR_RUN_DOWN || id == INF_RUN_DOWN || id == OIF_RUN || id == RUN_RUN;
}

/// The points that a motion path follows, for a right-hander.
enum BodyPoint : int {
    RootPoint, ///< Its track on the ground is what moves the figure.
    ThrowingHand,
    GloveHand,
    RightFoot,
    LeftFoot, ///< The one that leads a slide.
    NeckPoint,
    RightElbow,
    LeftElbow,
    RightKnee,
    LeftKnee,
};
constexpr int BodyPointCount = LeftKnee + 1;

/// The moments of an action that must meet the ball or the runner.
enum MotionEvent : unsigned { CatchEvent = 1, ReleaseEvent = 2, TagEvent = 4 };

} // namespace ballpark

#pragma once

/// The scripts of the broadcast view's figures, in the order of "hha.dat". Those of the pitcher, the batter and the
/// fielders have two variants, right-handed and left-handed.

namespace ballpark {

enum ScriptId : int {
    // The pitcher, from the stretch.
    PitcherLooksBehind, ///< At first base for a right-hander, at third for a left-hander.
    PitcherLooksToSecond,
    PitcherLooksAhead, ///< At the base that he faces.
    PitcherNods,
    StretchReleaseOverhand,
    StretchTakesReturn,
    StretchSet,
    StretchReleaseSidearm,
    StretchShakeOff,
    StretchStraightens,
    StretchComesSet,
    StretchDelivery,
    StretchRest,
    // The pitcher, from the wind-up.
    WindUpDelivery,
    WindUpReleaseOverhand,
    WindUpTakesReturn,
    WindUpReady,
    WindUpReleaseSidearm,
    WindUpShakeOff,
    WindUpComesSet,
    WindUpRest,
    // The batter.
    BatterWaggle,
    BuntLowInside,
    BuntHighInside,
    BuntLowMiddle,
    BuntHighMiddle,
    HitWhileBunting,
    BuntLowOutside,
    BuntHighOutside,
    BuntStance,
    SquareToBunt,
    PullBackBunt,
    SwingHigh,
    SwingLow,
    SwingMiddle,
    HitLow,
    HitHigh,
    BatterFidget,
    StepOutAfterPowerSwing,
    PowerSwingHigh,
    PowerSwingLow,
    PowerSwingMiddle,
    BatterRocks,
    BatterReady,
    StepOutAfterSwing,
    BatterAtRest,
    BatterStepsIn,
    BatterStepsOut,
    // The runners.
    LeadOffFirst,
    LeadOffSecond,
    LeadOffThird,
    RunFromFirst,
    RunFromSecond,
    RunFromThird,
    // The fielders and umpires, each from upright to crouched.
    MiddleInfieldStance,
    ThirdSideStance,
    FirstSideStance,
    HoldingRunnerStance,
    OutfieldStance,
    UmpireStance,
    // The ball.
    BallNear,
    BallMidway,
    BallFar,
    BallShadow,

    NoScript = 65,
    StillImage = 66,
};
constexpr int ScriptCount = BallShadow + 1;

constexpr ScriptId FirstBatterScript = BatterWaggle;
constexpr ScriptId LastBatterScript = BatterStepsOut;

/// "bpidbm.dat" has this many arrays.
constexpr int BroadcastArrayCount = 72;

} // namespace ballpark

// Binary angles, and table trigonometry with 14 fraction bits.
//
// Two measures share the type. A *heading* (players, cameras, models) is 0 along +y and grows toward -x;
// the measure of Atan2Angle is 0 along +x and grows toward +y. Heading = arctangent - QuarterTurn.
// Every function takes its angles as int and uses their low 16 bits, so sums need no cast.
#pragma once

#include "engine/Math/Integer.h"

namespace engine {

/// 65,536 to the turn, kept signed: a heading toward first base is negative, toward third positive.
using BinAngle = std::int16_t;

constexpr int QuarterTurn = 16384;
constexpr int HalfTurn = 32768;
constexpr int FullTurn = 65536;

constexpr BinAngle angleFromDegrees(int degrees)
{
    return wrap16(degrees * 8192 / 45);
}

/// A fraction of -1..1 with 14 fraction bits.
using Fix14 = std::int16_t;

constexpr int Fix14Bits = 14;
constexpr int Fix14One = 1 << Fix14Bits;

/// Cosine and sine as Fix14, in steps of 1/4096 of a turn.
int CosFix(int angle);
inline int SinFix(int angle)
{
    return CosFix(wrap16(angle) - QuarterTurn);
}

/// The direction of (x, y) from +x toward +y, 0..65532; 0 for the zero vector.
int Atan2Angle(int x, int y);

/// The heading of (x, y).
inline BinAngle headingOf(int x, int y)
{
    return wrap16(Atan2Angle(x, y) - QuarterTurn);
}

/// The arcsine of a Fix14; a value beyond 1 counts as 1.
BinAngle AsinAngle(int sine);

/// A 16-bit value times the sine or cosine, floored.
inline int MulSin(int value, int angle)
{
    return Mul16(value, SinFix(angle)) >> Fix14Bits;
}
inline int MulCos(int value, int angle)
{
    return Mul16(value, CosFix(angle)) >> Fix14Bits;
}

/// A 32-bit value times a Fix14, toward zero.
constexpr int MulFix14(int value, int fraction)
{
    return MulDivSat(value, fraction, Fix14One);
}

/// a - b the short way round, -32768..32768.
constexpr int AngleDiff(int a, int b)
{
    const int difference = wrap16(a) - wrap16(b);
    if (difference > HalfTurn)
        return difference - FullTurn;
    return difference < -HalfTurn ? difference + FullTurn : difference;
}

constexpr int AngleAbsDiff(int a, int b)
{
    return AbsInt(AngleDiff(a, b));
}

/// `current` turned toward `target` by at most `step`.
constexpr BinAngle AngleTurnToward(int current, int target, int step)
{
    return wrap16(wrap16(current) + ClampInt(AngleDiff(target, current), -step, step));
}

/// An orientation. A model is rolled first, then pitched, then turned to its heading.
struct Angles3 {
    BinAngle pitch = 0;   ///< about x; positive lifts +y toward +z
    BinAngle roll = 0;    ///< about y; positive turns +x toward -z
    BinAngle heading = 0; ///< about z

    constexpr Angles3() = default;
    constexpr Angles3(int aboutX, int aboutY, int aboutZ)
        : pitch(wrap16(aboutX)), roll(wrap16(aboutY)), heading(wrap16(aboutZ))
    {
    }

    bool operator==(const Angles3&) const = default;
};

} // namespace engine

/*
 * Turns a pitch type into numbers, by stepping through tuning keys that lie pitch after pitch, and
 * by a table of good and poor locations. The order of PitchType is therefore the order of both the
 * keys and the table rows. The functions keep no state, but the speed draws from theRandom.
 */
#include "modules/KDSim/pitchbat/pitching/PitchTypes.h"

#include "engine/Utility/random/Random.h"
#include "modules/KDSim/pitchbat/Tuning.h"

namespace ballpark {
namespace {

/// How many keys each pitch has in each family.
constexpr int SpeedKeys = 3;
constexpr int ControlKeys = 2;
// The base and the range of the break share this stride, and each reads two neighbouring keys. A
// slider, type 3, starts 12 keys after the fastball.
constexpr int BreakKeys = 4;

/// The rating at which a pitch has all of its break.
constexpr int FullMovement = 99;

struct SpotValues {
    std::array<int, LocationCount> sameSide;
    std::array<int, LocationCount> oppositeSide;
};

// Each row holds the nine locations from the top left. A fastball to a batter of the same side is
// best in the corners, 0, 2, 6 and 8.
constexpr SpotValues SpotValuesByType[PitchKindCount] = {
    {{2, 0, 2, 0, 0, 0, 2, 0, 2}, {2, 0, 1, 0, 0, 0, 2, 0, 1}}, // fastball
    {{0, 0, 0, 0, 0, 2, 0, 2, 2}, {0, 0, 0, 1, 0, 2, 2, 2, 2}}, // curveball
    {{0, 0, 0, 1, 0, 2, 2, 2, 2}, {0, 0, 0, 0, 0, 2, 1, 2, 2}}, // changeup
    {{0, 0, 2, 0, 0, 2, 0, 2, 2}, {0, 0, 2, 2, 0, 2, 2, 2, 2}}, // slider
    {{0, 0, 0, 1, 0, 2, 2, 2, 2}, {0, 0, 0, 0, 0, 2, 0, 2, 2}}, // screwball
    {{1, 1, 1, 1, 0, 1, 1, 2, 2}, {1, 1, 1, 1, 0, 1, 2, 2, 2}}, // knuckleball
    {{0, 0, 0, 1, 0, 2, 2, 2, 2}, {0, 0, 0, 1, 0, 2, 1, 2, 2}}, // sinker
    {{2, 1, 2, 1, 0, 1, 2, 1, 2}, {2, 1, 2, 1, 0, 1, 2, 1, 2}}, // Zulbert
};

Vec2 sizeAt(Tune width, int offset)
{
    return {tuned(width, offset), tuned(width, offset + 1)};
}

} // namespace

int PitchSpeedFor(PitchType type, int armStrength)
{
    const auto ofType = [&](Tune key) { return tuned(key, type * SpeedKeys); };
    // With a base of 80, a range of 5 and 10 percent of an arm of 90, the speed is 89 to 93.
    return ofType(Tune::fbSpeedBase) + theRandom.below(ofType(Tune::fbSpeedRange)) +
           PercentOf(armStrength, ofType(Tune::fbSpeedASPct));
}

Vec2 ControlBoxOf(PitchType type)
{
    return sizeAt(Tune::fbControlBoxWidth, type * ControlKeys);
}

Vec2 BreakBaseOf(PitchType type)
{
    return sizeAt(Tune::fbBreakBaseWidth, type * BreakKeys);
}

Vec2 BreakRangeOf(PitchType type)
{
    return sizeAt(Tune::fbBreakRangeWidth, type * BreakKeys);
}

Vec2 breakOf(PitchType type, int movement, Hand pitcher)
{
    // Multiplying first keeps the whole-number division from losing the break: 6 * 50 / 99 is 3,
    // but 50 / 99 alone would be 0.
    const Vec2 cells = BreakRangeOf(type) * movement / FullMovement + BreakBaseOf(type);
    return {pitcher == Hand::Left ? -cells.x : cells.x, cells.y};
}

SpotValue LocationValue(PitchType type, int location, Hand pitcher, Hand batter)
{
    const SpotValues& values = SpotValuesByType[type];
    return static_cast<SpotValue>((pitcher == batter ? values.sameSide : values.oppositeSide)[location]);
}

Closeness AimClass(Vec2 aim)
{
    // The larger of the two offsets makes the classes square rings around the centre, so (2, -4)
    // is at distance 4.
    const int distance = MaxInt(AbsInt(aim.x), AbsInt(aim.y));
    if (distance <= tuned(Tune::sureStrikeDist))
        return Closeness::SureStrike;
    if (distance <= tuned(Tune::closeStrikeDist))
        return Closeness::CloseStrike;
    return distance > tuned(Tune::closeBallDist) ? Closeness::SureBall : Closeness::CloseBall;
}

} // namespace ballpark

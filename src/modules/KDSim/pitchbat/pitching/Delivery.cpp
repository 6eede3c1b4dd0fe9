/*
 * Turns a called pitch into the one that is thrown, by setting random draws against the pitcher's
 * ratings. stuffOf first reduces the ratings for fatigue and for his skill with that type of
 * pitch; deliverPitch then draws one margin for control and one for movement. The control margin
 * widens the box in which stray moves the aim, and a positive movement margin makes the pitch
 * hang. The steps pass their results on through Delivery and Stuff, so their order matters.
 * releasePointOf stands apart and depends on the pitcher alone.
 */
#include "modules/KDSim/pitchbat/pitching/Delivery.h"

#include "modules/KDSim/pitchbat/Tuning.h"
#include "modules/KDSim/pitchbat/pitching/PitchPath.h"

namespace ballpark {
namespace {

constexpr int MphForEffort = 5;
/// In cells.
constexpr int WildError = 5;

/// What he has left today for one type of pitch.
struct Stuff {
    int armStrength;
    int control;
    int movement;
};

/// The three ways in which a pitch can hang.
enum class Hang { LosesSpeed, Flattens, BreaksLess };

// Warmth values other than the two tired ones leave the rating as it is.
int afterFatigue(int rating, Warmth warmth, Tune tired, Tune exhausted)
{
    if (warmth != Warmth::Tired && warmth != Warmth::Exhausted)
        return rating;
    return PercentOf(rating, tuned(warmth == Warmth::Tired ? tired : exhausted));
}

Stuff stuffOf(const RosterEntry& pitcher, PitchType type)
{
    const PitchRatings& today = pitcher.today;
    const Warmth warmth = pitcher.status.warmth;
    // This rating serves as a percentage of both control and movement, so fatigue reaches them
    // through it: a rating of 80 turns a control of 70 into 56 before the tuning is applied. Arm
    // strength does not depend on the type and has its own fatigue percentages.
    const int rating =
        afterFatigue(today.ofPitchKind(type), warmth, Tune::tiredPitchRatPct, Tune::exhaustedPitchRatPct);
    return {.armStrength = afterFatigue(today.armStrength, warmth, Tune::tiredASPct, Tune::exhaustedASPct),
            .control = PercentOf(PercentOf(today.control, rating), tuned(Tune::effCOPct)),
            .movement = PercentOf(PercentOf(today.movement, rating), tuned(Tune::effMOPct))};
}

int mphFor(PitchEffort effort)
{
    return effort == PitchEffort::Hard ? MphForEffort : effort == PitchEffort::Soft ? -MphForEffort : 0;
}

/// The pitch lands somewhere in a box round its aim, which grows with the margin by which his control failed him.
void stray(Delivery& pitch, int controlMargin, Random& random)
{
    // A draw that his control covered gives a negative margin, which counts as zero here, so the
    // box does not shrink below its usual size.
    const int growth = PercentOf(MaxInt(controlMargin, 0), tuned(Tune::controlBoxIncreaseEffCOPct));
    const Vec2 box = ControlBoxOf(pitch.type) + Vec2(growth, growth);
    const int across = random.below(box.x);
    const int down = random.below(box.y);
    // Positive means away from the middle of the plate, on whichever side the aim lies. With a box
    // 10 wide, across runs from 0 to 9 and the shift from 5 outward to 4 inward.
    const int outward = box.x / 2 - across;
    pitch.aim += Vec2(pitch.aim.x < 0 ? -outward : outward, box.y / 2 - down);
    // Tests the raw draws, not the distance moved. A box of six cells or fewer each way cannot
    // give a wild pitch, since its draws end at 5.
    pitch.isWild = across > WildError || down > WildError;
}

Hang drawHang(PitchType type, int armStrength, Random& random)
{
    switch (type) {
    // The chance of losing speed grows with the arm: strength 70 gives 40 in 100, and 50 or less
    // gives none.
    case Fastball: return random.below(100) < 2 * armStrength - 100 ? Hang::LosesSpeed : Hang::BreaksLess;
    case Sinker: {
        const int draw = random.below(100);
        if (armStrength < 50)
            return draw < 50 ? Hang::Flattens : Hang::BreaksLess;
        return draw < 33 ? Hang::LosesSpeed : draw < 66 ? Hang::Flattens : Hang::BreaksLess;
    }
    case Knuckleball:
    case Zulbert: return Hang::BreaksLess;
    default: return random.chance(50) ? Hang::Flattens : Hang::BreaksLess;
    }
}

/// It ends up where it would have been without its break. A slow pitch still drops a little.
void flatten(Delivery& pitch)
{
    constexpr Vec2 Drop = {0, -2};
    // Takes the break back out of the aim, so breakOffset must already be set when a pitch is
    // flattened.
    pitch.aim -= pitch.breakOffset;
    if (pitch.type == Slider || pitch.type == Sinker) {
        pitch.pathType = Fastball;
    } else {
        pitch.aim += Drop;
        pitch.pathType = Sinker;
    }
}

// Expects a positive margin. LosesSpeed and Flattens change the delivery itself, while BreaksLess
// lowers stuff.movement, which takes effect when the caller works out breakScale afterwards. A
// movement of 60 against a draw of 80 has a margin of 20 and drops to 40.
void hang(Delivery& pitch, Stuff& stuff, int movementMargin, Random& random)
{
    pitch.isHanging = true;
    switch (drawHang(pitch.type, stuff.armStrength, random)) {
    case Hang::LosesSpeed:
        pitch.mph -= PercentOf(movementMargin, tuned(Tune::speedReductionEffMOPct)) +
                     random.below(tuned(Tune::speedReductionRange)) + tuned(Tune::speedReductionBase);
        break;
    case Hang::Flattens: flatten(pitch); break;
    case Hang::BreaksLess: stuff.movement -= movementMargin; break;
    }
}

} // namespace

Angles3 Delivery::flightAngles() const
{
    // Indexed by pathType, not type, so a flattened pitch arrives at the angle of the shape it
    // flies. The half turn points the ball from the mound toward the plate.
    constexpr int DegreesDown[PitchKindCount] = {5, 15, 15, 7, 15, 5, 10, 5};
    return {angleFromDegrees(-DegreesDown[pathType]), 0, HalfTurn};
}

Delivery deliverPitch(const RosterEntry& pitcher, const PitchCall& call, Random& random)
{
    Stuff stuff = stuffOf(pitcher, call.type);
    // Positive when the draw beats the rating, which is a failure: control 60 against a draw of 75
    // gives 15.
    const int controlMargin = random.below(100) - stuff.control;
    const int movementMargin = random.below(100) - stuff.movement;

    Delivery pitch;
    pitch.type = pitch.pathType = call.type;
    pitch.aim = pitch.plannedAim = call.aim;
    pitch.mph = PitchSpeedFor(call.type, stuff.armStrength) + mphFor(call.effort);
    stray(pitch, controlMargin, random);
    // Uses the movement from before any hanging, and must come before hang, since flatten
    // subtracts this offset.
    pitch.breakOffset = breakOf(call.type, stuff.movement, pitcher.player.throws);
    if (movementMargin > 0)
        hang(pitch, stuff, movementMargin, random);
    // Must follow hang, which may have lowered the movement. Movement 0 gives 5 tenths of the
    // shape's size and 100 gives 16.
    pitch.breakScale = PercentOf(stuff.movement, 11) + 5;
    return pitch;
}

Vec3 releasePointOf(const RosterPlayer& pitcher)
{
    constexpr Vec3 Overhand = {-45, PitchPath::ReleaseDepth, 200};
    constexpr Vec3 Sidearm = {-110, PitchPath::ReleaseDepth, 80};
    const Vec3 point = pitcher.isSidearm ? Sidearm : Overhand;
    // The points are a right-hander's; a left-hander gets the same point on the other side, so
    // overhand -45 becomes 45.
    return {pitcher.throws == Hand::Left ? -point.x : point.x, point.y, point.z};
}

} // namespace ballpark

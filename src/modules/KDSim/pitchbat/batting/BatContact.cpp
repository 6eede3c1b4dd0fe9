#include "modules/KDSim/pitchbat/batting/BatContact.h"

#include "engine/Math/RotMatrix.h"
#include "modules/KDSim/pitchbat/Tuning.h"

#include <algorithm>

namespace ballpark {
namespace {

/// Speeds are rotated in thousandths of a mile an hour, so that rounding costs nothing.
constexpr int Fine = 1000;

/// The angle at which two round things meet, by equal steps from dead centre to a graze.
constexpr int MeetingAngles[] = {0,    369,  739,  1109, 1481,  1855,  2232,  2611,  2994,  3381,
                                 3773, 4171, 4575, 4987, 5408,  5838,  6280,  6735,  7205,  7694,
                                 8204, 8741, 9311, 9922, 10588, 11331, 12192, 13269, 14995, 16384};
constexpr int DeadCentre = static_cast<int>(std::size(MeetingAngles)) - 1;

/// From topping the ball at 0, through DeadCentre, to getting right under it.
int meetingAngle(int step)
{
    return step < DeadCentre ? -MeetingAngles[DeadCentre - step] : MeetingAngles[step - DeadCentre];
}

/// An early bat has come round further, and a late one not so far.
BinAngle headingAtContact(const Swing& swing, int mph)
{
    constexpr int Reach = 36;
    constexpr int InchesPerSecondAtTenMph = 176;
    const int inchesOff = swing.timingError * mph * InchesPerSecondAtTenMph / (10 * 1000);
    return wrap16(swing.angles.heading + Atan2Angle(Reach - AbsInt(inchesOff), inchesOff));
}

/// `along` counts from the sweet spot toward the end of the bat. A bat that is square to the pitch finds the better of
/// the two spots that are near.
std::optional<BatSpot> spotAt(int along, bool isSquare)
{
    using enum BatSpot;
    switch (along) {
    case -6:
    case -5: return isSquare ? std::optional(Handle) : std::nullopt;
    case -4:
    case -3: return isSquare ? Dull : Handle;
    case -2:
    case -1: return isSquare ? Sweet : Dull;
    case 0: return Sweet;
    case 1: return isSquare ? Sweet : End;
    case 2: return isSquare ? std::optional(End) : std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<BatSpot> drawSpot(Vec2 misjudged, int squareness, int batSize)
{
    // A cell is as high as a real bat, from edge to edge.
    const int above = misjudged.y * 2 * RealBatSize + theRandom.range(-RealBatSize, RealBatSize);
    if (AbsInt(above) > batSize)
        return std::nullopt;
    return spotAt(misjudged.x * RealBatSize / batSize, theRandom.below(100) < squareness);
}

LongVec3 velocityOf(int mph, Angles3 direction)
{
    return RotMatrixApply(LongVec3(0, std::int64_t{mph} * Fine, 0), RotMatrix(direction));
}

/// From the bat's speed against the ball, in the frame whose y is the line of their centres.
LongVec3 spinFrom(LongVec3 closing)
{
    const int glance = 2 * Atan2Angle(exactLength(closing.x, closing.z), closing.y);
    const int axis = Atan2Angle(closing.x, closing.z);
    const int spin = MulSin(closing.length() * 20, glance);
    return {-MulSin(spin, axis), 0, MulCos(spin, axis)};
}

/// The harder the blow, the less lively the ball is, and the more the bat drags it along.
LongVec3 rebound(LongVec3 pitch, LongVec3 bat, int closingMph)
{
    // The pitch springs back at up to 55 percent of its speed, a point less for each 3 mph of a blow past 60 mph.
    constexpr int LivelyBounce = 55;
    constexpr int DeadBounce = 45;
    constexpr int LivelyUpToMph = 60;
    constexpr int MphPerPointLost = 3;
    // The bat carries the ball along at a percent of its own speed that is half the blow's mph.
    constexpr int MostGrip = 69;
    const int bounce =
        ClampInt(LivelyBounce - (closingMph - LivelyUpToMph) / MphPerPointLost, DeadBounce, LivelyBounce);
    const int grip = ClampInt(closingMph / 2, 0, MostGrip);
    return {pitch.x + PercentOf(bat.x, grip), bat.y - PercentOf(pitch.y, bounce), pitch.z + PercentOf(bat.z, grip)};
}

} // namespace

std::optional<BatContact> meetBall(const Swing& swing, const Delivery& pitch, int batSize)
{
    const BinAngle heading = headingAtContact(swing, pitch.mph);
    const int squareness = MulCos(100, heading);
    const std::optional<BatSpot> spot = drawSpot(pitch.aim - swing.location, squareness, batSize);

    const int spotIndex = static_cast<int>(spot.value_or(BatSpot::Handle));
    const int share =
        tuned(Tune::batPowerHandleBase, spotIndex) + theRandom.below(tuned(Tune::batPowerHandleRange, spotIndex));
    if (!spot || AbsInt(heading) >= QuarterTurn)
        return std::nullopt;
    return BatContact{.spot = *spot,
                      .angles = {swing.angles.pitch, swing.angles.roll, heading},
                      .power = PercentOf(PercentOf(swing.speed, squareness), share)};
}

int drawLaunchOffset(SwingMode mode, int groundFly)
{
    const auto ofMode = [&](Tune key) { return tuned(key, static_cast<int>(std::min(mode, SwingMode::Bunt))); };
    const int roll = Random::dice(ofMode(Tune::hitAngleCountPower), ofMode(Tune::hitAngleFacesPower),
                                  ofMode(Tune::hitAngleBasePower));
    const int step = ClampInt(roll, 0, 2 * DeadCentre - 1);
    const int offset = theRandom.range(meetingAngle(step), meetingAngle(step + 1));

    // Fly-ball men pull it toward straight up, and ground-ball men toward straight down.
    const int room = groundFly < 50 ? QuarterTurn - offset : QuarterTurn + offset;
    return offset + PercentOf(room, 50 - groundFly);
}

BallLaunch launchBall(const BatContact& contact, int launchOffset, const Delivery& pitch)
{
    const RotMatrix fromContact({contact.angles.pitch + launchOffset, contact.angles.roll, contact.angles.heading});
    RotMatrix toContact = fromContact;
    RotMatrixTranspose(toContact);

    const LongVec3 ball = RotMatrixApply(velocityOf(pitch.mph, pitch.flightAngles()), toContact);
    const LongVec3 bat = RotMatrixApply(velocityOf(contact.power, contact.angles), toContact);
    const LongVec3 closing = (bat - ball) / Fine;
    const LongVec3 away = RotMatrixApply(rebound(ball, bat, closing.y), fromContact);

    return {.position = {},
            .direction = {Atan2Angle(away.y, away.z), Atan2Angle(away.z, away.x), Atan2Angle(away.y, -away.x)},
            .speed = launchSpeedOf((away / Fine).length()),
            .spin = RotMatrixApply(spinFrom(closing), fromContact).toVec3()};
}

} // namespace ballpark

/*
 * Works out from the live scene where a camera's target is, which way it is going and what it
 * would look toward. aimAt picks a person to fall back on, then returns the landing place, the
 * ball or that person, as far as the play still allows. editTargetPoint finds a point alone, by an
 * order of preference of its own. Both rely on the order of CameraTarget, where Ball, LandingPoint
 * and Selected come before the targets that name one person.
 */
#include "modules/KDSim/stadium/park/lens/Aim.h"

namespace ballpark {
namespace {

/// Cameras look a man in the face.
constexpr int HeadHeight = 6 * UnitsPerFoot;

LongVec3 atHeadHeight(Vec2 ground)
{
    return {ground, HeadHeight};
}

/// A target from the pitcher on, which names one person.
MaybePerson namedPerson(CameraTarget target, const LiveScene& scene)
{
    // In the order of CameraTarget from Pitcher on: ThirdBaseman is 7, Pitcher is 3, and entry 4
    // is Slot3B.
    constexpr FielderSlot Fielders[] = {SlotP, SlotC, Slot1B, Slot2B, Slot3B, SlotSS, SlotLF, SlotCF, SlotRF};
    const int number = static_cast<int>(target);
    if (target >= CameraTarget::LeadRunner)
        return scene.nthRunner(number - static_cast<int>(CameraTarget::LeadRunner));
    return scene.fielder(Fielders[number - static_cast<int>(CameraTarget::Pitcher)]);
}

MaybePerson manOfTheMoment(const LiveScene& scene)
{
    const MaybePerson fielder = scene.fielderOnTheBall();
    return fielder && !scene.ball().homeRun ? fielder : scene.batter();
}

// Gives way to the pitcher when the person is absent or not visible. The pitcher's own visibility
// is not tested, and without a pitcher the result is a default person.
SeenPerson orThePitcher(const MaybePerson& person, const LiveScene& scene)
{
    return person && person->visible ? *person : scene.fielder(SlotP).value_or(SeenPerson{});
}

Angles3 lookFrom(LongVec3 eye, LongVec3 point)
{
    return {pitchToward(eye, point), 0, eye.headingTo(point)};
}

/// A man looks straight ahead, and up at the ball the more squarely he faces it.
Aim aimAtPerson(const SeenPerson& person, std::optional<LongVec3> ball)
{
    const LongVec3 head = atHeadHeight(person.position);
    int pitch = 0;
    if (ball) {
        const int offAxis = AngleDiff(head.headingTo(*ball), person.heading);
        // The full pitch applies when he faces the ball, half of it at 60 degrees off, and none
        // from a quarter turn on.
        if (AbsInt(offAxis) < QuarterTurn)
            pitch = MulCos(pitchToward(head, *ball), offAxis);
    }
    return {head, person.heading, {pitch, 0, person.heading}};
}

} // namespace

BinAngle pitchToward(LongVec3 eye, LongVec3 point)
{
    return wrap16(Atan2Angle(eye.z - point.z, eye.xy().distanceTo(point.xy())) - QuarterTurn);
}

Aim aimAt(CameraTarget target, const LiveScene& scene)
{
    const SeenBall ball = scene.ball();
    // Once the ball counts no longer, even the Ball and LandingPoint targets end at the person
    // below.
    const bool ballCounts = !ball.leftField && !ball.ruledFair && !ball.held;
    const bool landingCounts = ballCounts && !ball.landed;
    const LongVec3 landing = atHeadHeight(ball.landingPoint);
    const SeenPerson person =
        orThePitcher(target <= CameraTarget::Selected ? manOfTheMoment(scene) : namedPerson(target, scene), scene);

    if (target == CameraTarget::LandingPoint && landingCounts)
        return {landing, ball.landingPoint.headingTo(ball.position), lookFrom(landing, ball.position)};
    if (target <= CameraTarget::LandingPoint && ballCounts) {
        // After the ball has landed there is no landing place to look ahead to, so the ball's view
        // turns to the person instead. A LandingPoint target then follows the ball too.
        const LongVec3 ahead = landingCounts ? landing : atHeadHeight(person.position);
        return {ball.position, ball.heading, lookFrom(ball.position, ahead)};
    }
    return aimAtPerson(person, ballCounts ? std::optional<LongVec3>(ball.position) : std::nullopt);
}

LongVec3 editTargetPoint(CameraTarget target, const LiveScene& scene)
{
    if (target > CameraTarget::Selected)
        return atHeadHeight(orThePitcher(namedPerson(target, scene), scene).position);
    if (target == CameraTarget::Selected) {
        const MaybePerson selected = scene.selectedFielder();
        // The selected fielder comes first, then the one chasing the ball, then the pitcher.
        return atHeadHeight(orThePitcher(selected ? selected : scene.chasingFielder(), scene).position);
    }

    const SeenBall ball = scene.ball();
    if (const MaybePerson batter = scene.batter(); ball.leftField && batter && batter->visible)
        return atHeadHeight(batter->position);
    if (target == CameraTarget::Ball || ball.held || ball.landed)
        return ball.position;
    return atHeadHeight(ball.landingPoint);
}

} // namespace ballpark

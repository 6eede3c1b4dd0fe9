/*
 * Works out where the bones lie for a pose, then carries modelled points along with them. The
 * spine is solved first, since legs hang from its bottom and arms from its top. The left arm comes
 * before the bat, which sits in the left hand, and the right arm comes last because its hand may
 * have to meet the bat. Arms and legs share Limb::reach(), which bends two bones toward a target,
 * and each keeps a frame at its end for what is fixed there. After construction carry() and the
 * other queries only read this state.
 */
#include "content/people/figure/Skeleton.h"

namespace content::figure {

namespace {

constexpr float SpineLength = 56;
/// The back bends between these heights. The pelvis below and the ribs above are stiff.
constexpr float BendFrom = 2;
constexpr float BendTo = 42;
constexpr Point NeckOnSpine = {0, -1.5F, 54};
constexpr Point SkullOnNeck = {0, 2, 9.5F};
constexpr Point HeadOnSkull = {0, 1.5F, 6};
/// A head of the true size looks too small on a small sprite.
constexpr float HeadSize = 1.06F;

constexpr Point ShoulderOnSpine = {19.5F, -1, 46.5F};
constexpr float UpperArm = 31;
constexpr float Forearm = 26;
constexpr float WristToFist = 6;
constexpr float WristToPocket = 11;
/// A shoulder goes this far after a hand at full stretch.
constexpr float Shrug = 6;

constexpr float HipWidth = 9.5F;
constexpr float Thigh = 45;
constexpr float Shin = 43;
constexpr float AnkleHeight = 8;
constexpr float AnkleToBall = 14;
constexpr float AnkleToHeel = 6;

/// Flesh and cloth round off a joint over this length on either side.
constexpr float JointSoftness = 7;
constexpr float HandToSweetSpot = 64;

constexpr float outward(Hand side)
{
    return side == Hand::Right ? 1 : -1;
}

// A vector of almost no length means that the pose leaves the choice open. The natural direction
// is returned as it is, so it need not have length 1.
Point givenOr(Point given, Point natural)
{
    return length(given) > 0.01F ? unit(given) : natural;
}

} // namespace

void Skeleton::Limb::reach(Point target, Point bend, float lowerLength)
{
    const Point line = unit(target - top);
    // The lower limit keeps the division below away from zero, and the upper one stops the limb
    // just short of straight. A target beyond reach is pointed at but not met.
    const float span = std::clamp(length(target - top), upperLength / 3, (upperLength + lowerLength) * 0.998F);
    // The law of cosines gives how far along the line to the target the joint lies. With bones of
    // 45 and 43 and a span of 60 that is about 31.5, and the joint stands about 32.2 to the side.
    const float along = (upperLength * upperLength - lowerLength * lowerLength + span * span) / (2 * span);
    const Point aside = squareTo(line, bend);
    joint = top + line * along + aside * std::sqrt(std::max(upperLength * upperLength - along * along, 0.0F));
    upper = unit(joint - top);
    lower = unit(top + line * span - joint);
    hinge = cross(line, aside);
}

Point Skeleton::Limb::carry(Point modelled, Hand side) const
{
    const float pastJoint = modelled.z - upperLength;
    const float t = std::clamp((pastJoint / JointSoftness + 1) / 2, 0.0F, 1.0F);
    const Point onBone = joint + (pastJoint < 0 ? upper : lower) * pastJoint;
    // This curve leaves the upper bone 7 before the joint and meets the lower one 7 past it. At t
    // = 0 it gives joint - upper * 7, just as onBone does, so blending the two makes no step at
    // either end.
    const Point onCurve = joint + (lower * (t * t) - upper * ((1 - t) * (1 - t))) * JointSoftness;
    const Point middle = t > 0 && t < 1 ? blend(onBone, onCurve, 0.6F) : onBone;
    // frontSign turns both the front and the sideways axis, which is half a turn about the bone
    // and not a mirroring.
    const Point front = cross(hinge, unit(blend(upper, lower, ease(0, 1, t)))) * frontSign;
    return middle + hinge * (modelled.x * frontSign * outward(side)) + front * modelled.y;
}

Skeleton::Skeleton(const Pose& pose, bool wearsGlove)
    : wearsGlove_(wearsGlove), hasBat_(length(pose.bat) > 0.01F), hasBall_(pose.ball > 0.5F)
{
    solveSpine(pose);
    // The order must be that of enum Hand, whose values index the array.
    legs_ = {solveLeg(pose.rightLeg, Hand::Right), solveLeg(pose.leftLeg, Hand::Left)};

    arms_[static_cast<int>(Hand::Left)] = solveArm(pose, Hand::Left, pose.leftArm.place);
    bat_ = Frame::along(givenOr(pose.bat, Up), {0.3F, 0.9F, 0.01F}, hand(Hand::Left));
    // With a bat, a grip above 0 overrides the place that the pose gives for the right hand.
    // Without a bat the grip is ignored.
    const Point rightHand = hasBat_ && pose.grip > 0 ? bat_.at({0, 0, pose.grip}) : pose.rightArm.place;
    arms_[static_cast<int>(Hand::Right)] = solveArm(pose, Hand::Right, rightHand);
}

void Skeleton::solveSpine(const Pose& pose)
{
    constexpr float Step = SpineLength / SpineSteps;
    Point place = pose.at;
    for (int i = 0; i <= SpineSteps; ++i) {
        // Each step of 4 follows the frame just turned, so the spine keeps its length however far
        // it bends.
        spine_[i] = Frame::turned(blend(pose.hips, pose.chest, ease(BendFrom, BendTo, Step * i)), place);
        place += spine_[i].z * Step;
    }
    neck_ = Frame::turned(blend(pose.chest, pose.head, 0.45F), onSpine(NeckOnSpine));
    // This first frame only locates the skull joint, from which the next line sets off along the
    // turned head. Scaling comes last, so it does not stretch that offset.
    head_ = Frame::turned(pose.head, neck_.at(SkullOnNeck));
    head_ = Frame::turned(pose.head, head_.at(HeadOnSkull)).scaled(HeadSize);
}

Point Skeleton::onSpine(Point modelled) const
{
    constexpr float Step = SpineLength / SpineSteps;
    // A height of 10 lies between frames 2 and 3 and takes half from each. Above or below the
    // spine the nearest end frame carries the point alone, as if the end were stiff.
    const int below = std::clamp(static_cast<int>(modelled.z / Step), 0, SpineSteps - 1);
    const float above = modelled.z - Step * below;
    return blend(spine_[below].at({modelled.x, modelled.y, above}),
                 spine_[below + 1].at({modelled.x, modelled.y, above - Step}), std::clamp(above / Step, 0.0F, 1.0F));
}

/// The top of a trouser leg hangs from the belt, however the thigh inside it is turned.
Point Skeleton::onLeg(Hand side, Point modelled) const
{
    const Point hanging =
        leg(side).top + spine_.front().direction({modelled.x * outward(side), modelled.y, -modelled.z});
    // The share of the belt falls from all at 9 above the hip joint to none at 13 below it. Leg
    // heights count downward, which is why z is negated for the pelvis.
    return blend(leg(side).carry(modelled, side), hanging, ease(13, -9, modelled.z));
}

Skeleton::Limb Skeleton::solveArm(const Pose& pose, Hand side, Point target) const
{
    const Pose::Limb& posed = side == Hand::Right ? pose.rightArm : pose.leftArm;
    const Frame& chest = spine_.back();
    const bool gloved = has(Bone::Glove, side);

    Limb arm = {.upperLength = UpperArm, .frontSign = -1, .open = posed.open};
    arm.top = onSpine({ShoulderOnSpine.x * outward(side), ShoulderOnSpine.y, ShoulderOnSpine.z});
    const Point toTarget = (target - arm.top) * (1 / (UpperArm + Forearm));
    // Takes out any downward part, so that a low target does not pull the shoulder down. The
    // shoulder has to move before reach(), which measures from it.
    const Point shrug = toTarget - chest.z * std::min(dot(toTarget, chest.z), 0.0F);
    arm.top += unit(shrug) * (Shrug * ease(0.2F, 1.1F, length(shrug)));
    arm.reach(target, givenOr(posed.joint, chest.direction({0.55F * outward(side), -0.5F, -0.6F})),
              Forearm + (gloved ? WristToPocket : WristToFist));

    // reach() was given the length to the fist or the pocket, so that the hand and not the wrist
    // meets the target. The wrist lies part of the way along that line.
    const Point wrist = arm.joint + arm.lower * Forearm;
    if (gloved) {
        // The wrist bends back to show the pocket.
        const Point palm = givenOr(pose.palm, unit(chest.y * 0.5F - arm.hinge));
        arm.end = Frame::along(arm.lower - palm * (0.7F * dot(arm.lower, palm)) + Up * 0.02F, palm, wrist);
    } else {
        arm.end = Frame::along(arm.lower, arm.hinge * outward(side), wrist);
    }
    if (side == Hand::Left)
        arm.end = arm.end.mirrored();
    return arm;
}

Skeleton::Limb Skeleton::solveLeg(const Pose::Limb& posed, Hand side) const
{
    const Frame& pelvis = spine_.front();
    const Frame foot = Frame::turned(posed.angles);
    // A foot at height 0 stands on the ground: on its ball when the heel is up, and on its heel when the toes are.
    const float sole = AnkleHeight * foot.z.z + std::max(-AnkleToBall * foot.y.z, AnkleToHeel * foot.y.z);
    // A flat foot puts the ankle 8 up. With the heel raised so that foot.y.z is -0.5 and foot.z.z
    // about 0.87, it is about 14 up, which keeps the ball of the foot on the ground.
    const Point ankle = posed.place + Up * std::max(sole, AnkleHeight);

    Limb leg = {.top = pelvis.at({HipWidth * outward(side), 0, 0}), .upperLength = Thigh};
    leg.reach(ankle, givenOr(posed.joint, foot.y + pelvis.y * 0.8F), Shin);
    leg.end = side == Hand::Left ? foot.mirrored() : foot;
    // Taken from the solved shin and not from `ankle`, so the foot stays attached when the target
    // is out of reach.
    leg.end.origin = leg.joint + leg.lower * Shin;
    return leg;
}

bool Skeleton::has(Bone bone, Hand side) const
{
    // The glove is only ever on the left hand, and there it replaces the bare hand, so each side
    // has one or the other.
    const bool gloved = wearsGlove_ && side == Hand::Left;
    switch (bone) {
    case Bone::Bat: return hasBat_;
    case Bone::Ball: return hasBall_;
    case Bone::Glove: return gloved;
    case Bone::Hand: return !gloved;
    default: return true;
    }
}

Point Skeleton::carry(Bone bone, Hand side, Point modelled) const
{
    switch (bone) {
    case Bone::Spine: return onSpine(modelled);
    case Bone::Neck: return neck_.at(modelled);
    case Bone::Head: return head_.at(modelled);
    case Bone::Arm: return arm(side).carry(modelled, side);
    case Bone::Leg: return onLeg(side, modelled);
    case Bone::Foot: return leg(side).end.at(modelled);
    case Bone::Glove: return arm(side).end.at(modelled);
    case Bone::Bat: return bat_.at(modelled);
    case Bone::Ball: return arm(Hand::Right).end.at(modelled);
    case Bone::Hand: break;
    }
    // An open hand is longer and flatter than a fist.
    const float open = arm(side).open;
    // At `open` = 1 the hand is half as long again, a fifth wider and a quarter thinner.
    return arm(side).end.at(
        {modelled.x * (1 + 0.2F * open), modelled.y * (1 - 0.25F * open), modelled.z * (1 + 0.5F * open)});
}

Point Skeleton::hand(Hand side) const
{
    return arm(side).end.at({0, 0, has(Bone::Glove, side) ? WristToPocket : WristToFist});
}

Point Skeleton::sweetSpot() const
{
    return bat_.at({0, 0, HandToSweetSpot});
}

} // namespace content::figure

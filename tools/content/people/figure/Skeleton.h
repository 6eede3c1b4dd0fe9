#pragma once

/// The joints of a six-foot ballplayer, solved for a pose. Everything that is seen is carried by one of its bones.

#include "content/people/figure/Pose.h"

#include <array>

namespace content::figure {

/// The spine is measured up from the hips, and an arm or a leg from its top toward its end. On the bones that come in
/// pairs, x points away from the body.
enum class Bone { Spine, Neck, Head, Arm, Hand, Glove, Leg, Foot, Bat, Ball };
enum class Hand { Right, Left };

class Skeleton {
public:
    /// A glove reaches farther than a bare hand.
    Skeleton(const Pose& pose, bool wearsGlove);

    /// Where a point of a part, as it was modelled on its bone, is in this pose.
    Point carry(Bone bone, Hand side, Point modelled) const;
    /// False for a bat, a ball or a glove that he does not have.
    bool has(Bone bone, Hand side) const;

    Point hips() const { return spine_.front().origin; }
    Point neck() const { return neck_.origin; }
    Point elbow(Hand side) const { return arm(side).joint; }
    /// The middle of the fist, or the pocket of the glove.
    Point hand(Hand side) const;
    Point knee(Hand side) const { return leg(side).joint; }
    Point foot(Hand side) const { return leg(side).end.origin; }
    /// The part of the barrel that is meant to meet the ball.
    Point sweetSpot() const;

private:
    /// Two bones with a hinge between them.
    struct Limb {
        Point top;
        Point joint;
        Point upper; ///< The directions of the two bones, and of the hinge.
        Point lower;
        Point hinge;
        float upperLength = 0;
        float frontSign = 1; ///< A knee points to the front of its limb, an elbow to the back.
        Frame end;           ///< At the wrist or the ankle.
        float open = 0;

        /// Bends toward `bend`, to bring the lower bone's end as near to the target as it can.
        void reach(Point target, Point bend, float lowerLength);
        Point carry(Point modelled, Hand side) const;
    };

    static constexpr int SpineSteps = 14;

    const Limb& arm(Hand side) const { return arms_[static_cast<int>(side)]; }
    const Limb& leg(Hand side) const { return legs_[static_cast<int>(side)]; }

    void solveSpine(const Pose& pose);
    Limb solveArm(const Pose& pose, Hand side, Point target) const;
    Limb solveLeg(const Pose::Limb& posed, Hand side) const;
    Point onSpine(Point modelled) const;
    Point onLeg(Hand side, Point modelled) const;

    bool wearsGlove_;
    bool hasBat_;
    bool hasBall_;
    std::array<Frame, SpineSteps + 1> spine_;
    Frame neck_;
    Frame head_;
    Frame bat_;
    std::array<Limb, 2> arms_;
    std::array<Limb, 2> legs_;
};

} // namespace content::figure

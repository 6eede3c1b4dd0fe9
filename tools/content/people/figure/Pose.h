#pragma once

/// Key poses, and the notation in which they are written. content/people/README.md explains it.

#include "content/common/Toml.h"
#include "content/people/figure/Space.h"

#include <map>

namespace content::figure {

/// Angles are a turn, a lean and a tilt, as Frame::turned takes them, and none depends on another.
struct Pose {
    /// Where a hand or a foot is put. The elbow or the knee follows.
    struct Limb {
        Point place;
        Point joint;    ///< Which way the elbow or knee points; none for the natural way.
        Point angles;   ///< Of a foot.
        float open = 0; ///< Of a hand: 0 is a fist.
    };

    Point at; ///< Midway between the hip joints.
    Point hips;
    Point chest;
    Point head;
    Limb rightArm;
    Limb leftArm;
    Limb rightLeg;
    Limb leftLeg;
    Point palm;     ///< Which way the glove opens; none for the natural way.
    Point bat;      ///< From the left hand toward the barrel; none without a bat.
    float grip = 0; ///< How far up the bat the right hand holds it; 0 when it does not.
    float ball = 0; ///< 1 with the ball in the right hand.

    /// The left side does what the right did.
    Pose mirrored() const;
    Pose turned(float degrees) const;
    Pose moved(Point offset) const;
    static Pose between(const Pose& from, const Pose& to, float amount);
};

/// The named poses of content/people/poses.toml.
class PoseBook {
public:
    explicit PoseBook(Build& build);

    /// Throws an Error if there is none of that name.
    const Pose& pose(const std::string& name) const;
    /// One key, which changes `before` unless it begins with a pose's name.
    Pose read(const Toml& key, Pose before = {}) const;
    /// An array of keys, one a frame. Each starts from the key before it, and "~" lies between its neighbours.
    std::vector<Pose> readFrames(const Toml& keys) const;

private:
    std::map<std::string, Pose> poses_;
};

} // namespace content::figure

#pragma once

/// The way that a pitch takes: a straight line from the hand to the target, with the spline of its type and an arc
/// laid over it. Points are found by their depth, which is their y.

#include "modules/KDSim/pitchbat/pitching/PitchTypes.h"

namespace ballpark {

class PitchPath {
public:
    static constexpr int ReleaseDepth = 1800;
    static constexpr int TargetDepth = 10;
    static constexpr int EndDepth = -400;

    /// What the path goes through.
    struct Crossings {
        bool zone = false;
        bool lowerBody = false;
        bool upperBody = false;
    };

    PitchPath() = default;
    /// `breakValue` is in tenths. The shapes are a right-hander's, unless mirrored.
    PitchPath(PitchType type, int mph, bool isMirrored, int breakValue, Vec3 release, Vec3 target);

    /// A depth beyond either end counts as that end.
    Vec3 pointAtDepth(int depth) const;
    Crossings crossings(Hand batter) const;

    Vec3 release() const { return release_; }
    Vec3 target() const { return target_; }
    /// In feet a second, which is also units a tick.
    int speed() const { return speed_; }
    int breakScale() const { return breakScale_; }
    int arcHeight() const { return arcHeight_; }

private:
    Vec3 pointInFlight(int depth) const;
    Vec3 pointPastTarget(int depth) const;

    PitchType type_ = Fastball;
    bool isMirrored_ = false;
    Vec3 release_;
    Vec3 target_;
    int speed_ = 0;
    int breakScale_ = 0; ///< With 8 fraction bits.
    int arcHeight_ = 0;
};

} // namespace ballpark

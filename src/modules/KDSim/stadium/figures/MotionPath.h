#pragma once

/// Where ten points of the body are in each frame of an action. The rules read them too: the root's track moves the
/// player, and the glove and the hand are where the ball is caught and let go.

#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/stadium/figures/AnimId.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace ballpark {

struct MotionFrame {
    std::array<Vec3, BodyPointCount> points{}; ///< For a right-hander who faces +y.
    std::uint16_t events = 0;                  ///< MotionEvent bits.
};

/// Every query gives zero for a frame that the path does not have.
class MotionPath {
public:
    static constexpr int MaxFrames = 64;

    MotionPath() = default;
    explicit MotionPath(std::vector<MotionFrame> frames, std::uint16_t flags = 0)
        : frames_(std::move(frames)), flags_(flags)
    {
    }

    int frameCount() const { return static_cast<int>(frames_.size()); }
    std::uint16_t flags() const { return flags_; }
    /// MotionEvent bits.
    unsigned events(int frame) const { return has(frame) ? frames_[frame].events : 0; }

    /// How far the point moves from this frame to the next.
    Vec3 step(int frame, BodyPoint point) const;
    /// From the ground under this frame's root.
    Vec3 pointFromRoot(int frame, BodyPoint point) const { return pointFromRootOf(frame, frame, point); }
    /// From the ground under the first frame's root.
    Vec3 pointFromStart(int frame, BodyPoint point) const { return pointFromRootOf(0, frame, point); }

private:
    bool has(int frame) const { return frame >= 0 && frame < frameCount(); }
    Vec3 pointFromRootOf(int rootFrame, int frame, BodyPoint point) const;

    std::vector<MotionFrame> frames_;
    std::uint16_t flags_ = 0;
};

/// The motion file.
class DMPFile {
public:
    /// A missing or damaged file is reported, and leaves no paths.
    bool load(std::string_view fileName, int expectedCount);

    int count() const { return static_cast<int>(paths_.size()); }
    std::span<const MotionPath> paths() const { return paths_; }
    /// An empty path when there is none of that id.
    const MotionPath& path(int id) const;

private:
    std::vector<MotionPath> paths_;
};

} // namespace ballpark

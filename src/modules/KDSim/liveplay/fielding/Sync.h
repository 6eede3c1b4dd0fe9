#pragma once

/// The key moment of each action: the frame at which the ball is caught or let go or the tag lands, and where the glove
/// is then. By this a fielder starts a move just so early that it meets the ball or the runner.

#include "modules/KDSim/liveplay/LivePlayObjects.h"
#include "modules/KDSim/stadium/figures/MotionPath.h"

namespace ballpark {

class SyncRecord {
public:
    SyncRecord() = default;
    explicit SyncRecord(const MotionPath& path);

    /// To ask for a moment that the action does not have is reported, and gives -1.
    int catchFrame() const;
    int releaseFrame() const;
    int tagFrame() const;
    /// From where his feet were when he began the move.
    Vec3 catchOffset(BinAngle heading, bool isMirrored) const;
    Vec3 tagOffset(BinAngle heading, bool isMirrored) const;

private:
    int catchFrame_ = -1;
    int releaseFrame_ = -1;
    int tagFrame_ = -1;
    Vec3 gloveAtCatch_;
    Vec3 gloveAtTag_;
};

class SyncTable {
public:
    void build(std::span<const MotionPath> paths);
    const SyncRecord& record(AnimId id) const;

private:
    std::vector<SyncRecord> records_;
};

} // namespace ballpark

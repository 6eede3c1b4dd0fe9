#pragma once

/// An arrow button of the LENS dialog, held down: it changes a camera at every update, faster the longer it is held.

#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/stadium/park/formats/LensSettings.h"

namespace ballpark {

class UserMove {
public:
    enum class Mode { None = -1, Move, Zoom, Raise, Turn };

    void start(Mode mode, Vec2 delta);
    void stop() { *this = {}; }
    bool isActive() const { return mode_ != Mode::None; }

    /// One update. Static TV swings around the target point.
    void apply(CameraKind kind, LensCamera& camera, LongVec2 targetPoint);

private:
    void move(CameraKind kind, LensCamera& camera) const;
    void zoom(CameraKind kind, LensCamera& camera) const;
    void raise(LensCamera& camera) const;
    void turn(CameraKind kind, LensCamera& camera) const;

    Mode mode_ = Mode::None;
    Vec2 delta_;
    int speed_ = 0;
};

} // namespace ballpark

#pragma once

/// What a frame is painted from. Everything that can be seen pushes itself on a list, which is then drawn from the
/// farthest to the nearest.

#include "modules/KDSim/Baseball.h"

#include <array>

namespace ballpark {

class Actor {
public:
    virtual ~Actor() = default;

    virtual void draw() = 0;
    virtual void update() = 0;

    /// Larger is farther from the camera. Whoever pushes the actor sets it first.
    std::uint32_t depth() const { return depth_; }
    void setDepth(std::uint32_t depth) { depth_ = depth; }

private:
    std::uint32_t depth_ = 30000;
};

/// The actors of one frame. It does not own them.
class ActorList {
public:
    static constexpr int Capacity = 32;

    /// One too many is reported, and the frame goes without it.
    void push(Actor* actor);
    /// Null when the list is empty.
    Actor* pop();
    int count() const { return count_; }
    /// For a frame that is not drawn.
    void clear() { count_ = 0; }

    /// Puts the farthest on top.
    void sortByDepth();
    /// Draws from the top down, and leaves the list empty.
    void drawAll();

private:
    std::array<Actor*, Capacity> actors_{};
    int count_ = 0;
};

} // namespace ballpark

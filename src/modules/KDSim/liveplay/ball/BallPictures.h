#pragma once

/// What is seen of the ball: a spinning sprite, its shadow, and the trails that the two leave behind them.

#include "engine/Math/Vec.h"
#include "modules/KDSim/stadium/figures/Actor.h"

#include <array>
#include <optional>

namespace ballpark {

class Ball;

/// Each picture of the ball has a twin on the ground below it.
enum class BallLayer { Air, Ground };

class BallSprite : public Actor {
public:
    BallSprite(const Ball& ball, BallLayer layer) : ball_(ball), layer_(layer) {}

    void draw() override;
    void update() override {}

private:
    const Ball& ball_;
    BallLayer layer_;
};

class BallTrail : public Actor {
public:
    static constexpr int Capacity = 256;

    BallTrail(const Ball& ball, BallLayer layer) : ball_(ball), layer_(layer) {}

    void push(Vec3 point) { add(onLayer(point)); }
    /// The trail is broken while the ball is held or lies still.
    void pushGap() { add(std::nullopt); }
    void clear() { count_ = 0; }
    /// How many points are drawn; 0 hides the trail.
    void setLength(int length) { length_ = ClampInt(length, 0, Capacity); }

    void draw() override;
    void update() override {}

private:
    Vec3 onLayer(Vec3 point) const { return layer_ == BallLayer::Air ? point : Vec3(point.xy(), 0); }
    void add(std::optional<Vec3> point)
    {
        newest_ = (newest_ + Capacity - 1) % Capacity;
        points_[newest_] = point;
        count_ = MinInt(count_ + 1, Capacity);
    }
    void drawProjectedPath() const;

    const Ball& ball_;
    BallLayer layer_;
    std::array<std::optional<Vec3>, Capacity> points_{}; ///< A ring.
    int newest_ = 0;
    int count_ = 0;
    int length_ = 0;
};

} // namespace ballpark

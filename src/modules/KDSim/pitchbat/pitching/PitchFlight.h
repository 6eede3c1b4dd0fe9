#pragma once

/// The pitch on its way: it moves the ball along its path, hits the batter who stands in it, and shows the marker that
/// closes in on the spot where it will cross the plate.

#include "modules/KDSim/pitchbat/pitching/PitchPath.h"
#include "modules/KDSim/stadium/figures/SpriteAnim.h"

#include <optional>

namespace ballpark {

/// For the panels.
struct PitchInfo {
    Vec3 release;
    Vec3 target;
    int speed = 0; ///< In feet a second.
    int step = 0;  ///< In units a tick, after the batter's difficulty setting.
    int breakScale = 0;
    int arcHeight = 0;
    bool isInZone = false;
};

class PitchFlight {
public:
    /// The ball stays in the hand until beginFlight. `speedPercent` slows it for a person at bat.
    void start(const PitchPath& path, Hand batter, int speedPercent);
    void beginFlight() { isToBegin_ = true; }
    /// Once a tick.
    void update();
    void stop() { depth_.reset(); }
    void reset();

    bool hasEnded() const { return hasEnded_; }
    bool isInZone() const { return crossings_.zone; }
    /// It goes through the place where the batter stands.
    bool threatensBatter() const { return crossings_.lowerBody || crossings_.upperBody; }
    Vec3 pointAtDepth(int depth) const { return path_.pointAtDepth(depth); }
    /// Negative once the ball is past.
    int ticksToPlate() const;
    PitchInfo getPitchInfo() const;

    /// Once in each frame that is drawn.
    void updateMarker(Vec2 aim);
    /// For debugging: the whole path, straight on the page. False when there is no pitch.
    bool drawPath(Hand batter) const;

private:
    class Marker : public SpriteAnim {
    public:
        void showAround(Vec2 centre, int size, int colour);
        void draw() override { drawClipped(shownFrame().box); }
        void drawClipped(ShortRect box) override;

    private:
        ShortRect outline_;
        int colour_ = 0;
    };

    void hitBatter();

    PitchPath path_;
    PitchPath::Crossings crossings_;
    int step_ = 1;
    std::optional<int> depth_; ///< The ball's, while it is on its way.
    bool isStarted_ = false;
    bool isToBegin_ = false;
    bool hasEnded_ = false;
    Marker marker_;
};

} // namespace ballpark

#pragma once

/// Walks down both sides of the virtual screen's current polygon, a row at a time. Every kind of fill is built on it.
/// The arithmetic is wide, because a polygon that was only cut at the near plane reaches far beyond the screen.

#include "engine/Graphics/Raster.h"

namespace engine::VmGraph {

/// One side of the polygon, from its top vertex to its bottom one.
class Edge {
public:
    /// `direction` is -1 for the left side, which goes backward through the vertices, and 1 for the right.
    Edge(int direction, int bottomVertex) : direction_(direction), bottomVertex_(bottomVertex) {}

    /// These three return false when the edge has come to its end, and then leave its column as it was.
    bool startAt(int vertex);
    bool skip(std::int64_t count);
    bool step()
    {
        if (++rowsDone == rows)
            return startAt(to);
        x += xStep_;
        error_ += errorStep_;
        if (error_ > 0) {
            ++x;
            error_ -= rows;
        }
        return true;
    }

    /// The segment that the edge is on, and how far down it.
    int from = 0;
    int to = 0;
    std::int64_t rows = 0;
    std::int64_t rowsDone = 0;
    std::int64_t x = 0; ///< The exact column, rounded up.

private:
    int direction_;
    int bottomVertex_;
    std::int64_t xStep_ = 0;
    std::int64_t errorStep_ = 0;
    std::int64_t error_ = 0;
};

class PolygonWalk {
public:
    /// Stands on the polygon's top row; or is over at once, when the polygon is flat or misses the area.
    explicit PolygonWalk(const Area& area);

    bool going() const { return going_; }
    void step()
    {
        going_ = left.step() && right.step();
        ++y;
    }
    void skip(std::int64_t rows);

    std::int64_t y = 0;
    Edge left{-1, 0};
    Edge right{1, 0};

private:
    bool going_ = false;
};

} // namespace engine::VmGraph

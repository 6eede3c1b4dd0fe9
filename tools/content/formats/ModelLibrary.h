#pragma once

/// A stadium's "shape.tbl" and "wall.tbl": its 3D models and its ground maps. The writers work out what follows from
/// the corners (shared vertices, normals, radii, neighbours), and refuse what the game could not use.

#include "content/common/Build.h"
#include "engine/Math/Vec.h"

#include <optional>

namespace content {

struct ModelPolygon {
    /// Convex, and clockwise as seen from its front. One corner is a dot and two are a line.
    std::vector<engine::Vec3> corners;
    /// A palette index, or a texture code.
    std::uint8_t fill = 0;
    /// Drawn round the fill; without one there is no outline.
    std::optional<std::uint8_t> outline;
    bool filled = true;
    /// Seen from behind as well. Pictures and the mapped crowd never are.
    bool twoSided = false;
    /// In place of the colours: the picture that a quad shows, its top left at the first corner. 0 is the animated one.
    std::optional<int> picture;
    bool mirrored = false;
};

struct ModelPart {
    struct Plane {
        engine::Vec3 point;
        engine::Vec3 normal;
    };

    /// Each is drawn in its order. A part that has only one, and no plane, is split when it passes 255 vertices.
    std::vector<std::vector<ModelPolygon>> variants;
    /// The instance's control byte that picks the variant, or hides the part.
    std::optional<int> control;
    /// If any part has one, the parts whose planes the eye is farthest behind are drawn first. Otherwise all are drawn
    /// in their order.
    std::optional<Plane> sortPlane;
};

struct Model {
    std::vector<ModelPart> parts;
    /// Made up with zeros to as many as the parts use.
    Bytes controlDefaults;
};

Bytes modelLibrary(std::span<const Model> models);

struct GroundRegion {
    struct Corner {
        engine::Vec2 at;
        /// The top of the wall that starts here; and where it ends, unless that is the next wall's height.
        int wallHeight = 0;
        std::optional<int> endHeight;
        /// That wall's outward normal, if the corners were laid out to fit one exactly.
        std::optional<engine::Vec2> normal;
    };

    /// Convex, either way round. An edge is kept as its start and a normal of two signed bytes, so one whose slope
    /// those cannot give misses its end by up to a 250th of its length.
    std::vector<Corner> corners;
    int baseHeight = 0;
    /// The ground rises inward from the edge that starts at `slopeCorner`, by about a 32nd of this to the unit.
    int slope = 0;
    int slopeCorner = 0;
};

/// Two regions that have both ends of an edge in common are neighbours there, with no wall between them.
using GroundMap = std::vector<GroundRegion>;

Bytes groundLibrary(std::span<const GroundMap> maps);

} // namespace content

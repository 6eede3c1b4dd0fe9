#pragma once

/// How a repeating texture, such as the crowd, lies on a polygon of a model: flat on its plane, five units to the
/// texel, with its rows level.

#include "engine/Graphics/VmGraph.h"
#include "engine/Math/Vec.h"

namespace engine {

using GroundTextureCoords = std::array<TextureCoord, MaxPolygonVertices>;

/// One coordinate for each of the indexes, of which there are at most MaxPolygonVertices.
GroundTextureCoords PvGroundTextureCoords(std::span<const Vec3> vertices, std::span<const std::uint8_t> indexes);

} // namespace engine

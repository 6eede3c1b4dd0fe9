#pragma once

/// The way of a polygon from the world to the virtual screen: transformed, culled, cut at the near plane, clipped to
/// the viewport, committed and filled. There is no depth buffer; what is drawn later covers what was drawn before.

#include "engine/Graphics/VmGraph.h"
#include "engine/Math/RotMatrix.h"

#include <optional>

namespace engine {

/// A vertex number that names none, and ends a list of them in a file.
constexpr std::uint8_t NoVertex = 255;
/// Clipping can add five more.
constexpr int MaxFreeVertices = 15;

/// Fill colours from this one up stand for pictures, which the stadium supplies.
constexpr int FirstTextureCode = 240;
/// These two are the crowd, which is mapped in perspective when the detail allows.
constexpr bool isCrowdCode(int fillColour)
{
    return fillColour == 244 || fillColour == 245;
}

struct PvPolygon {
    enum class Cull : std::uint8_t { Never, BackFace, Always };

    Cull cull = Cull::Never;
    bool filled = true;
    bool affineTexture = false; ///< A quad that shows one whole picture, such as a sign.
    bool mirrored = false;
    std::uint8_t outlineColour = 0;
    std::uint8_t fillColour = 0;
    std::uint8_t normal = NoVertex; ///< The vertex that holds the direction in which it faces.

    /// A quad with a picture keeps the picture's number in its two colours.
    int textureNumber() const { return fillColour << 8 | outlineColour; }
};

enum class PvTextureMode { None, Affine, Perspective };

/// How polygons are filled is the stadium's business. Where it has set no function they are filled flat.
struct PvFills {
    /// Fills the virtual screen's current polygon in its `fillColour`, which may be a texture code. A polygon may be
    /// textured only while `fillOn` is set.
    void (*fillPolygon)() = nullptr;
    /// Maps a picture on the current polygon, by `PvTextureCoords`. Number 0 is the animated one.
    void (*drawTexture)(int number, bool mirrored) = nullptr;
    /// From 2 up the crowd is mapped with `groundImage`.
    int (*crowdDetail)() = nullptr;
    /// A 256x256 texture, from level 0 for the nearest stands to 2 for the farthest.
    const std::uint8_t* (*groundImage)(int level) = nullptr;
};

inline PvFills thePvFills;

/// The average depth of the polygon that was transformed last.
inline int PvPolygonDepth = 0;

/// For each vertex of the polygon that was transformed last, its place in the texture. In the affine mode the corners
/// are (0, 0), (255, 0), (255, 255) and (0, 255).
std::span<const TextureCoord> PvTextureCoords();

// Free polygons, in the virtual screen's colours. The vertices are relative to `origin`, and none is farther from it
// than `radius`. Each returns the number of vertices on the screen, 0 when nothing can be seen.

/// Makes it the virtual screen's current polygon.
int PvPreparePolygon(std::span<const Vec3> vertices, int radius, std::optional<Vec3> origin = {});
/// The same for a quad that is to carry a picture: it is cut only at the near plane, and has `PvTextureCoords`.
int PvPrepareTexturedQuad(std::span<const Vec3> corners, int radius, std::optional<Vec3> origin = {});
/// Prepares it and fills it.
int PvDrawPolygon(std::span<const Vec3> vertices, int radius, std::optional<Vec3> origin = {});

// The single steps, of which free polygons and models are made.

/// Places the polygons that follow in the world. False when there is no camera.
bool PvSetOrigin(Vec3 origin, int radius, Angles3 orientation = {});
/// The depth of that origin.
int PvOriginDepth();
/// The vertices that they share, which must stay where they are. Each is transformed when it is first needed.
void PvUseVertices(std::span<const Vec3> vertices);
/// Positive when the eye is behind the plane through `point` that faces along `normal`.
int PvBehindPlane(Vec3 point, Vec3 normal);

/// Makes it the output polygon, and gives the virtual screen its colours and depths. The perspective mode takes a
/// texture coordinate for each index.
int PvTransformPolygon(const PvPolygon& polygon, std::span<const std::uint8_t> indexes, PvTextureMode mode,
                       std::span<const TextureCoord> coordinates = {});
/// Anchors the patterns at the output vertex that is nearest the centre, so that they move with their surface.
void PvSetPatternOrigin();
/// Clips the output polygon to the clip rectangle.
int PvClipPolygon();
/// Makes the output polygon the virtual screen's current one.
int PvCommitPolygon();
/// Fills that through `thePvFills`.
void PvFillPolygon();

} // namespace engine

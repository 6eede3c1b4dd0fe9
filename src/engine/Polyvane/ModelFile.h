#pragma once

/// The 3D models of a "DAT:" file, as they are kept once it has been read.

#include "engine/Polyvane/PvPolygon.h"

#include <vector>

namespace engine {

/// The marks of the file, for its reader and its writer.
namespace modelfile {
constexpr std::uint8_t SortParts = 0x40;
constexpr std::uint8_t CullMask = 0x03;
constexpr std::uint8_t Mirrored = 0x08;
constexpr std::uint8_t AffineTexture = 0x10;
constexpr std::uint8_t Filled = 0x80;
constexpr std::uint8_t PolygonVariant = 0;
} // namespace modelfile

constexpr std::uint8_t NoControl = 255;
/// The control byte that hides its parts.
constexpr std::uint8_t HiddenPart = 255;
constexpr std::size_t MaxModelParts = 256;

struct PvFace {
    PvPolygon polygon;
    std::vector<std::uint8_t> indexes;
    /// Where its ground texture's coordinates are kept; 0 until it is first drawn with one.
    std::uint8_t textureSlot = 0;
};

struct PvPart {
    std::uint8_t control = NoControl; ///< Which of an instance's control bytes hides it or picks its variant.
    /// The plane by which it is sorted: two of its vertices.
    std::uint8_t sortNormal = NoVertex;
    std::uint8_t sortReference = NoVertex;
    std::size_t vertexArray = 0;
    std::vector<std::vector<PvFace>> variants;
};

struct PvModelData {
    bool sortParts = false;
    int radius = 0;
    std::vector<std::uint8_t> controlDefaults;
    std::vector<std::vector<Vec3>> vertexArrays; ///< Parts may share one.
    std::vector<PvPart> parts;                   ///< Those of its first group; no other is ever drawn.
};

/// None unless every count, offset and vertex number in the file is sound.
std::optional<std::vector<PvModelData>> DecodeModels(std::span<const std::uint8_t> file);

} // namespace engine

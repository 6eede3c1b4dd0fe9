// Rotations in space, as 3x3 matrices of Fix14. A point is a row vector, multiplied from the left.
#pragma once

#include "engine/Math/Vec.h"

#include <array>

namespace engine {

struct RotMatrix {
    /// Most things only turn about the vertical; such a matrix never touches a point's height.
    enum class Kind : std::int16_t { Identity, HeadingOnly, General };

    std::array<Fix14, 9> m{Fix14One, 0, 0, 0, Fix14One, 0, 0, 0, Fix14One}; ///< row by row
    Kind kind = Kind::Identity;

    RotMatrix() = default;
    explicit RotMatrix(Angles3 angles);
};

/// The rotation from a model's axes to the world's.
inline RotMatrix RotMatrixFromAngles(Angles3 angles)
{
    return RotMatrix(angles);
}

/// The rotated point, rounded to the nearest unit.
[[nodiscard]] LongVec3 RotMatrixApply(LongVec3 point, const RotMatrix& matrix);
[[nodiscard]] Vec3 RotMatrixApply16(Vec3 point, const RotMatrix& matrix);

/// Turns the matrix into the inverse rotation.
void RotMatrixTranspose(RotMatrix& matrix);

/// The rotation by `first` and then by `second`.
[[nodiscard]] RotMatrix RotMatrixMul(const RotMatrix& first, const RotMatrix& second);

} // namespace engine

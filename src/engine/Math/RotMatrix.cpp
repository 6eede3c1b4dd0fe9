/*
 * Builds rotation matrices from angles, applies them to points, and inverts and chains them. The
 * constructor picks the cheapest kind that describes the angles, and RotMatrixApply relies on that
 * kind to skip work, so the kind must agree with the entries. Chaining sends the rows of one
 * matrix through RotMatrixApply16, so it rounds just as points do.
 */
#include "engine/Math/RotMatrix.h"

#include <utility>

namespace engine {
namespace {

std::int64_t rounded(std::int64_t products)
{
    // Adding half a unit before the flooring shift rounds to nearest, with halves going up: 1.5
    // becomes 2 and -1.5 becomes -1.
    return (products + Fix14One / 2) >> Fix14Bits;
}

// A product of two table values is read from the table as a sum, which loses less than multiplying would.
int cosCos(int a, int b)
{
    return (CosFix(a - b) + CosFix(a + b)) >> 1;
}
int sinSin(int a, int b)
{
    return (CosFix(a - b) - CosFix(a + b)) >> 1;
}
// Twice cos a x sin b. The halving is left to the caller because its order against a negation
// matters: for a sum of 5, -5 >> 1 is -3 but -(5 >> 1) is -2.
int twiceCosSin(int a, int b)
{
    return SinFix(a + b) + SinFix(b - a);
}

std::array<Fix14, 9> generalEntries(Angles3 angles)
{
    const auto [pitch, roll, heading] = angles;
    const int sinPitch = SinFix(pitch);
    const int cosRollCosHeading = cosCos(roll, heading);
    const int sinRollSinHeading = sinSin(roll, heading);
    const int cosRollSinHeading = twiceCosSin(roll, heading) >> 1;
    const int sinRollCosHeading = (SinFix(roll + heading) - SinFix(heading - roll)) >> 1;
    const auto pitched = [&](int product) { return rounded(std::int64_t{sinPitch} * product); };
    // Each row is where one model axis ends up. The second has no roll in it, since rolling turns
    // about y.
    return {
        wrap16(cosRollCosHeading - pitched(sinRollSinHeading)),
        wrap16(cosRollSinHeading + pitched(sinRollCosHeading)),
        wrap16(-twiceCosSin(pitch, roll) >> 1),

        wrap16(-(twiceCosSin(pitch, heading) >> 1)),
        wrap16(cosCos(pitch, heading)),
        wrap16(sinPitch),

        wrap16(sinRollCosHeading + pitched(cosRollSinHeading)),
        wrap16(sinRollSinHeading - pitched(cosRollCosHeading)),
        wrap16(cosCos(pitch, roll)),
    };
}

} // namespace

RotMatrix::RotMatrix(Angles3 angles)
{
    // The members start out as the identity, so all-zero angles need no work and a pure heading
    // writes only the four ground entries.
    if (angles.pitch != 0 || angles.roll != 0) {
        m = generalEntries(angles);
        kind = Kind::General;
    } else if (angles.heading != 0) {
        m[0] = m[4] = wrap16(CosFix(angles.heading));
        m[1] = wrap16(SinFix(angles.heading));
        m[3] = wrap16(-m[1]);
        kind = Kind::HeadingOnly;
    }
}

LongVec3 RotMatrixApply(LongVec3 point, const RotMatrix& matrix)
{
    if (matrix.kind == RotMatrix::Kind::Identity)
        return point;
    const auto column = [&](int c) {
        return rounded(std::int64_t{point.x} * matrix.m[c] + std::int64_t{point.y} * matrix.m[3 + c] +
                       std::int64_t{point.z} * matrix.m[6 + c]);
    };
    return {column(0), column(1), matrix.kind == RotMatrix::Kind::HeadingOnly ? point.z : column(2)};
}

Vec3 RotMatrixApply16(Vec3 point, const RotMatrix& matrix)
{
    return RotMatrixApply(point, matrix).toVec3();
}

// The transpose of a rotation is its inverse. The kind stays valid, because a heading-only matrix
// has zeros in the other two pairs.
void RotMatrixTranspose(RotMatrix& matrix)
{
    std::swap(matrix.m[1], matrix.m[3]);
    std::swap(matrix.m[2], matrix.m[6]);
    std::swap(matrix.m[5], matrix.m[7]);
}

RotMatrix RotMatrixMul(const RotMatrix& first, const RotMatrix& second)
{
    RotMatrix product;
    // The kinds are ordered from simplest to most general, and the product is as general as its
    // more general factor.
    product.kind = first.kind > second.kind ? first.kind : second.kind;
    for (int row = 0; row < 9; row += 3) {
        const Vec3 axis = RotMatrixApply16({first.m[row], first.m[row + 1], first.m[row + 2]}, second);
        product.m[row] = axis.x;
        product.m[row + 1] = axis.y;
        product.m[row + 2] = axis.z;
    }
    return product;
}

} // namespace engine

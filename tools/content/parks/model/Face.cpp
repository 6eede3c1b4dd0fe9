#include "content/parks/model/Face.h"

namespace content {

Colour shaded(Colour colour, double light)
{
    constexpr Colour Shadow = {6, 10, 24};
    constexpr Colour Sunlight = {255, 252, 240};
    return light < 1 ? mix(Shadow, colour, light) : mix(colour, Sunlight, light - 1);
}

Colour sunlit(Colour colour, const Polygon& face)
{
    const Point sun = Point{-0.45, -0.55, 0.7}.unit();
    // In steps, since the palette has few shades to spare.
    return shaded(colour, 0.8 + 0.1 * std::round(2.6 * normalOf(face).dot(sun)));
}

} // namespace content

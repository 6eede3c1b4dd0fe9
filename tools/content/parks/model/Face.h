#pragma once

/// The park as painted polygons. The game's models and the builder's own pictures are both made from these.

#include "content/common/Image.h"
#include "content/parks/model/Point.h"

#include <optional>

namespace content {

struct Paint {
    /// Of a pattern or a picture, what it looks like from afar.
    Colour colour;
    /// An entry of the game's palette, or a fill code, to be used in place of the park's nearest colour.
    std::optional<int> fill;
    /// Its number in the park's Artwork.
    std::optional<int> picture;
    bool mirrored = false;
    std::optional<Colour> outline;
};

/// The game has no depth buffer, but the park is a bowl: from anywhere in it these lie one in front of another. The
/// outside of the stands, seen only from behind them, covers what lies within; the outside of a dome, seen only from
/// without, covers them all, and the game draws it over the players as well.
enum class Layer { Horizon, Scenery, Backs, LowerDeck, UpperDecks, Hung, Wall, Outside, Roof };
constexpr int LayerCount = 9;

struct Face {
    Polygon corners;
    Paint paint;
    Layer layer = Layer::Scenery;
    /// The lowest level of detail that has it.
    int detail = 0;
    /// The faces of one thing share a place, which keeps them in one sector of the stands. Others go by their centres.
    std::optional<Point> anchor;
};

using Faces = std::vector<Face>;

constexpr Colour Black = {0, 0, 0};
constexpr Colour White = {255, 255, 255};

/// Darker below 1 and lighter above. Shadows are a little blue, as they are out of doors.
Colour shaded(Colour colour, double light);
/// The colour of a face as the afternoon sun falls on it.
Colour sunlit(Colour colour, const Polygon& face);

} // namespace content

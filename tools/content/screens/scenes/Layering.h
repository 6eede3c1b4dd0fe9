#pragma once

/// What is done to a layer as it goes into a scene.

#include "content/common/Image.h"

namespace content {

struct Placing {
    /// Of the layer's middle.
    double x = 0;
    double y = 0;
    double scale = 1;
    double degrees = 0; ///< Clockwise.
    double opacity = 1;
};

/// `picture` has no clear pixels.
void layOver(Image& picture, const Image& layer, const Placing& placing);

/// A figure with the warm edge that lights behind him would give, about that many pixels wide.
Image backlit(const Image& figure, double width);

} // namespace content
